// Pause and view phrases: the commands each whole phrase makes, through the simulator
// category and through the root.
#include <gtest/gtest.h>

#include "command_grammar_support.h"

// expectCategoryAndRoot checks each phrase through command_sim and through the root. "simulator"
// may stand before or after "pause" and "the" only before "simulator"; neither word alone nor a
// capitalized "Pause" gives a command.
TEST(SimulatorPhrases, PauseAndResume) {
  expectCategoryAndRoot(grammar().command_sim, {
      {"pause", {"SimpleSwitch(Pause->On)"}},
      {"pause simulator", {"SimpleSwitch(Pause->On)"}},
      {"pause the simulator", {"SimpleSwitch(Pause->On)"}},
      {"simulator pause", {"SimpleSwitch(Pause->On)"}},
      {"the simulator pause", {"SimpleSwitch(Pause->On)"}},
      {"unpause", {"SimpleSwitch(Pause->Off)"}},
      {"resume", {"SimpleSwitch(Pause->Off)"}},
      {"continue", {"SimpleSwitch(Pause->Off)"}},
      {"resume the simulator", {"SimpleSwitch(Pause->Off)"}},
      {"simulator continue", {"SimpleSwitch(Pause->Off)"}},
      {"simulator", {}},
      {"the simulator", {}},
      {"pause the", {}},
      {"pause pause", {}},
      {"simulator pause simulator", {}},
      {"Pause", {}},
  });
}

// A view name may come before or after "view", and "camera" fits the free view. "HUD" must be
// upper case, and the HUD_3 form also works. A bare view name, "look" with a named view, or "view"
// at both ends gives nothing.
TEST(SimulatorPhrases, CameraViews) {
  expectCategoryAndRoot(grammar().command_sim, {
      {"view chase", {"View(Chase)"}},
      {"chase view", {"View(Chase)"}},
      {"view circle", {"View(Circle)"}},
      {"view free", {"View(Free)"}},
      {"view free camera", {"View(Free)"}},
      {"free camera view", {"View(Free)"}},
      {"view normal", {"View(Default)"}},
      {"default view", {"View(Default)"}},
      {"view HUD", {"View(Hud)"}},
      {"HUD_3 view", {"View(Hud)"}},
      {"view ridealong", {"View(Ridealong)"}},
      {"runway view", {"View(Runway)"}},
      {"view spot", {"View(LinearSpot)"}},
      {"view linear spot", {"View(LinearSpot)"}},
      {"view still spot", {"View(StillSpot)"}},
      {"view tower", {"View(Tower)"}},
      {"chase", {}},
      {"look chase", {}},
      {"view hud", {}},
      {"view chase view", {}},
  });
}

// Left and right default to ninety degrees, "slightly", "slight" or "a bit" mean forty five, and
// "far" means one thirty five. The angle may be spoken with or without "degrees"; "forty" is no
// angle, and "look" needs a lowercase direction.
TEST(SimulatorPhrases, LookingAround) {
  expectCategoryAndRoot(grammar().command_sim, {
      {"look up", {"View(Up)"}},
      {"view down", {"View(Down)"}},
      {"look straight", {"View(Forward)"}},
      {"view front", {"View(Forward)"}},
      {"forward_2 view", {"View(Forward)"}},
      {"look behind", {"View(Back)"}},
      {"backward view", {"View(Back)"}},
      {"look left", {"View(Left90)"}},
      {"view left", {"View(Left90)"}},
      {"left view", {"View(Left90)"}},
      {"look port", {"View(Left90)"}},
      {"look left wing", {"View(Left90)"}},
      {"look left ninety", {"View(Left90)"}},
      {"look left ninety degrees", {"View(Left90)"}},
      {"look left forty five", {"View(Left45)"}},
      {"look left forty five degrees", {"View(Left45)"}},
      {"look slightly left", {"View(Left45)"}},
      {"look left slight", {"View(Left45)"}},
      {"look left a bit", {"View(Left45)"}},
      {"look far left", {"View(Left135)"}},
      {"look left one thirty five", {"View(Left135)"}},
      {"look right", {"View(Right90)"}},
      {"look starboard ninety degree", {"View(Right90)"}},
      {"right wing view", {"View(Right90)"}},
      {"look right forty five", {"View(Right45)"}},
      {"look slight starboard", {"View(Right45)"}},
      {"look right a bit", {"View(Right45)"}},
      {"look far right", {"View(Right135)"}},
      {"look right one thirty five", {"View(Right135)"}},
      {"look left view", {}},
      {"look left forty", {}},
      {"look far", {}},
      {"look", {}},
      {"look Left", {}},
  });
}
