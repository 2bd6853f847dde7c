/*
 * These tests cover CommandCallbacks, a list of jobs that each run() calls newest first. A job
 * that returns false, or that throws, is erased, and a line giving the count left goes to the log;
 * a throw also logs its message. A job added while a run is going waits until the next run.
 * clear() drops every job without calling it or logging, and when a job calls clear() the current
 * run stops there.
 */
#include "sim/command_callbacks.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {
// `log` is declared before `callbacks`, because members are built in declaration order and the
// list is constructed with a reference to the stream.
class CommandCallbacksTest : public ::testing::Test {
 protected:
  // A job that records its name when called and reports `again`.
  CommandCallbacks::Job job(std::string name, bool again = true) {
    // The name and the result are captured by copy, so each job keeps its own values after job()
    // returns.
    return [this, name, again] {
      calls.push_back(name);
      return again;
    };
  }
  std::ostringstream log;
  CommandCallbacks callbacks{log};
  std::vector<std::string> calls;
};

TEST_F(CommandCallbacksTest, EveryJobIsCalledOncePerRunNewestFirst) {
  callbacks.add(job("A"));
  callbacks.add(job("B"));
  callbacks.add(job("C"));
  callbacks.run();
  callbacks.run();
  EXPECT_THAT(calls, ElementsAre("C", "B", "A", "C", "B", "A"));
  EXPECT_EQ(log.str(), "");
}

TEST_F(CommandCallbacksTest, FinishedJobIsErasedAndTheOthersStillRun) {
  callbacks.add(job("A"));
  callbacks.add(job("B", false));
  callbacks.add(job("C"));
  callbacks.run();
  EXPECT_THAT(calls, ElementsAre("C", "B", "A"));
  // The count after "total" is the number of jobs left: three minus the one erased gives 2.
  EXPECT_EQ(log.str(), "Finished callback, erasing job (total 2)\n");
  calls.clear();
  callbacks.run();
  EXPECT_THAT(calls, ElementsAre("C", "A"));
}

TEST_F(CommandCallbacksTest, JobsThatAllFinishAtOnceAreAllErased) {
  callbacks.add(job("A", false));
  callbacks.add(job("B", false));
  callbacks.run();
  EXPECT_EQ(log.str(),
            "Finished callback, erasing job (total 1)\n"
            "Finished callback, erasing job (total 0)\n");
  // Both jobs were erased, so the next run calls nothing and `calls` keeps only the first run's B
  // and A.
  EXPECT_EQ(callbacks.size(), 0u);
  callbacks.run();
  EXPECT_THAT(calls, ElementsAre("B", "A"));
}

TEST_F(CommandCallbacksTest, JobAddedByARunningJobStartsInTheNextRun) {
  // The adding job holds state of its own, which must survive the list growing under it.
  auto const label = std::make_shared<std::string>("adder");
  callbacks.add(job("old"));
  // The label is read again after twenty adds, so the running job's captured state must still be
  // valid after the list has grown under it.
  callbacks.add([this, label] {
    calls.push_back(*label);
    for (int i = 0; i < 20; ++i) callbacks.add(job("new" + std::to_string(i), false));
    calls.push_back(*label);
    return false;
  });
  callbacks.run();
  EXPECT_THAT(calls, ElementsAre("adder", "adder", "old"));
  calls.clear();
  callbacks.run();
  // 21 calls are the twenty added jobs, newest first, plus "old". The added jobs return false, so
  // only "old" remains afterwards.
  ASSERT_EQ(calls.size(), 21u);
  EXPECT_EQ(calls.front(), "new19");
  EXPECT_EQ(calls[19], "new0");
  EXPECT_EQ(calls.back(), "old");
  EXPECT_EQ(callbacks.size(), 1u);
}

TEST_F(CommandCallbacksTest, ClearDropsEveryJobUncalledNewestFirstWithoutLogging) {
  std::vector<std::string> destroyed;
  struct Tracker {
    std::string name;
    std::vector<std::string>* destroyed;
    ~Tracker() { destroyed->push_back(name); }
  };
  for (std::string name : {"A", "B", "C"}) {
    auto tracker = std::make_shared<Tracker>(Tracker{name, &destroyed});
    callbacks.add([this, tracker] {
      calls.push_back(tracker->name);
      return true;
    });
  }
  // Destroying the Tracker temporaries handed to make_shared has already recorded names; those
  // entries are cleared so only what clear() destroys is counted.
  destroyed.clear();  // the temporaries' copies
  callbacks.clear();
  // Each tracker's last owner was its job, so this order shows clear() releases the newest job
  // first.
  EXPECT_THAT(destroyed, ElementsAre("C", "B", "A"));
  callbacks.run();
  EXPECT_THAT(calls, IsEmpty());
  EXPECT_EQ(log.str(), "");
}

TEST_F(CommandCallbacksTest, ClearFromARunningJobStopsTheRunAndDropsEverything) {
  callbacks.add(job("A"));
  callbacks.add([this] {
    calls.push_back("clearer");
    callbacks.add(job("late"));
    callbacks.clear();
    return true;
  });
  callbacks.add(job("C"));
  callbacks.run();
  // The run stops right after the clearing job: A is never reached, and "late" is dropped uncalled
  // along with everything else.
  EXPECT_THAT(calls, ElementsAre("C", "clearer"));
  EXPECT_EQ(callbacks.size(), 0u);
  callbacks.add(job("fresh"));
  callbacks.run();
  EXPECT_THAT(calls, ElementsAre("C", "clearer", "fresh"));
}
}  // namespace

namespace {
TEST_F(CommandCallbacksTest, JobThatThrowsIsDroppedAndTheOthersGoOn) {
  callbacks.add(job("A"));
  callbacks.add([this]() -> bool {
    calls.push_back("B");
    throw std::runtime_error("knob stuck");
  });
  callbacks.add(job("C"));
  callbacks.run();
  callbacks.run();
  EXPECT_THAT(calls, ElementsAre("C", "B", "A", "C", "A"));
  // The throwing job is logged with its exception message and then erased like a finished job,
  // leaving 2. The run still goes on to A.
  EXPECT_EQ(log.str(), "Error in a command job: knob stuck\nFinished callback, erasing job (total 2)\n");
  callbacks.add(job("D"));
  callbacks.run();
  // D was added last, so it runs before C and A.
  EXPECT_THAT(calls, ElementsAre("C", "B", "A", "C", "A", "D", "C", "A")) << "new jobs still join";
}
}  // namespace
