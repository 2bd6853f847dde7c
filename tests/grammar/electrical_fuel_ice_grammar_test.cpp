// Electrical switches, lights and signs, fuel tanks and pumps, ice-protection heaters
// and the cabin altitude: the commands and switch names each phrase gives.
#include <gtest/gtest.h>

#include "systems_grammar_support.h"

// The rule maps "the battery" and "all batteries" to BatteryAll, while only one and two are
// numbered batteries, so "battery three on" expects nothing. Generators are named only as a group,
// so "turn on generator one" is rejected. A bare switch name with no state, such as "battery one",
// gives no command, yet "select battery one" expects On: a leading "select" with no state word
// means on.
TEST(ElectricalPhrases, BatteriesGeneratorsAvionicsAndMaster) {
  // "connect" and "disconnect" apply to generators and the alternator, not to lights, so "connect
  // the landing lights" expects nothing.
  expectCommands(grammar().command_electrical, {
      {"turn on battery one", {"SimpleSwitch(Battery1->On)"}},
      {"battery two off", {"SimpleSwitch(Battery2->Off)"}},
      {"turn on the battery", {"SimpleSwitch(BatteryAll->On)"}},
      {"all batteries off", {"SimpleSwitch(BatteryAll->Off)"}},
      {"switch the battery one to on", {"SimpleSwitch(Battery1->On)"}},
      {"select battery one", {"SimpleSwitch(Battery1->On)"}},
      {"select battery one off", {"SimpleSwitch(Battery1->Off)"}},
      {"select master switch on", {"SimpleSwitch(MasterSwitch->On)"}},
      {"connect all generators", {"SimpleSwitch(GeneratorAll->On)"}},
      {"disconnect the alternator", {"SimpleSwitch(GeneratorAll->Off)"}},
      {"generators off", {"SimpleSwitch(GeneratorAll->Off)"}},
      {"avionics master switch on", {"SimpleSwitch(Avionics->On)"}},
      {"enable avionics", {"SimpleSwitch(Avionics->On)"}},
      {"master switch off", {"SimpleSwitch(MasterSwitch->Off)"}},
      {"flip the master switch off", {"SimpleSwitch(MasterSwitch->Off)"}},
      {"battery one", {}},
      {"battery three on", {}},
      {"turn on generator one", {}},
      {"connect the landing lights", {}},
  });
}

// These cases give switch enum values rather than command texts. Several spoken forms share one
// value, e.g. "anticollision lights" and "strobe lights" both give StrobeLights. A single word
// names nothing, as "landing", "seatbelt" and "strobe" show, except "beacon".
TEST(ElectricalPhrases, LightAndSignNames) {
  expectSwitches(grammar().switch_electrical, {
      {"landing lights", {simple_switch_t::LandingLights}},
      {"landing light", {simple_switch_t::LandingLights}},
      {"NAV lights", {simple_switch_t::NavLights}},
      {"navigation lights", {simple_switch_t::NavLights}},
      {"position light", {simple_switch_t::NavLights}},
      {"taxi lights", {simple_switch_t::TaxiLights}},
      {"strobe lights", {simple_switch_t::StrobeLights}},
      {"anticollision lights", {simple_switch_t::StrobeLights}},
      {"beacon", {simple_switch_t::BeaconLights}},
      {"rotating beacon lights", {simple_switch_t::BeaconLights}},
      {"fasten seatbelt sign", {simple_switch_t::SeatBeltSign}},
      {"seatbelt lights", {simple_switch_t::SeatBeltSign}},
      {"no smoking sign", {simple_switch_t::SmokingSign}},
      {"smoking sign", {simple_switch_t::SmokingSign}},
      // Words compare exactly.
      {"nav lights", {}},
      {"Landing lights", {}},
      {"landing", {}},
      {"seatbelt", {}},
      {"strobe", {}},
  });
}

