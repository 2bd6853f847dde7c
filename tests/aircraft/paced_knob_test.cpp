// Scalar systems: paced knob turning over frames, against knobs of the headless host.
#include <gtest/gtest.h>

#include "aircraft/paced_knob.h"
#include "aircraft/scalar_system.h"
#include "controls_test_support.h"

namespace controls_test {
namespace {

TEST(StepsToDo, ClicksPerSecondFallFromThirtyToThree) {
  int const expected[] = {3, 4, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 20, 21, 22, 23, 24, 25, 27, 28, 29, 30};
  for (unsigned long steps = 1; steps <= 24; ++steps) EXPECT_EQ(knobClicksPerSecond(steps), expected[steps - 1]) << steps;
  EXPECT_EQ(knobClicksPerSecond(25), 30);
  EXPECT_EQ(knobClicksPerSecond(100000), 30);
}

TEST(StepsToDo, FirstFrameClicksOnceAndNoFrameOvershoots) {
  EXPECT_EQ(stepsToDo(0.0f, 500), 1);
  EXPECT_EQ(stepsToDo(-0.5f, 500), 1);  // a clock that went back counts as a first frame
  // A whole second (or a stall longer than that) clicks the full rate, never more than remain.
  EXPECT_EQ(stepsToDo(1.0f, 500), 30);
  EXPECT_EQ(stepsToDo(7.5f, 500), 30);
  EXPECT_EQ(stepsToDo(1.0f, 3), 3);
  EXPECT_EQ(stepsToDo(5.0f, 1), 1);
  for (int draw = 0; draw < 200; ++draw) {
    int const clicks = stepsToDo(0.5f, 4);
    EXPECT_GE(clicks, 0);
    EXPECT_LE(clicks, 4);
  }
}

// A value with a coarse (10) and a fine (1) knob, and a hundreds-only knob; every press
// moves the value at once.
class ScalarSystemTest : public HostTest {
 protected:
  ScalarSystemTest() {
    host.defineDataref("test/value", xplmType_Int);
    auto knob = [this](std::string const& name, int step) {
      defineCommand("test/" + name + "_up", [this, step] { value("test/value") += step; });
      defineCommand("test/" + name + "_down", [this, step] { value("test/value") -= step; });
    };
    knob("tens", 10);
    knob("ones", 1);
    knob("hundreds", 100);
  }

