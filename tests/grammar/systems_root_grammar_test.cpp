// Aircraft-systems phrases through the root of the whole grammar: the leading
// "copilot", and the switch names with on or off.
#include <gtest/gtest.h>

#include "systems_grammar_support.h"

namespace {
// Compares the commands the grammar root gives for each phrase with the expected texts, naming the
// phrase on a mismatch; an empty list means the phrase must give no command at all.
void expectRoot(const std::vector<PhraseCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(rootCommandTexts(c.phrase), c.commands) << c.phrase;
}
}  // namespace

// "copilot" is accepted only once and only as the first word. A doubled or trailing "copilot", a
// trailing word such as "please", or "copilot" on its own gives nothing. "flaps twenty" gives two
// commands, one in degrees and one as a fraction.
TEST(SystemsAtTheRoot, LeadingCopilotAndTrailingWords) {
  expectRoot({
      {"copilot turn on battery one", {"SimpleSwitch(Battery1->On)"}},
      {"copilot flaps twenty", {"FlapsDeg(20)", "SetFlapsFraction(20%)"}},
      {"copilot gear down", {"Gear(Down)"}},
      {"copilot fuel pumps on", {"SimpleSwitch(FuelPumpAll->On)"}},
      {"gear down please", {}},
      {"copilot", {}},
      {"copilot copilot gear down", {}},
      {"gear down copilot", {}},
  });
}

// Plural names, "to", leading verbs and aliases ("anticollision" for strobe, "rotating beacon")
// all reach the same switch. A name without on, off or a verb gives nothing, and so do a shortened
// name ("landing", "seatbelt", "carb"), a lower-case "nav", a numbered pump or an unknown name
// such as "cabin heat".
TEST(SystemsAtTheRoot, SwitchNamesWithOnOrOff) {
  expectRoot({
      {"yaw damper on", {"SimpleSwitch(YawDamper->On)"}},
      {"yaw dampers on", {"SimpleSwitch(YawDamper->On)"}},
      {"yaw damper to on", {"SimpleSwitch(YawDamper->On)"}},
      {"turn the yaw damper on", {"SimpleSwitch(YawDamper->On)"}},
      {"turn on yaw damper", {"SimpleSwitch(YawDamper->On)"}},
      {"engage yaw damper", {"SimpleSwitch(YawDamper->On)"}},
      {"set the yaw damper off", {"SimpleSwitch(YawDamper->Off)"}},
      {"disable yaw dampers", {"SimpleSwitch(YawDamper->Off)"}},
      {"switch the prop sync to off", {"SimpleSwitch(PropSync->Off)"}},
      {"flip prop sync on", {"SimpleSwitch(PropSync->On)"}},
      {"yaw damper", {}},
      {"prop sync", {}},
      {"prop syncs on", {}},
      {"propeller sync on", {}},
      {"turn on the landing lights", {"SimpleSwitch(landing lights->On)"}},
      {"turn off landing lights", {"SimpleSwitch(landing lights->Off)"}},
      {"beacon on", {"SimpleSwitch(beacon lights->On)"}},
      {"rotating beacon lights off", {"SimpleSwitch(beacon lights->Off)"}},
      {"NAV lights on", {"SimpleSwitch(nav lights->On)"}},
      {"nav lights on", {}},
      {"strobe lights on", {"SimpleSwitch(strobe lights->On)"}},
      {"anticollision lights on", {"SimpleSwitch(strobe lights->On)"}},
      {"fasten seatbelt sign on", {"SimpleSwitch(seat belt sign->On)"}},
      {"seatbelt lights on", {"SimpleSwitch(seat belt sign->On)"}},
      {"no smoking sign off", {"SimpleSwitch(smoking sign->Off)"}},
      {"smoking sign off", {"SimpleSwitch(smoking sign->Off)"}},
      {"landing on", {}},
      {"seatbelt on", {}},
      {"connect the landing lights", {}},
      {"turn on the fuel pumps", {"SimpleSwitch(FuelPumpAll->On)"}},
      {"fuel pump off", {"SimpleSwitch(FuelPumpAll->Off)"}},
      {"fuel switch on", {"SimpleSwitch(FuelPumpAll->On)"}},
      {"fuel pumps", {}},
      {"turn on fuel pump one", {}},
      {"turn on the pitot heat", {"SimpleSwitch(pitot heat->On)"}},
      {"pitot on", {"SimpleSwitch(pitot heat->On)"}},
      {"pitot tube on", {"SimpleSwitch(pitot heat->On)"}},
      {"turn on pitot tube heaters", {"SimpleSwitch(pitot heat->On)"}},
      {"carb heat on", {"SimpleSwitch(CarbHeat->On)"}},
      {"carburetor heaters off", {"SimpleSwitch(CarbHeat->Off)"}},
      {"disable carb heat", {"SimpleSwitch(CarbHeat->Off)"}},
      {"select the carb heat", {"SimpleSwitch(CarbHeat->On)"}},
      {"prop heat on", {"SimpleSwitch(prop heat->On)"}},
      {"propeller heaters off", {"SimpleSwitch(prop heat->Off)"}},
      {"turn off prop heat", {"SimpleSwitch(prop heat->Off)"}},
      {"carb on", {}},
      {"prop on", {}},
      {"pitot heat heat on", {}},
      {"cabin heat on", {}},
      // Batteries and generators are no switch names of the shared phrases.
      {"battery one", {}},
  });
}
