// Autopilot mode, audio panel, radio and transponder phrases: the commands each whole
// phrase makes, through its category and through the root.
#include <gtest/gtest.h>

#include "command_grammar_support.h"

// Each mode has several names: "LNAV", "HNAV", "localizer", "LOC" and "VOR hold" all give LNAV,
// and "level change" and "flight change" give FLCH. A mode phrase with no state means On. Mode
// words are case-sensitive, so "lnav" and "Heading hold" give nothing.
TEST(AutopilotPhrases, ModesInBothWordOrders) {
  // The helper checks each case three ways: through the autopilot rule alone, and through the root
  // with and without a leading "copilot". A phrase that another category also parses would add a
  // command to the root result and fail.
  expectCategoryAndRoot(grammar().command_autopilot, {
      {"heading hold", {"SetAPMode(HSEL,On)"}},
      {"heading mode off", {"SetAPMode(HSEL,Off)"}},
      {"set heading hold", {"SetAPMode(HSEL,On)"}},
      {"turn heading select on", {"SetAPMode(HSEL,On)"}},
      {"turn on heading hold", {"SetAPMode(HSEL,On)"}},
      // "select" is both the optional set word and a verb: the equal readings merge.
      {"select heading", {"SetAPMode(HSEL,On)"}},
      {"select approach hold mode", {"SetAPMode(APCH,On)"}},
      {"disengage vertical speed hold", {"SetAPMode(VSHLD,Off)"}},
      {"hit approach", {"SetAPMode(APCH,On)"}},
      {"approach", {"SetAPMode(APCH,On)"}},
      {"altitude hold", {"SetAPMode(AHLD,On)"}},
      {"flight level change", {"SetAPMode(FLCH,On)"}},
      {"level change", {"SetAPMode(FLCH,On)"}},
      {"flight change", {"SetAPMode(FLCH,On)"}},
      {"LNAV", {"SetAPMode(LNAV,On)"}},
      {"HNAV mode on", {"SetAPMode(LNAV,On)"}},
      {"lateral navigation off", {"SetAPMode(LNAV,Off)"}},
      {"horizontal navigation", {"SetAPMode(LNAV,On)"}},
      {"localizer", {"SetAPMode(LNAV,On)"}},
      {"VOR hold", {"SetAPMode(LNAV,On)"}},
      {"LOC mode off", {"SetAPMode(LNAV,Off)"}},
      {"speed", {"SetAPMode(SPD_HOLD,On)"}},
      {"speed hold off", {"SetAPMode(SPD_HOLD,Off)"}},
      {"speed intervention", {"SetAPMode(SPD_INTV,On)"}},
      {"engage speed intervention_2", {"SetAPMode(SPD_INTV,On)"}},
      {"vertical speed", {"SetAPMode(VSHLD,On)"}},
      {"vertical navigation", {"SetAPMode(VNAV,On)"}},
      {"VNAV off_2", {"SetAPMode(VNAV,Off)"}},
      {"pitch select", {"SetAPMode(PITCH_HOLD,On)"}},
      // "the" belongs to the switch phrases only; no "hit" turns a mode off.
      {"engage the heading hold", {}},
      {"engage heading hold off", {}},
      {"hit heading off", {}},
      {"heading hold on off", {}},
      {"lnav", {}},
      {"Heading hold", {}},
  });
}

// These switches need a state or a verb that carries one: "select autopilot" and "disconnect
// autopilot" work, but "set autopilot" and a bare "autopilot" do not. "disconnect" applies to the
// autopilot only, so "disconnect autothrottle" is rejected, and "hit" applies to modes, not these
// switches.
TEST(AutopilotPhrases, AutopilotAutothrottleAndFlightDirector) {
  expectCategoryAndRoot(grammar().command_autopilot, {
      {"select autopilot", {"Autopilot(On)"}},
      {"turn the autopilot on", {"Autopilot(On)"}},
      {"turn on autopilot", {"Autopilot(On)"}},
      {"autopilot off", {"Autopilot(Off)"}},
      {"disconnect autopilot", {"Autopilot(Off)"}},
      {"disconnect the autopilot", {"Autopilot(Off)"}},
      {"set the autothrottle on", {"Autothrottle(On)"}},
      {"disengage autothrottle", {"Autothrottle(Off)"}},
      {"turn off the flight director", {"FlightDirector(Off)"}},
      {"flight director on", {"FlightDirector(On)"}},
      {"set autopilot", {}},
      {"autopilot", {}},
      {"flight director", {}},
      {"disconnect autothrottle", {}},
      {"hit autopilot", {}},
  });
}