// A tank phrase needs "tank" or "tanks", so "select left" and "select fuel left" expect nothing.
// "fuel tank left" works, but "select the fuel tank left" does not. Port and starboard stand for
// left and right, middle for center, both or all for All, and off or none for Off.
TEST(FuelPhrases, TankSelection) {
  expectCommands(grammar().command_fuel, {
      {"select left tank", {"FuelTank(Left)"}},
      {"left tank", {"FuelTank(Left)"}},
      {"the left tank", {"FuelTank(Left)"}},
      {"select the left fuel tank", {"FuelTank(Left)"}},
      {"left fuel tanks", {"FuelTank(Left)"}},
      {"fuel tank left", {"FuelTank(Left)"}},
      {"port tank", {"FuelTank(Left)"}},
      {"starboard tanks", {"FuelTank(Right)"}},
      {"middle tank", {"FuelTank(Center)"}},
      {"bring the center tank", {"FuelTank(Center)"}},
      {"select both tanks", {"FuelTank(All)"}},
      {"both tank", {"FuelTank(All)"}},
      {"all tanks", {"FuelTank(All)"}},
      {"set fuel tanks both", {"FuelTank(All)"}},
      {"fuel tanks all", {"FuelTank(All)"}},
      {"fuel tank off", {"FuelTank(Off)"}},
      {"off tank", {"FuelTank(Off)"}},
      {"select fuel tank none", {"FuelTank(Off)"}},
      {"select left", {}},
      {"select fuel left", {}},
      {"select the fuel tank left", {}},
  });
  // The fuel pump name is a single group switch: "fuel pump one" expects nothing, so no single
  // pump can be named, and "pumps" alone lacks the word "fuel".
  expectSwitches(grammar().switch_fuel, {
      {"fuel pumps", {simple_switch_t::FuelPumpAll}},
      {"fuel pump", {simple_switch_t::FuelPumpAll}},
      {"fuel switch", {simple_switch_t::FuelPumpAll}},
      {"fuel flip", {simple_switch_t::FuelPumpAll}},
      {"fuel pump one", {}},
      {"pumps", {}},
  });
}

// "pitot" alone names PitotHeat, but "carb" and "prop" alone name nothing. The heat word follows
// the device, so "heat pitot" and a doubled "pitot heat heat" are rejected, and "cabin heat" is no
// ice heater.
TEST(IcePhrases, HeaterNames) {
  expectSwitches(grammar().switch_ice, {
      {"pitot heat", {simple_switch_t::PitotHeat}},
      {"pitot", {simple_switch_t::PitotHeat}},
      {"pitot tube", {simple_switch_t::PitotHeat}},
      {"pitot tube heaters", {simple_switch_t::PitotHeat}},
      {"carb heat", {simple_switch_t::CarbHeat}},
      {"carburetor heaters", {simple_switch_t::CarbHeat}},
      {"prop heat", {simple_switch_t::PropHeat}},
      {"propeller heaters", {simple_switch_t::PropHeat}},
      {"carb", {}},
      {"prop", {}},
      {"pitot heat heat", {}},
      {"cabin heat", {}},
      {"heat pitot", {}},
  });
}

// Feet are read from spoken numbers: "eight thousand five hundred" and "eighty five hundred" both
// give 8500, and "one two thousand" gives 12000. The number must carry "hundred" or "thousand", so
// "five" and "zero" alone are rejected. "to", "the", "turn" and a missing "altitude" or "pressure"
// all make the phrase fail.
TEST(CabinAltitudePhrases, AltitudeInFeet) {
  expectCommands(grammar().command_systems, {
      {"set cabin altitude eight thousand", {"CabinAltitude(8000)"}},
      {"set cabin pressure five thousand", {"CabinAltitude(5000)"}},
      {"cabin pressure eight thousand five hundred feet", {"CabinAltitude(8500)"}},
      {"select cabin altitude five hundred", {"CabinAltitude(500)"}},
      {"cabin altitude twelve thousand", {"CabinAltitude(12000)"}},
      {"cabin altitude one two thousand", {"CabinAltitude(12000)"}},
      {"cabin altitude eighty five hundred", {"CabinAltitude(8500)"}},
      {"set cabin altitude ninety nine thousand nine hundred", {"CabinAltitude(99900)"}},
      // No number, no command: a clipped phrase never sets 0.
      {"cabin altitude", {}},
      {"cabin altitude feet", {}},
      {"cabin altitude five", {}},
      {"cabin altitude zero", {}},
      {"set cabin altitude to eight thousand", {}},
      {"set the cabin altitude eight thousand", {}},
      {"turn cabin altitude eight thousand", {}},
      {"cabin eight thousand", {}},
  });
}
