// Commands through the plug-in interface: phases, holds, handler order and the call log.
#include <gtest/gtest.h>

#include <vector>

#include "host/headless_host.h"
#include "xplm/XPLMUtilities.h"

namespace aerolocution::host {
namespace {

constexpr const char* kLandingLightsOn = "sim/lights/landing_lights_on";
constexpr const char* kLandingLights = "sim/cockpit2/switches/landing_lights_on";

// Shared by every handler below and cleared in SetUp, so each test sees only the phases of its own
// calls.
std::vector<int> phases;
int recordPhase(XPLMCommandRef, XPLMCommandPhase phase, void*) {
  phases.push_back(phase);
  return 1;
}
// Returning 0 stops the command. When registered as a before handler, it also keeps the
// simulator's own action and any later handlers from running.
int block(XPLMCommandRef, XPLMCommandPhase, void*) { return 0; }
// Records its phase, then removes itself while it is being called. That is why a second Once on
// the same command reaches no handler.
int unregisterSelf(XPLMCommandRef command, XPLMCommandPhase phase, void* refcon) {
  phases.push_back(phase);
  XPLMUnregisterCommandHandler(command, unregisterSelf, 0, refcon);
  return 1;
}

class HostCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override { phases.clear(); }
  HeadlessHost host_;
};

// Once delivers Begin and then End to the handler, and applies the simulator's action (the
// landing-light value becomes 1) before it returns.
TEST_F(HostCommandsTest, OnceIsBeginAndEndAppliedBeforeItReturns) {
  XPLMCommandRef lights = XPLMFindCommand(kLandingLightsOn);
  XPLMRegisterCommandHandler(lights, recordPhase, 0, nullptr);
  XPLMCommandOnce(lights);
  EXPECT_EQ(host_.readInt(kLandingLights), 1);
  EXPECT_EQ(phases, (std::vector<int>{xplm_CommandBegin, xplm_CommandEnd}));
  XPLMUnregisterCommandHandler(lights, recordPhase, 0, nullptr);
}

// Trace: the first Begin gives phase 0 and the second only raises the hold count to 2. Two frames
// give 1 and 1. After one End the count is 1, so the next frame still gives 1. The second End
// gives 2. The third End finds nothing held, so it is counted but gives no phase, which produces
// {0,1,1,1,2}.
TEST_F(HostCommandsTest, HoldCountKeepsACommandHeldUntilTheLastEnd) {
  XPLMCommandRef hold = XPLMCreateCommand("test/hold", "held");
  XPLMRegisterCommandHandler(hold, recordPhase, 0, nullptr);
  XPLMCommandBegin(hold);
  XPLMCommandBegin(hold);
  host_.runFrames(2);
  XPLMCommandEnd(hold);
  host_.runFrames(1);
  EXPECT_EQ(host_.commandCounts("test/hold")->holds, 1);
  XPLMCommandEnd(hold);
  XPLMCommandEnd(hold);  // not held: counted, no phase
  host_.runFrames(1);
  EXPECT_EQ(phases, (std::vector<int>{0, 1, 1, 1, 2}));
  const auto counts = *host_.commandCounts("test/hold");
  EXPECT_EQ(counts.begin, 2);
  EXPECT_EQ(counts.end, 3);
  EXPECT_EQ(counts.holds, 0);
  XPLMUnregisterCommandHandler(hold, recordPhase, 0, nullptr);
}

// A failed call on an unknown name returns false and is not logged, so the log holds exactly three
// entries. The End is stamped with frame 2 because two frames ran after the press.
TEST_F(HostCommandsTest, CallLogKeepsEveryOnceBeginAndEndInOrder) {
  host_.commandOnce("sim/flight_controls/flaps_down");
  host_.pressCommand("sim/electrical/APU_on");
  host_.runFrames(2);
  host_.releaseCommand("sim/electrical/APU_on");
  EXPECT_FALSE(host_.commandOnce("sim/no/such/command"));
  const auto& log = host_.commandLog();
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0].kind, CommandCallKind::Once);
  EXPECT_EQ(log[0].name, "sim/flight_controls/flaps_down");
  EXPECT_EQ(log[1].kind, CommandCallKind::Begin);
  EXPECT_EQ(log[2].kind, CommandCallKind::End);
  EXPECT_EQ(log[2].frame, 2);
}

// While the blocking handler is registered, neither the simulator's action nor the after handler
// runs. Once it is removed, the same call switches the lights on.
TEST_F(HostCommandsTest, BeforeHandlerReturningZeroStopsTheSimulatorsAction) {
  XPLMCommandRef lights = XPLMFindCommand(kLandingLightsOn);
  XPLMRegisterCommandHandler(lights, block, 1, nullptr);
  XPLMRegisterCommandHandler(lights, recordPhase, 0, nullptr);
  XPLMCommandOnce(lights);
  EXPECT_EQ(host_.readInt(kLandingLights), 0);
  EXPECT_TRUE(phases.empty());
  XPLMUnregisterCommandHandler(lights, block, 1, nullptr);
  XPLMCommandOnce(lights);
  EXPECT_EQ(host_.readInt(kLandingLights), 1);
  XPLMUnregisterCommandHandler(lights, recordPhase, 0, nullptr);
}

// Removing the handler during its own call leaves nothing registered for the in-process plug-in.
TEST_F(HostCommandsTest, HandlerMayUnregisterItselfWhileCalled) {
  XPLMCommandRef lights = XPLMFindCommand(kLandingLightsOn);
  XPLMRegisterCommandHandler(lights, unregisterSelf, 0, nullptr);
  XPLMCommandOnce(lights);
  XPLMCommandOnce(lights);
  EXPECT_EQ(phases, (std::vector<int>{xplm_CommandBegin}));
  EXPECT_TRUE(host_.registeredBy(kInProcessPluginId).empty());
}

// Creating a name that already exists, including a built-in command, returns the existing handle.
// Once creation is made to fail, it returns null and registers nothing under that name.
TEST_F(HostCommandsTest, CreateReturnsTheExistingCommandAndCanBeRefused) {
  XPLMCommandRef created = XPLMCreateCommand("test/listen", "Listen");
  EXPECT_NE(created, nullptr);
  EXPECT_EQ(XPLMCreateCommand("test/listen", "again"), created);
  EXPECT_EQ(XPLMFindCommand("test/listen"), created);
  EXPECT_EQ(XPLMCreateCommand(kLandingLightsOn, "x"), XPLMFindCommand(kLandingLightsOn));
  host_.setCreateCommandFails(true);
  EXPECT_EQ(XPLMCreateCommand("test/other", "Other"), nullptr);
  EXPECT_EQ(XPLMFindCommand("test/other"), nullptr);
}

}  // namespace
}  // namespace aerolocution::host
