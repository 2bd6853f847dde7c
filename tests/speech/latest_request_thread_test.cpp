// The thread that handles only the latest request: replaced requests, a throwing job, stops
// and the wait for idleness.
#include "speech/latest_request_thread.h"

#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "locked_log.h"
#include "thread_signal.h"

namespace {

auto inAMinute() { return std::chrono::steady_clock::now() + std::chrono::minutes(1); }

// A job that records each value and holds the first one until `release` is raised.
struct HeldJob {
  ThreadSignal started;  // the first value is being handled
  ThreadSignal release;
  std::mutex mutex;
  std::vector<int> handled;  // guarded by mutex

  void operator()(int value) {
    bool first = false;
    {
      std::lock_guard lock(mutex);
      first = handled.empty();
      handled.push_back(value);
    }
    if (!first) return;
    started.raise();
    release.wait();
  }
  std::vector<int> values() {
    std::lock_guard lock(mutex);
    return handled;
  }
};

TEST(LatestRequestThread, RequestsWhileAJobRunsLeaveOnlyTheLatestToFollow) {
  LockedLog log;
  HeldJob job;
  LatestRequestThread<int> thread(log, "test job", [&](int const& value) { job(value); });
  thread.request(1);
  ASSERT_TRUE(job.started.wait());
  for (int value : {2, 3, 4}) thread.request(value);
  // Still at work on the first: not idle, and the caller was never held.
  EXPECT_FALSE(thread.waitUntilIdle(std::chrono::steady_clock::now()));
  job.release.raise();
  ASSERT_TRUE(thread.waitUntilIdle(inAMinute()));
  EXPECT_EQ(job.values(), (std::vector<int>{1, 4}));
}

TEST(LatestRequestThread, AThrowingJobIsLoggedAndTheNextRequestStillRuns) {
  LockedLog log;
  std::vector<int> handled;  // written by the thread, read after waitUntilIdle
  LatestRequestThread<int> thread(log, "test job", [&](int const& value) {
    if (value == 1) throw std::runtime_error("job broke");
    handled.push_back(value);
  });
  thread.request(1);
  ASSERT_TRUE(thread.waitUntilIdle(inAMinute()));
  thread.request(2);
  ASSERT_TRUE(thread.waitUntilIdle(inAMinute()));
  EXPECT_EQ(handled, (std::vector<int>{2}));
  EXPECT_NE(log.text().find("test job"), std::string::npos) << log.text();
  EXPECT_NE(log.text().find("job broke"), std::string::npos) << log.text();
}

TEST(LatestRequestThread, AStopDropsTheWaitingRequestAndRefusesLaterOnes) {
  LockedLog log;
  HeldJob job;
  LatestRequestThread<int> thread(log, "test job", [&](int const& value) { job(value); });
  thread.request(1);
  ASSERT_TRUE(job.started.wait());
  thread.request(2);
  thread.requestStop();
  EXPECT_TRUE(thread.stopping());
  job.release.raise();
  thread.stop();  // joins: nothing runs after this
  thread.request(3);
  EXPECT_TRUE(thread.waitUntilIdle(inAMinute()));
  EXPECT_EQ(job.values(), (std::vector<int>{1}));
}

TEST(LatestRequestThread, IdleWithoutRequestsAndStoppedWithoutEverStarting) {
  LockedLog log;
  LatestRequestThread<int> thread(log, "test job", [](int const&) {});
  EXPECT_TRUE(thread.waitUntilIdle(std::chrono::steady_clock::now()));
  EXPECT_FALSE(thread.stopping());
  thread.stop();
  EXPECT_TRUE(thread.stopping());
}

}  // namespace
