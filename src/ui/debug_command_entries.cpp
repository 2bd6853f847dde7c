/*
 * Builds the flat list of debug buttons, each with its own command object, grouped by section.
 * EntryList collects SectionEntry values in call order. button constructs a command of the given
 * type from the remaining arguments and pairs it with its label. heading, separator and rowBreak
 * add entries with no command, told apart only by their label. debugCommandEntries runs the add
 * functions in a fixed order, and within each function the calls appear in the order the entries
 * are listed.
 */
#include "ui/debug_command_entries.h"

#include <utility>

#include "commands/apu_commands.h"
#include "commands/audio_panel_commands.h"
#include "commands/autopilot_commands.h"
#include "commands/brake_commands.h"
#include "commands/engine_commands.h"
#include "commands/flaps_commands.h"
#include "commands/gear_commands.h"
#include "commands/radio_commands.h"
#include "commands/spoiler_commands.h"
#include "commands/switch_commands.h"
#include "commands/thrust_reverser_commands.h"
#include "commands/transponder_commands.h"

namespace {

class EntryList {
 public:
  // C must be constructible from Args. The command is built here, once, and owned by its entry, so
  // each button keeps its own command object.
  template <class C, class... Args>
  void button(std::string label, Args&&... args) {
    entries.push_back({std::move(label), std::make_unique<C const>(std::forward<Args>(args)...)});
  }
  void heading(std::string label) { entries.push_back({std::move(label), nullptr}); }
  void separator() { entries.push_back({"-", nullptr}); }
  void rowBreak() { entries.push_back({"", nullptr}); }