  static ScalarControlProfile::Adjustment knob(std::string const& name, int step) {
    return {"test/" + name + "_up", "test/" + name + "_down", step};
  }
  ScalarControlProfile profile(std::vector<ScalarControlProfile::Adjustment> adjustments) {
    return ScalarControlProfile("test/value", 1, std::move(adjustments));
  }
  // The clicks of each frame until the job ends.
  std::vector<std::vector<std::string>> clicksPerFrame() {
    std::vector<std::vector<std::string>> perFrame;
    while (pendingJobs() > 0 && perFrame.size() < 1000) {
      host.clearCommandLog();
      frames();
      perFrame.push_back(calls());
    }
    return perFrame;
  }
};

TEST_F(ScalarSystemTest, FirstFrameFiresOneClickOfTheFirstKnobWithSteps) {
  value("test/value") = 2992;
  LinearScalarSystem system(profile({knob("tens", 10), knob("ones", 1)}), jobs);
  system.set(3010);
  EXPECT_EQ(pendingJobs(), 1u);
  EXPECT_EQ(system.value.get(), 2992);  // nothing moves before the job's first frame
  host.clearCommandLog();
  frames();
  EXPECT_EQ(calls(), std::vector<std::string>{"once test/tens_up"});
}

TEST_F(ScalarSystemTest, CoarseKnobFirstThenFineOneAndNeverBothInAFrame) {
  // A frame of a whole second clicks the full pace, so the job runs the same way every time.
  host.runFrames(1, 1.0f);
  value("test/value") = 2992;
  LinearScalarSystem system(profile({knob("tens", 10), knob("ones", 1)}), jobs);
  system.set(3010);
  auto const perFrame = clicksPerFrame();
  // Tens 299 -> 301 goes past to 3012; then the ones come back down to 3010.
  ASSERT_EQ(perFrame.size(), 4u);
  EXPECT_EQ(perFrame[0], std::vector<std::string>{"once test/tens_up"});
  EXPECT_EQ(perFrame[1], std::vector<std::string>{"once test/tens_up"});
  EXPECT_EQ(perFrame[2], std::vector<std::string>(2, "once test/ones_down"));
  EXPECT_TRUE(perFrame[3].empty());
  EXPECT_EQ(system.value.get(), 3010);
  EXPECT_FALSE(system.target);
}

TEST_F(ScalarSystemTest, StopsShortWhenTheKnobCannotGetCloser) {
  struct Case {
    int from;
    int to;
    int downClicks;
    int ends;
  };
  // -50 / 100 is 0 and -1000 / 100 is -10: ten clicks, ending at -1050.
  for (auto const& c : {Case{-50, -1000, 10, -1050}, Case{2992, 2995, 0, 2992}}) {
    int const before = fired("test/hundreds_down");
    value("test/value") = c.from;
    LinearScalarSystem system(profile({knob("hundreds", 100)}), jobs);
    system.set(c.to);
    framesUntilIdle();
    EXPECT_EQ(fired("test/hundreds_down") - before, c.downClicks) << c.from;
    EXPECT_EQ(system.value.get(), c.ends) << c.from;
  }
}

TEST_F(ScalarSystemTest, CompassGoesRoundTheShorterWayAndATieGoesDirect) {
  struct Case {
    int from;
    int to;
    char const* knob;
    int clicks;
  };
  for (auto const& c : {Case{350, 10, "sim/autopilot/heading_up", 20}, Case{10, 350, "sim/autopilot/heading_down", 20},
                        Case{90, 270, "sim/autopilot/heading_up", 180}}) {
    host.writeFloat("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot", static_cast<float>(c.from));
    int const before = fired(c.knob);
    CompassScalarSystem heading(AircraftProfile::ap_heading_default, jobs);
    heading.set(c.to);
    framesUntilIdle();
    EXPECT_EQ(heading.value.get(), c.to) << c.from;
    EXPECT_EQ(fired(c.knob) - before, c.clicks) << c.from << " to " << c.to;
  }
}

TEST_F(ScalarSystemTest, ASecondTargetMovesTheRunningJob) {
  value("test/value") = 0;
  LinearScalarSystem system(profile({knob("ones", 1)}), jobs);
  system.set(40);
  frames(3);
  system.set(-5);
  EXPECT_EQ(pendingJobs(), 1u);
  framesUntilIdle();
  EXPECT_EQ(system.value.get(), -5);
  // Idle again: the next target starts a new job with a one-click first frame.
  system.set(-3);
  EXPECT_EQ(pendingJobs(), 1u);
  host.clearCommandLog();
  frames();
  EXPECT_EQ(calls(), std::vector<std::string>{"once test/ones_up"});
}

TEST_F(ScalarSystemTest, NoFrameClicksPastTheTarget) {
  // Long frames: the pace would allow 30 clicks, but only the clicks still to do are made.
  host.runFrames(1, 3.0f);
  value("test/value") = 0;
  LinearScalarSystem system(profile({knob("ones", 1)}), jobs);
  system.set(5);
  auto const perFrame = clicksPerFrame();
  ASSERT_EQ(perFrame.size(), 3u);
  EXPECT_EQ(perFrame[0].size(), 1u);
  EXPECT_EQ(perFrame[1].size(), 4u);
  EXPECT_TRUE(perFrame[2].empty());
  EXPECT_EQ(system.value.get(), 5);
  EXPECT_EQ(fired("test/ones_down"), 0);
}

TEST_F(ScalarSystemTest, ADroppedTargetEndsTheJobWithoutAClickAndNeverDoublesIt) {
  value("test/value") = 0;
  LinearScalarSystem system(profile({knob("ones", 1)}), jobs);
  system.set(100);
  frames(2);
  system.dropTarget();
  system.set(50);  // before the dropped job's next frame: still one job
  EXPECT_EQ(pendingJobs(), 1u);
  framesUntilIdle();
  EXPECT_EQ(system.value.get(), 50);

  system.set(60);
  system.dropTarget();
  int const clicksBefore = fired("test/ones_up");
  frames();
  EXPECT_EQ(pendingJobs(), 0u);
  EXPECT_EQ(fired("test/ones_up"), clicksBefore);
}

TEST_F(ScalarSystemTest, ConstructionFailsOnAMissingKnob) {
  EXPECT_THROW(LinearScalarSystem(profile({knob("thousands", 1000)}), jobs), CommandrefError);
  EXPECT_THROW(LinearScalarSystem(ScalarControlProfile("test/none", 1, {}), jobs), std::invalid_argument);
}

}  // namespace
}  // namespace controls_test
