// Flight loops on the simulated frame clock.
#include <gtest/gtest.h>

#include <vector>

#include "host/headless_host.h"
#include "xplm/XPLMProcessing.h"

namespace aerolocution::host {
namespace {

// Per-loop record that the shared callback reaches through its refcon.
struct Loop {
  XPLMFlightLoopID id = nullptr;
  std::vector<long long> frames;  // the frames it was called in
  float next = 0.0f;              // what the callback returns
  Loop* destroy = nullptr;        // destroyed by this loop's callback
};

// Records the cycle number it was called in and destroys another loop if told to. The returned
// value reschedules the loop, and a return of 0 stops further calls.
float callback(float, float, int counter, void* refcon) {
  auto* loop = static_cast<Loop*>(refcon);
  loop->frames.push_back(counter);
  if (loop->destroy) {
    XPLMDestroyFlightLoop(loop->destroy->id);
    loop->destroy->id = nullptr;
  }
  return loop->next;
}

// Creates the loop in the after-flight-model phase with the Loop as refcon. The loop is not called
// until it is scheduled.
XPLMFlightLoopID create(Loop& loop) {
  XPLMCreateFlightLoop_t params{sizeof(params), xplm_FlightLoop_Phase_AfterFlightModel, callback, &loop};
  loop.id = XPLMCreateFlightLoop(&params);
  return loop.id;
}

// A negative interval counts frames and a positive one counts seconds. relative_to_now set to 0
// counts from creation, and 1 counts from the current frame. {-3,1,2,5}: two frames have run, so
// the call comes at 2+3=5. {-1,0,5,6}: frame 1 has already passed, so the call comes on the next
// frame, 6. The cases put 0.1 s at frame 6 and 1 s at frame 60.
TEST(HostFlightLoops, ScheduleInFramesOrSecondsFromCreationOrNow) {
  struct Case {
    float interval;
    int relative_to_now;
    int frames_before;  // frames run between creation and scheduling
    long long first_call;
  };
  for (const Case& c : {Case{-1, 0, 0, 1}, Case{-3, 0, 0, 3}, Case{-3, 1, 2, 5}, Case{-1, 0, 5, 6},
                        Case{0.1f, 0, 0, 6}, Case{0.1f, 0, 10, 11}, Case{0.1f, 1, 10, 16}, Case{1.0f, 0, 0, 60}}) {
    HeadlessHost host;
    Loop loop;
    create(loop);
    host.runFrames(c.frames_before);
    XPLMScheduleFlightLoop(loop.id, c.interval, c.relative_to_now);
    host.runFrames(80);
    ASSERT_FALSE(loop.frames.empty()) << c.interval;
    EXPECT_EQ(loop.frames.front(), c.first_call) << c.interval << " " << c.relative_to_now << " " << c.frames_before;
    EXPECT_EQ(loop.frames.size(), 1u);  // returns 0: not called again
    XPLMDestroyFlightLoop(loop.id);
  }
}

// Returning -2 keeps the first loop on every second frame. A second schedule replaces the pending
// call, giving frame 5 rather than 2, and an interval of 0 cancels the loop.
TEST(HostFlightLoops, ResultReschedulesAndSchedulingReplacesThePendingCall) {
  HeadlessHost host;
  Loop every_second_frame;
  every_second_frame.next = -2;
  create(every_second_frame);
  XPLMScheduleFlightLoop(every_second_frame.id, -2, 1);
  Loop rescheduled;
  create(rescheduled);
  XPLMScheduleFlightLoop(rescheduled.id, -2, 1);
  XPLMScheduleFlightLoop(rescheduled.id, -5, 1);
  Loop unscheduled;
  create(unscheduled);
  XPLMScheduleFlightLoop(unscheduled.id, -1, 1);
  XPLMScheduleFlightLoop(unscheduled.id, 0, 1);
  host.runFrames(8);
  EXPECT_EQ(every_second_frame.frames, (std::vector<long long>{2, 4, 6, 8}));
  EXPECT_EQ(rescheduled.frames, (std::vector<long long>{5}));
  EXPECT_TRUE(unscheduled.frames.empty());
  for (Loop* loop : {&every_second_frame, &rescheduled, &unscheduled}) XPLMDestroyFlightLoop(loop->id);
}

// The killer runs at frame 3 and destroys the victim, which was also due in that frame. The victim
// is therefore seen only at frames 1 and 2, and one loop is left. Destroying an unknown ID is
// ignored.
TEST(HostFlightLoops, LoopDestroyedByAnotherInTheSameFrameIsNotCalled) {
  HeadlessHost host;
  Loop killer, victim;
  killer.destroy = &victim;
  create(killer);
  victim.next = -1;
  create(victim);
  XPLMScheduleFlightLoop(killer.id, -3, 1);
  XPLMScheduleFlightLoop(victim.id, -1, 1);
  host.runFrames(5);
  EXPECT_EQ(victim.frames, (std::vector<long long>{1, 2}));
  EXPECT_EQ(host.loops().count(), 1);
  XPLMDestroyFlightLoop(killer.id);
  XPLMDestroyFlightLoop(reinterpret_cast<XPLMFlightLoopID>(0x1234));  // unknown: ignored
}

// Elapsed time is frames times the frame period: 20 × 0.05 gives 1.0. runSeconds(0.5) adds 10
// frames, reaching frame 30. Four frames at 0.25 add another 1.0, giving 2.5.
TEST(HostFlightLoops, ElapsedTimeAdvancesByTheFramePeriod) {
  HostOptions options;
  options.frame_period = 0.05f;
  HeadlessHost host(options);
  EXPECT_EQ(XPLMGetElapsedTime(), 0.0f);
  host.runFrames(20);
  EXPECT_NEAR(XPLMGetElapsedTime(), 1.0f, 1e-5);
  EXPECT_EQ(XPLMGetCycleNumber(), 20);
  host.runSeconds(0.5);
  EXPECT_EQ(host.clock().frame, 30);
  host.runFrames(4, 0.25f);
  EXPECT_NEAR(XPLMGetElapsedTime(), 2.5f, 1e-5);
}

}  // namespace
}  // namespace aerolocution::host