  std::vector<SectionEntry> entries;
};

// fraction(1, 3) yields {1, 3, 0, true} and percentage(40) yields {0, 0, 40, false}; the last
// field is true only for a fraction.
FractionOrPercentage fraction(int numerator, int denominator) { return {numerator, denominator, 0, true}; }
FractionOrPercentage percentage(int percent) { return {0, 0, percent, false}; }

void addFlapsGearSpoilers(EntryList& list) {
  list.heading("Flaps");
  // Flaps take two rows. The first holds relative up, full up and notches 0 to 4. After the row
  // break come relative down, full down, five degree settings and four fraction or percentage
  // settings.
  list.button<SetFlapsRelativeCommand>("Rel  up", up_down_t::Up);
  list.button<SetFlapsAbsoluteCommand>("Full up", 0);
  // Five notch buttons, 0 through 4, each labelled with its number.
  for (int notch = 0; notch <= 4; ++notch)
    list.button<SetFlapsAbsoluteCommand>("Notch " + std::to_string(notch), notch);
  list.rowBreak();
  list.button<SetFlapsRelativeCommand>("Rel  down", up_down_t::Down);
  list.button<SetFlapsAbsoluteCommand>("Full down", -1);
  // Each pair gives a label and the degrees passed on; the labels pad single digits with a leading
  // blank.
  for (auto const& [label, degrees] : {std::pair{" 0 deg", 0}, {" 5 deg", 5}, {"15 deg", 15}, {"25 deg", 25}, {"60 deg", 60}})
    list.button<SetFlapsDegreeCommand>(label, degrees);
  list.button<SetFlapsFractionCommand>("1/3", fraction(1, 3));
  list.button<SetFlapsFractionCommand>("5/6", fraction(5, 6));
  list.button<SetFlapsFractionCommand>("40%", percentage(40));
  list.button<SetFlapsFractionCommand>("83%", percentage(83));

  list.heading("Landing Gear / Brakes");
  list.button<SetGearCommand>("Up  ", up_down_t::Up);
  list.button<SetGearCommand>("Down", up_down_t::Down);
  list.button<SetBrakesCommand>("Brakes off", on_off_t::Off);
  list.button<SetBrakesCommand>("Brakes on", on_off_t::On);
  list.button<SetParkingBrakeCommand>("ParkBrake off", on_off_t::Off);
  list.button<SetParkingBrakeCommand>("ParkBrake on", on_off_t::On);

  list.heading("Spoilers");
  list.button<SetSpoilersCommand>("Up  ", up_down_armed_t::Up);
  list.button<SetSpoilersCommand>("Down", up_down_armed_t::Down);
  list.button<SetSpoilersCommand>("Arm ", up_down_armed_t::Armed);
}

void addRadios(EntryList& list) {
  list.separator();
  list.heading("Radio: flip freq");
  // One flip button for each of the six radios, labelled with the radio's name.
  for (auto const& [label, radio] : {std::pair{"COM1", radio_t::COM1}, {"COM2", radio_t::COM2}, {"NAV1", radio_t::NAV1},
                                     {"NAV2", radio_t::NAV2}, {"ADF1", radio_t::ADF1}, {"ADF2", radio_t::ADF2}})
    list.button<SwitchRadioCommand>(label, radio);

  // The heading and the four tune buttons repeat, once for the active window and once for the
  // standby one, with the same frequencies. Frequencies are written in hertz, so 121.525 is passed
  // as 121525000.
  for (auto const& [heading, window] : {std::pair{"Active", active_standby_default_t::Active},
                                        {"Standby", active_standby_default_t::Standby}}) {
    list.heading(heading);
    list.rowBreak();
    list.button<TuneRadioCommand>("COM1 121.525", radio_t::COM1, window, 121525000);
    list.button<TuneRadioCommand>("COM1 128.675", radio_t::COM1, window, 128675000);
    list.button<TuneRadioCommand>("COM1 129.090", radio_t::COM1, window, 129090000);
    list.button<TuneRadioCommand>("NAV2 109.65 ", radio_t::NAV2, window, 109650000);
  }
  list.rowBreak();
  // ADF values are given in kilohertz and multiplied to hertz, so 234 becomes 234000. Each of
  // these buttons tunes the active window of ADF1.
  for (int const khz : {234, 765, 555, 1321})
    list.button<TuneRadioCommand>("ADF1 " + std::to_string(khz), radio_t::ADF1, active_standby_default_t::Active,
                                  khz * 1000);

  list.heading("Altimeter");
  // The inch values are hundredths, as the unit InchesHgHundredths names, so 2984 stands for
  // 29.84. The hectopascal values are passed with the Hectopascal unit.
  list.button<SetAltimeterCommand>("2984 inHg", 2984, pressure_unit_t::InchesHgHundredths);
  list.button<SetAltimeterCommand>("3014 inHg", 3014, pressure_unit_t::InchesHgHundredths);
  list.button<SetAltimeterCommand>("1005 hPa", 1005, pressure_unit_t::Hectopascal);
  list.button<SetAltimeterCommand>("1027 hPa", 1027, pressure_unit_t::Hectopascal);

  list.heading("Transponder");
  for (auto const& [label, mode] : {std::pair{"Off", transponder_mode_type::Off}, {"On", transponder_mode_type::On},
                                    {"Standby", transponder_mode_type::Standby}, {"ALT", transponder_mode_type::Alt},
                                    {"Test", transponder_mode_type::Test}})
    list.button<TransponderModeCommand>(label, mode);
  // Three squawk codes, each button labelled with its own code.
  for (int const code : {1234, 2234, 6543}) list.button<SetTransponderCommand>(std::to_string(code), code);
}

void addAutopilot(EntryList& list) {
  list.separator();
  list.heading("Autopilot");
  list.button<AutopilotCommand>("AP off", on_off_t::Off);
  list.button<AutopilotCommand>("AP on ", on_off_t::On);
  list.button<AutothrottleCommand>("AT off", on_off_t::Off);
  list.button<AutothrottleCommand>("AT on ", on_off_t::On);
  list.button<FlightDirectorCommand>("FD off", on_off_t::Off);
  list.button<FlightDirectorCommand>("FD on ", on_off_t::On);

  list.heading("Autopilot modes");
  using Mode = std::pair<char const*, ap_mode_t>;
  // The first group of six modes and the second group of four each get an off row and then an on
  // row, separated by row breaks.
  std::initializer_list<Mode> const first = {{"APCH", ap_mode_t::APCH}, {"LNAV", ap_mode_t::LNAV},
                                             {"HSEL", ap_mode_t::HSEL}, {"VNAV", ap_mode_t::VNAV},
                                             {"SPD ", ap_mode_t::SPD_HOLD}, {"SPD_INTV", ap_mode_t::SPD_INTV}};
  std::initializer_list<Mode> const second = {{"FLCH", ap_mode_t::FLCH}, {"AHLD", ap_mode_t::AHLD},
                                              {"VSHLD", ap_mode_t::VSHLD}, {"PTCH", ap_mode_t::PITCH_HOLD}};
  for (auto const& [name, mode] : first) list.button<SetAPModeCommand>(std::string(name) + " off", mode, on_off_t::Off);
  list.rowBreak();
  for (auto const& [name, mode] : first) {
    // "SPD  on" alone has no blank at the end.
    std::string const label = mode == ap_mode_t::SPD_HOLD ? "SPD  on" : std::string(name) + " on ";
    list.button<SetAPModeCommand>(label, mode, on_off_t::On);
  }
  list.rowBreak();
  for (auto const& [name, mode] : second) list.button<SetAPModeCommand>(std::string(name) + " off", mode, on_off_t::Off);
  list.rowBreak();
  for (auto const& [name, mode] : second) list.button<SetAPModeCommand>(std::string(name) + " on ", mode, on_off_t::On);

  list.heading("Course");
  list.button<SetCourseCommand>("NAV1 050", course_t::NAV1, 50);
  list.button<SetCourseCommand>("NAV1 123", course_t::NAV1, 123);
  list.button<SetCourseCommand>("NAV1 245", course_t::NAV1, 245);
  list.button<SetCourseCommand>("NAV2 050", course_t::NAV2, 50);
  list.button<SetCourseCommand>("HSI 030", course_t::HSI, 30);
  list.button<SetCourseCommand>("HSI 145", course_t::HSI, 145);

  list.heading("Heading");
  for (int const degrees : {12, 57, 157, 345}) list.button<SetHeadingCommand>(std::to_string(degrees), degrees);
  list.button<SyncCommand>("SYNC", sync_type::HEADING);

  list.heading("Altitude");
  for (int const feet : {6300, 7000, 12500}) list.button<SetAltitudeCommand>(std::to_string(feet), feet, false);
  // Only the 32000 button passes true as the last argument.
  list.button<SetAltitudeCommand>("32000", 32000, true);
  list.button<SyncCommand>("SYNC", sync_type::ALTITUDE);

  list.heading("Speed");
  for (int const knots : {115, 141, 205})
    list.button<SetSpeedCommand>(std::to_string(knots) + " kts", knots, speed_type_t::Knots);
  // Mach numbers are passed in hundredths, so 43 is the label's M 0.43.
  list.button<SetSpeedCommand>("M 0.43", 43, speed_type_t::Mach);
  list.button<SetSpeedCommand>("M 0.15", 15, speed_type_t::Mach);
  list.button<SyncCommand>("SYNC", sync_type::SPEED);

  list.heading("Vertical speed");
  // Vertical speeds are signed, and the two negative values come last.
  for (auto const& [label, fpm] : {std::pair{"+1200 fpm", 1200}, {"0 fpm", 0}, {"-700 fpm", -700}, {"-2000 fpm", -2000}})
    list.button<SetVSpeedCommand>(label, fpm);
  list.button<SyncCommand>("SYNC", sync_type::VSPEED);

  list.heading("Decision height");
  for (int const feet : {300, 1000, 2200}) list.button<SetDecisionHeightCommand>(std::to_string(feet) + "ft", feet);
}

using Switch = std::pair<char const*, simple_switch_t>;

// One row of "<name> off" buttons and one of the "on" labels given.
void addSwitchRows(EntryList& list, std::initializer_list<Switch> offs, std::initializer_list<char const*> ons) {
  // Off labels are built from each name. On labels are taken from ons, paired by position, so ons
  // needs at least as many entries as offs.
  for (auto const& [name, which] : offs) list.button<SimpleSwitchCommand>(std::string(name) + " off", which, on_off_t::Off);
  list.rowBreak();
  auto on = ons.begin();
  // on advances once per switch. The labels in ons keep their own spacing: "Landing on" and "Prop
  // heat on" have no trailing blank.
  for (auto const& [name, which] : offs) list.button<SimpleSwitchCommand>(*on++, which, on_off_t::On);
}

void addSwitches(EntryList& list) {
  list.separator();
  list.heading("Lights");
  addSwitchRows(list,
                {{"Taxi", simple_switch_t::TaxiLights}, {"Landing", simple_switch_t::LandingLights},
                 {"Seatbelt", simple_switch_t::SeatBeltSign}, {"Strobe", simple_switch_t::StrobeLights},
                 {"Smoking", simple_switch_t::SmokingSign}, {"Beacon", simple_switch_t::BeaconLights},
                 {"Nav", simple_switch_t::NavLights}},
                {"Taxi on ", "Landing on", "Seatbelt on ", "Strobe on ", "Smoking on ", "Beacon on ", "Nav on "});
  list.heading("Accessory");
  addSwitchRows(list,
                {{"Pitot heat", simple_switch_t::PitotHeat}, {"Prop heat", simple_switch_t::PropHeat},
                 {"Yaw D", simple_switch_t::YawDamper}, {"Prop S", simple_switch_t::PropSync}},
                {"Pitot heat on ", "Prop heat on", "Yaw D on", "Prop S on"});
  list.heading("Electrical");
  addSwitchRows(list,
                {{"Master", simple_switch_t::MasterSwitch}, {"BattAll", simple_switch_t::BatteryAll},
                 {"Batt1", simple_switch_t::Battery1}, {"Batt2", simple_switch_t::Battery2},
                 {"Avion.", simple_switch_t::Avionics}, {"Alt/gen", simple_switch_t::GeneratorAll},
                 {"FuelP", simple_switch_t::FuelPumpAll}},
                {"Master on ", "BattAll on ", "Batt1 on ", "Batt2 on ", "Avion. on ", "Alt/gen on ", "FuelP on "});
  list.heading("Audio");
  using Channel = std::pair<char const*, audio_t>;
  // Each of the three audio channels gets an off button and then an on button, with no row break
  // between the two loops.
  std::initializer_list<Channel> const channels = {{"COM1", audio_t::COM1}, {"COM2", audio_t::COM2}, {"MKR", audio_t::Marker}};
  for (auto const& [name, channel] : channels) list.button<AudioMonitorCommand>(std::string(name) + " off", channel, on_off_t::Off);
  for (auto const& [name, channel] : channels) list.button<AudioMonitorCommand>(std::string(name) + " on ", channel, on_off_t::On);
}

void addEngines(EntryList& list) {
  list.separator();
  list.heading("APU + Engine start/stop");
  list.button<APUStartCommand>("APU Off", on_off_t::Off);
  list.button<APUGenSwitchCommand>("APU Gen off", on_off_t::Off);
  // Engines are numbered from zero for the command and from one in the label, so engine 0 is "Stop
  // #1". Three engines get stop and start buttons.
  for (int engine = 0; engine < 3; ++engine)
    list.button<EngineStartCommand>("Stop #" + std::to_string(engine + 1), engine, on_off_t::Off);
  list.button<SetThrustReversers>("TR off", on_off_t::Off);
  list.rowBreak();
  list.button<APUStartCommand>("APU On ", on_off_t::On);
  list.button<APUGenSwitchCommand>("APU Gen on ", on_off_t::On);
  for (int engine = 0; engine < 3; ++engine)
    list.button<EngineStartCommand>("Start #" + std::to_string(engine + 1), engine, on_off_t::On);
  list.button<SetThrustReversers>("TR on", on_off_t::On);

  list.heading("Magnetos");
  // Two engines get a row each with the four magneto-pair states, and a row break ends each row.
  // The single-magneto buttons after the loop cover engine 0 only.
  for (int engine = 0; engine < 2; ++engine) {
    std::string const name = "#" + std::to_string(engine + 1) + " ";
    list.button<MagnetoPairCommand>(name + "Off", engine, magneto_pair_state::Off);
    list.button<MagnetoPairCommand>(name + "L", engine, magneto_pair_state::Left);
    list.button<MagnetoPairCommand>(name + "R", engine, magneto_pair_state::Right);
    list.button<MagnetoPairCommand>(name + "Both", engine, magneto_pair_state::Both);
    list.rowBreak();
  }
  list.button<MagnetoCommand>("#1L OFF", 0, left_right_type::Left, on_off_t::Off);
  list.button<MagnetoCommand>("#1L ON", 0, left_right_type::Left, on_off_t::On);
  list.button<MagnetoCommand>("#1R OFF", 0, left_right_type::Right, on_off_t::Off);
  list.button<MagnetoCommand>("#1R ON", 0, left_right_type::Right, on_off_t::On);

  list.heading("Mixture (all)");
  // Rich and Lean are 100 and 0 percent; 1/3 is the only fraction in the row.
  list.button<MixtureAllCommand>("Rich", percentage(100));
  list.button<MixtureAllCommand>("75%", percentage(75));
  list.button<MixtureAllCommand>("1/3", fraction(1, 3));
  list.button<MixtureAllCommand>("25%", percentage(25));
  list.button<MixtureAllCommand>("Lean", percentage(0));

  list.heading("Throttle");
  list.button<ThrottleAllCommand>("Full", percentage(100));
  list.button<ThrottleAllCommand>("75%", percentage(75));
  list.button<ThrottleAllCommand>("25%", percentage(25));
  // Half throttle is given as the fraction 1/2, while the other throttle buttons use percentages.
  list.button<ThrottleAllCommand>("1/2", fraction(1, 2));
  list.button<ThrottleAllCommand>("Idle", percentage(0));
}

}  // namespace

std::vector<SectionEntry> debugCommandEntries() {
  EntryList list;
  addFlapsGearSpoilers(list);
  addRadios(list);
  addAutopilot(list);
  addSwitches(list);
  addEngines(list);
  // entries is a member rather than a local, so the return needs an explicit move; the unique_ptr
  // commands cannot be copied.
  return std::move(list.entries);
}
