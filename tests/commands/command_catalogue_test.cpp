// The catalogue of command kinds: each kind's id and text form, whatever its fields.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "commands/apu_commands.h"
#include "commands/audio_panel_commands.h"
#include "commands/autopilot_commands.h"
#include "commands/brake_commands.h"
#include "commands/cabin_commands.h"
#include "commands/custom_command.h"
#include "commands/engine_commands.h"
#include "commands/flaps_commands.h"
#include "commands/fuel_commands.h"
#include "commands/gear_commands.h"
#include "commands/radio_commands.h"
#include "commands/spoiler_commands.h"
#include "commands/switch_commands.h"
#include "commands/thrust_reverser_commands.h"
#include "commands/transponder_commands.h"
#include "commands/view_commands.h"

namespace {

// One row of the catalogue: a command built through the shared base type, so rows of every kind
// fit in one vector, together with the id it must report and the exact string its to_string must
// return.
struct CatalogueEntry {
  std::shared_ptr<Command const> command;
  int id;
  std::string text;
};

// Builds a Kind from the given fields, passing them to its constructor in the order written, and
// moves the expected text into the row.
template <typename Kind, typename... Fields>
CatalogueEntry entry(int id, std::string text, Fields... fields) {
  return {std::make_shared<Kind const>(fields...), id, std::move(text)};
}

// The fourth field set to true selects the fraction form, which the table expects printed as a
// ratio such as "1/2".
FractionOrPercentage fraction(int numerator, int denominator) {
  return {numerator, denominator, 0, true};
}
// Zero numerator and denominator with the flag false select the percentage form, which prints with
// a percent sign, as in "30%".
FractionOrPercentage percent(int percentage) { return {0, 0, percentage, false}; }

TEST(CommandCatalogue, EveryKindReportsItsIdAndPrintsItsTextForm) {
  // This record outlives the table, so the CustomCommand built from it can still reach it and
  // prints the record's command path.
  auto record = std::make_shared<CustomCommandRecord>(
      CustomCommandRecord{"LANDING LIGHTS", "sim/lights/landing_lights_on"});
  // After the inner block ends, the only owner of "released" is gone, so this weak pointer is
  // expired; the command built from it prints "None".
  std::weak_ptr<CustomCommandRecord> gone;
  {
    auto released = std::make_shared<CustomCommandRecord>(CustomCommandRecord{"X", "sim/x"});
    gone = released;
  }

  // Several kinds appear more than once to pin down how their fields are printed. FlapsAbs prints
  // -1 as Down and 0 as Up. TuneRadio prints 118525000 as 118.525, 121500000 as 121.50 and 350000
  // as 350. SetAltitude with its flag true prints 5000 as FL050 and 35050 as FL350, dropping the
  // last two digits. Mach speeds print hundredths, so 5 becomes M0.05. An unnamed speed type,
  // value 3, prints empty parentheses. An altimeter of 1013 in hectopascals prints 2991 as its
  // second number.
  const std::vector<CatalogueEntry> table = {
      entry<SetFlapsRelativeCommand>(0, "FlapsRel(Up)", up_down_t::Up),
      entry<SetFlapsRelativeCommand>(0, "FlapsRel(Down)", up_down_t::Down),
      entry<SetFlapsAbsoluteCommand>(1, "FlapsAbs(Down)", -1),
      entry<SetFlapsAbsoluteCommand>(1, "FlapsAbs(Up)", 0),
      entry<SetFlapsAbsoluteCommand>(1, "FlapsAbs(2)", 2),
      entry<SetFlapsDegreeCommand>(2, "FlapsDeg(15)", 15),
      entry<SetFlapsFractionCommand>(3, "SetFlapsFraction(1/2)", fraction(1, 2)),
      entry<SetFlapsFractionCommand>(3, "SetFlapsFraction(30%)", percent(30)),
      entry<SetGearCommand>(4, "Gear(Down)", up_down_t::Down),
      entry<SetSpoilersCommand>(5, "Spoilers(Armed)", up_down_armed_t::Armed),
      entry<SetThrustReversers>(6, "ThrustReversers(On)", on_off_t::On),
      entry<SwitchRadioCommand>(7, "RadioSwitch(COM2)", radio_t::COM2),
      entry<TuneRadioCommand>(8, "TuneRadio(COM1->118.525,Standby)", radio_t::COM1,
                              active_standby_default_t::Standby, 118525000),
      entry<TuneRadioCommand>(8, "TuneRadio(COM2->121.50,Default)", radio_t::COM2,
                              active_standby_default_t::Default, 121500000),
      entry<TuneRadioCommand>(8, "TuneRadio(ADF1->350,Default)", radio_t::ADF1,
                              active_standby_default_t::Default, 350000),
      entry<TuneRadioCommand>(8, "TuneRadio(NAV2->110.30,Active)", radio_t::NAV2,
                              active_standby_default_t::Active, 110300000),
      entry<AutopilotCommand>(9, "Autopilot(On)", on_off_t::On),
      entry<SetAPModeCommand>(10, "SetAPMode(APCH,Off)", ap_mode_t::APCH, on_off_t::Off),
      entry<AutothrottleCommand>(11, "Autothrottle(Off)", on_off_t::Off),
      entry<FlightDirectorCommand>(12, "FlightDirector(On)", on_off_t::On),
      entry<TransponderModeCommand>(13, "TransponderMode(Alt)", transponder_mode_type::Alt),
      entry<SetTransponderCommand>(14, "SetTransponder(7700)", 7700),
      entry<SetTransponderCommand>(14, "SetTransponder(12)", 12),
      entry<SetCourseCommand>(15, "SetCourse(NAV1, 270)", course_t::NAV1, 270),
      entry<SetHeadingCommand>(16, "SetHeading(90)", 90),
      entry<SetAltitudeCommand>(17, "SetAltitude(FL050)", 5000, true),
      entry<SetAltitudeCommand>(17, "SetAltitude(5000)", 5000, false),
      entry<SetAltitudeCommand>(17, "SetAltitude(FL350)", 35050, true),
      entry<SetSpeedCommand>(18, "SetSpeed(250)", 250, speed_type_t::Knots),
      entry<SetSpeedCommand>(18, "SetSpeed(85%)", 85, speed_type_t::N1Percent),
      entry<SetSpeedCommand>(18, "SetSpeed(M0.78)", 78, speed_type_t::Mach),
      entry<SetSpeedCommand>(18, "SetSpeed(M0.05)", 5, speed_type_t::Mach),
      entry<SetSpeedCommand>(18, "SetSpeed(M1.00)", 100, speed_type_t::Mach),
      entry<SetSpeedCommand>(18, "SetSpeed()", 250, speed_type_t{3}),
      entry<SetVSpeedCommand>(19, "SetVSpeed(-500)", -500),
      entry<SimpleSwitchCommand>(20, "SimpleSwitch(landing lights->Off)",
                                 simple_switch_t::LandingLights, on_off_t::Off),
      entry<SetAltimeterCommand>(21, "SetAltimeter(1013,2991)", 1013, pressure_unit_t::Hectopascal),
      entry<SetAltimeterCommand>(21, "SetAltimeter(2992,2992)", 2992,
                                 pressure_unit_t::InchesHgHundredths),
      entry<SetDecisionHeightCommand>(22, "SetDH(200)", 200),
      entry<SetCabinAltitudeCommand>(23, "CabinAltitude(8000)", 8000),
      entry<EngineStartCommand>(24, "EngineStart(Start,0)", 0, on_off_t::On),
      entry<EngineStartCommand>(24, "EngineStart(Stop,0)", 0, on_off_t::Off),
      entry<FuelSourceCommand>(25, "FuelTank(Left)", fuel_source_type::Left),
      entry<MagnetoCommand>(26, "SetMag(1,Left,Off)", 1, left_right_type::Left, on_off_t::Off),
      entry<MagnetoPairCommand>(27, "SetMagPair(0,Both)", 0, magneto_pair_state::Both),
      entry<ThrottleAllCommand>(28, "SetThrottleAll(2/3)", fraction(2, 3)),
      entry<MixtureAllCommand>(29, "SetMixtureAll(100%)", percent(100)),
      entry<SetBrakesCommand>(30, "Brakes(On)", on_off_t::On),
      entry<SetParkingBrakeCommand>(31, "ParkingBrake(Off)", on_off_t::Off),
      entry<APUStartCommand>(32, "APUStart(On)", on_off_t::On),
      entry<APUGenSwitchCommand>(33, "APUGen(Off)", on_off_t::Off),
      entry<AudioMonitorCommand>(34, "AudioMonitor(Marker,On)", audio_t::Marker, on_off_t::On),
      entry<SyncCommand>(35, "Sync(ALTITUDE)", sync_type::ALTITUDE),
      entry<ViewCommand>(36, "View(Left135)", view_type::Left135),
      entry<CustomCommand>(37, "CustomCommand(sim/lights/landing_lights_on)",
                           std::weak_ptr<CustomCommandRecord>(record)),
      entry<CustomCommand>(37, "CustomCommand(None)", gone),
  };

  // A set is used so that the rows sharing one id count once; only the number of distinct ids is
  // checked below.
  std::set<int> ids;
  for (const CatalogueEntry& row : table) {
    // Tags every failure inside this iteration with the expected text, so a failing row can be
    // found in the output.
    SCOPED_TRACE(row.text);
    EXPECT_EQ(row.command->getCommand(), row.id);
    EXPECT_EQ(row.command->to_string(), row.text);
    // The id is read again from the command, not from the row, so the set reflects what the
    // commands themselves report.
    ids.insert(row.command->getCommand());
  }
  // Every id from 0 to 37 is taken; the table above holds each kind under its own id.
  EXPECT_EQ(ids.size(), 38u);
  // With 38 distinct integers, a smallest of 0 and a largest of 37 leave no room for a gap or for
  // an id outside that range.
  EXPECT_EQ(*ids.begin(), 0);
  EXPECT_EQ(*ids.rbegin(), 37);
}

}  // namespace
