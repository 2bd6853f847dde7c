/*
 * Drives FlightLoopCallback instances through the headless host's frames and seconds to check when
 * their callbacks run. Each loop starts unscheduled; schedule() asks for a call, and the
 * callback's return value then decides the next one: -1 means every frame, and 0 means no further
 * call until the loop is scheduled again. Later tests destroy loops from inside callbacks or
 * before any frame runs. The last one runs a CommandCallbacks list from a per-frame loop.
 */
#include "sim/flight_loop_callback.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "sim/command_callbacks.h"

using aerolocution::host::HeadlessHost;
using ::testing::ElementsAre;

namespace {
struct Tag {};
using Loop = FlightLoopCallback<Tag>;
constexpr int after_flight_model = xplm_FlightLoop_Phase_AfterFlightModel;

// The final 0 passes the interval without the relative-to-now flag.
template <class T>
void schedule(FlightLoopCallback<T>& loop, float interval) { XPLMScheduleFlightLoop(loop.id, interval, 0); }

class FlightLoopTest : public ::testing::Test {
 protected:
  HeadlessHost host;
};

TEST_F(FlightLoopTest, LoopRunsOnlyWhenScheduledAndFollowsItsResult) {
  int calls = 0;
  float next = -1.0f;
  Loop loop([&] { ++calls; return next; }, after_flight_model);
  host.runFrames(5);
  EXPECT_EQ(calls, 0) << "created unscheduled";

  schedule(loop, -1.0f);
  host.runFrames(3);
  EXPECT_EQ(calls, 3) << "-1: every frame";

  // The next frame's call returns 0, so after it no more calls come: 3 + 1 = 4.
  next = 0.0f;
  host.runFrames(1);
  host.runFrames(5);
  EXPECT_EQ(calls, 4) << "0: not again until scheduled";
}

TEST_F(FlightLoopTest, IntervalInSecondsCountsFromCreationBeforeTheFirstCall) {
  int calls = 0;
  Loop loop([&] { ++calls; return 0.0f; }, after_flight_model);
  host.runFrames(10);
  schedule(loop, 0.5f);
  // A quarter second in, the half-second interval has not elapsed; by 0.45 s the single call has
  // come, and its 0 result stops further ones.
  host.runSeconds(0.25);
  EXPECT_EQ(calls, 0);
  host.runSeconds(0.2);
  EXPECT_EQ(calls, 1);
}

TEST_F(FlightLoopTest, RequestsBeforeTheNextFrameCollapseIntoOneCall) {
  int calls = 0;
  Loop loop([&] { ++calls; return 0.0f; }, after_flight_model);
  schedule(loop, 10.0f);
  schedule(loop, -1.0f);  // replaces the pending call
  schedule(loop, -1.0f);
  host.runFrames(3);
  // Only the last request before the frame counts, and the callback's 0 result stops it after one
  // call.
  EXPECT_EQ(calls, 1);
}

TEST_F(FlightLoopTest, LoopScheduledFromAnotherLoopsCallbackRuns) {
  int laterCalls = 0;
  Loop later([&] { ++laterCalls; return 0.0f; }, after_flight_model);
  // A loop scheduled from inside another loop's callback still runs on a later frame.
  Loop first([&] { schedule(later, -1.0f); return 0.0f; }, after_flight_model);
  schedule(first, -1.0f);
  host.runFrames(3);
  EXPECT_EQ(laterCalls, 1);
}

TEST_F(FlightLoopTest, LoopDestroyedByAnotherLoopIsNeverCalledAgain) {
  bool victimGone = false;
  int victimCallsAfter = 0;
  // The counter rises only for a call made after the killer has destroyed this loop.
  auto victim = std::make_unique<Loop>([&] { victimCallsAfter += victimGone; return -1.0f; }, after_flight_model);
  Loop killer([&] {
    victim.reset();
    victimGone = true;
    return 0.0f;
  }, after_flight_model);
  schedule(*victim, -1.0f);
  schedule(killer, -1.0f);
  host.runFrames(4);
  EXPECT_TRUE(victimGone);
  EXPECT_EQ(victimCallsAfter, 0);
}

TEST_F(FlightLoopTest, LoopThatDestroysItselfIsNotCalledAgain) {
  int calls = 0;
  std::unique_ptr<Loop> loop;
  loop = std::make_unique<Loop>([&] {
    ++calls;
    // The loop destroys itself mid-callback, and its -1 result must not bring another call.
    loop.reset();
    return -1.0f;
  }, after_flight_model);
  schedule(*loop, -1.0f);
  host.runFrames(3);
  EXPECT_EQ(calls, 1);
}

TEST_F(FlightLoopTest, ScheduledLoopDestroyedWithItsOwnerIsNeverCalled) {
  int calls = 0;
  {
    // The destructor withdraws the pending request before any frame runs.
    Loop loop([&] { ++calls; return -1.0f; }, after_flight_model);
    schedule(loop, -1.0f);
  }
  host.runFrames(3);
  EXPECT_EQ(calls, 0);
}

// The command jobs as the plug-in object runs them: a loop every frame, first run 0.1 s in.
TEST_F(FlightLoopTest, CommandJobsRunOncePerFrameFromTheirLoop) {
  std::ostringstream log;
  CommandCallbacks jobs(log);
  FlightLoopCallback<CommandCallbacks> loop([&] { jobs.run(); return -1.0f; }, after_flight_model);
  std::vector<std::string> calls;
  int countdown = 3;
  // Each job returns true to stay in the list and false to be erased. The call order and the log
  // show "added" finishing first, leaving 1 job, and the third countdown call finishing last,
  // leaving 0.
  jobs.add([&] {
    calls.push_back("countdown");
    if (--countdown == 1)
      jobs.add([&] { calls.push_back("added"); return false; });
    return countdown > 0;
  });
  schedule(loop, 0.1f);
  // 0.05 s is still short of the 0.1 s first-run delay.
  host.runSeconds(0.05);
  EXPECT_TRUE(calls.empty());
  host.runSeconds(0.2);
  EXPECT_THAT(calls, ElementsAre("countdown", "countdown", "added", "countdown"));
  EXPECT_EQ(log.str(),
            "Finished callback, erasing job (total 1)\n"
            "Finished callback, erasing job (total 0)\n");
}
}  // namespace