// Both the category rule and the root must reject the bare word, so no other category may read it
// as a command either.
TEST(AutopilotPhrases, AModeWordAloneIsNotAMode) {
  // "altitude" alone is no mode, and an altitude phrase without a number is no command.
  EXPECT_EQ(wholePhraseCommands(grammar().command_autopilot, "altitude"), Texts{});
  EXPECT_EQ(rootCommands(grammar(), "altitude"), Texts{});
}

// A phrase is one verb and then one upper-case channel. "select", "monitor" and "unmute" give On,
// while "mute" and "silence" give Off. Both "marker" and "markers" name Marker. A channel first,
// "the", "turn on", a second channel or lower case make the phrase fail.
TEST(AudioPanelPhrases, VerbThenChannel) {
  expectCategoryAndRoot(grammar().command_audio, {
      {"select COM1", {"AudioMonitor(COM1,On)"}},
      {"monitor COM2", {"AudioMonitor(COM2,On)"}},
      {"mute NAV2", {"AudioMonitor(NAV2,Off)"}},
      {"silence NAV1", {"AudioMonitor(NAV1,Off)"}},
      {"unmute ADF1", {"AudioMonitor(ADF1,On)"}},
      {"mute ADF2", {"AudioMonitor(ADF2,Off)"}},
      {"silence DME", {"AudioMonitor(DME,Off)"}},
      {"monitor marker", {"AudioMonitor(Marker,On)"}},
      {"monitor markers", {"AudioMonitor(Marker,On)"}},
      {"mute markers_2", {"AudioMonitor(Marker,Off)"}},
      {"COM1 mute", {}},
      {"mute the COM1", {}},
      {"turn on COM1", {}},
      {"COM1 on", {}},
      {"mute", {}},
      {"DME", {}},
      {"mute com1", {}},
      {"mute COM1 DME", {}},
  });
}

TEST(RadioPhrases, Tuning) {
  expectCategoryAndRoot(grammar().command_radio, {
      {"tune COM1 one two one point five", {"TuneRadio(COM1->121.50,Default)"}},
      {"COM1 one two one point five", {"TuneRadio(COM1->121.50,Default)"}},
      {"COM1 standby one one eight point seven two five", {"TuneRadio(COM1->118.725,Standby)"}},
      {"set COM2 active to guard", {"TuneRadio(COM2->121.50,Active)"}},
      {"COM1 standby guard", {"TuneRadio(COM1->121.50,Standby)"}},
      {"COM2 on guard", {"TuneRadio(COM2->121.50,Default)"}},
      {"NAV2 one zero eight point one five", {"TuneRadio(NAV2->108.15,Default)"}},
      {"select NAV1 active to one one three decimal niner", {"TuneRadio(NAV1->113.90,Active)"}},
      {"tune ADF2 standby to one two three", {"TuneRadio(ADF2->123,Standby)"}},
      {"ADF1 one nine nine nine", {"TuneRadio(ADF1->1999,Default)"}},
      {"ADF1 zero zero one", {"TuneRadio(ADF1->1,Default)"}},
      {"tune NAV1 guard", {}},
      {"COM1 one one eight", {}},
      {"COM2 active", {}},
      {"tune ADF1 one two one point five", {}},
      {"tune com1 one two one point five", {}},
  });
}

// A swap verb takes only a radio name: adding "standby" or leaving the radio out gives nothing.
TEST(RadioPhrases, Swapping) {
  expectCategoryAndRoot(grammar().command_radio, {
      {"flip NAV2", {"RadioSwitch(NAV2)"}},
      {"exchange COM2", {"RadioSwitch(COM2)"}},
      {"transfer ADF1", {"RadioSwitch(ADF1)"}},
      {"switch COM1", {"RadioSwitch(COM1)"}},
      {"switch COM1 standby", {}},
      {"flip", {}},
  });
}

// Codes are spoken digit by digit or as pairs: "fifteen sixty" gives 1560 and "seventy seven
// hundred" gives 7700. Leading zeros drop from the printed code, so "zero one two three" gives
// 123. Short phrases fill with zeros: "seven seven zero" gives 7700, "seven zero zero" gives 7000
// and "zero zero" gives 0. Transponder digits stop at seven, so a code with an eight is rejected.
// When a phrase splits two ways, both codes are kept in order.
TEST(RadioPhrases, SquawkCodes) {
  expectCategoryAndRoot(grammar().command_radio, {
      {"squawk seven seven zero zero", {"SetTransponder(7700)"}},
      {"set the transponder to one two zero zero", {"SetTransponder(1200)"}},
      {"transponder seven seven zero zero", {"SetTransponder(7700)"}},
      {"the transponder to seven seven zero zero", {"SetTransponder(7700)"}},
      {"squawk VFR", {"SetTransponder(1200)"}},
      // Reached both as VFR and as a pair with "hundred": the equal codes merge.
      {"squawk twelve hundred", {"SetTransponder(1200)"}},
      {"squawk seventy seven hundred", {"SetTransponder(7700)"}},
      {"squawk zero one two three", {"SetTransponder(123)"}},
      {"squawk fifteen sixty", {"SetTransponder(1560)"}},
      {"squawk seven seven zero", {"SetTransponder(7700)"}},
      {"squawk zero zero", {"SetTransponder(0)"}},
      {"squawk zero zero zero", {"SetTransponder(0)"}},
      {"squawk seven zero zero", {"SetTransponder(7000)"}},
      // Two splits, the shorter first pair first.
      {"squawk zero seven zero", {"SetTransponder(70)", "SetTransponder(700)"}},
      {"squawk twenty one zero", {"SetTransponder(2010)", "SetTransponder(2100)"}},
      {"squawk eight", {}},
      {"squawk one eight zero zero", {}},
      {"squawk eighteen hundred", {}},
      {"squawk seven thousand", {}},
      {"squawk seven hundred", {}},
      {"squawk twenty", {}},
      {"squawk one two", {}},
      {"squawk transponder seven seven zero zero", {}},
      {"squawk vfr", {}},
  });
}

// "mode C", "ALT", "ALT_2" and "altitude" all give Alt, while lower-case "alt" and "c" fail. "on
// standby" gives Standby, "on mode" gives On, and "put the transponder on" is rejected.
TEST(RadioPhrases, TransponderModes) {
  expectCategoryAndRoot(grammar().command_radio, {
      {"transponder on", {"TransponderMode(On)"}},
      {"turn the transponder to standby mode", {"TransponderMode(Standby)"}},
      {"transponder mode C", {"TransponderMode(Alt)"}},
      {"transponder ALT", {"TransponderMode(Alt)"}},
      {"transponder ALT_2", {"TransponderMode(Alt)"}},
      {"set transponder to altitude", {"TransponderMode(Alt)"}},
      {"select the transponder to test mode", {"TransponderMode(Test)"}},
      {"transponder off", {"TransponderMode(Off)"}},
      {"put the transponder on standby", {"TransponderMode(Standby)"}},
      {"put transponder standby", {"TransponderMode(Standby)"}},
      {"turn on the transponder", {"TransponderMode(On)"}},
      {"turn transponder on", {"TransponderMode(On)"}},
      {"engage transponder", {"TransponderMode(On)"}},
      {"disable the transponder", {"TransponderMode(Off)"}},
      {"transponder on standby", {"TransponderMode(Standby)"}},
      {"transponder on standby mode", {"TransponderMode(Standby)"}},
      {"transponder on mode", {"TransponderMode(On)"}},
      {"transponder mode c", {}},
      {"transponder alt", {}},
      {"put the transponder on", {}},
      {"transponder", {}},
  });
}
