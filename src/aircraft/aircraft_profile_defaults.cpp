// The built-in default bindings: the simulator's own datarefs and commands for every control
// that the aircraft control layer binds through a profile.
#include <cstdint>

#include "aircraft/aircraft_profile.h"
#include "xplm/XPLMUtilities.h"

namespace {

using Adjustment = ScalarControlProfile::Adjustment;

// A switch whose on and off actions are the same toggle command.
OnOffProfile toggle(const char* status, const char* command) {
  // Both lists hold the one command, so switching on and switching off send the same toggle
  // command.
  return OnOffProfile(status, {command}, {command});
}

// A knob with one pair of commands.
ScalarControlProfile knob(const char* value, int valueStep, const char* up, const char* down,
                          int step) {
  // A single Adjustment pairs the up and down commands with `step`, while `valueStep` goes to the
  // profile itself; every plain knob below is built this way.
  return ScalarControlProfile(value, valueStep, {Adjustment(up, down, step)});
}

// A radio with coarse and fine knobs; `name` is e.g. "com1" and `suffix` "_833".
ScalarControlProfile radio(const std::string& dataref, int valueStep, const std::string& side,
                           const std::string& name, const std::string& suffix, int fineStep) {
  // For example, side "actv" and name "com1" give "sim/radios/actv_com1", so with suffix "_833"
  // the coarse up command becomes "sim/radios/actv_com1_coarse_up_833".
  const std::string prefix = "sim/radios/" + side + "_" + name;
  // The coarse pair moves 1000000 Hz and comes first, then the fine pair with `fineStep`, keeping
  // the largest step first; `dataref` is appended to the radios actuators path.
  return ScalarControlProfile(
      "sim/cockpit2/radios/actuators/" + dataref, valueStep,
      {Adjustment(prefix + "_coarse_up" + suffix, prefix + "_coarse_down" + suffix, 1000000),
       Adjustment(prefix + "_fine_up" + suffix, prefix + "_fine_down" + suffix, fineStep)});
}

// An ADF with its hundreds, tens and ones knobs (frequencies in Hz).
ScalarControlProfile adf(const std::string& dataref, const std::string& side,
                         const std::string& name) {
  // For example, side "stby" and name "adf2" give "sim/radios/stby_adf2", from which all three
  // knob command pairs are spelled.
  const std::string prefix = "sim/radios/" + side + "_" + name;
  // The value step is 1000 Hz and the three adjustments move 100000, 10000 and 1000 Hz, largest
  // first, so each knob changes a single digit.
  return ScalarControlProfile("sim/cockpit2/radios/actuators/" + dataref, 1000,
                              {Adjustment(prefix + "_hundreds_thous_up",
                                          prefix + "_hundreds_thous_down", 100000),
                               Adjustment(prefix + "_tens_up", prefix + "_tens_down", 10000),
                               Adjustment(prefix + "_ones_up", prefix + "_ones_down", 1000)});
}

// Only the first output of XPLMGetVersions, the simulator version, is asked for; it arrives as one
// number such as 11500.
int simulatorVersion() {
  int version = 0;
  XPLMGetVersions(&version, nullptr, nullptr);
  return version;
}

}  // namespace

// Integer division drops the minor part: 11500 / 1000 gives 11, and 10510 gives 10.
int getXPMajorVersion() { return simulatorVersion() / 1000; }

// Unlike the other defaults, this binding depends on the host, so its step is fixed once, when the
// static below is built.
ScalarControlProfile makeApAirspeedKnotsDefault() {
  // X-Plane 10 counts 10 knots per click of the airspeed command.
  const auto version = static_cast<std::uint32_t>(simulatorVersion());
  // The unsigned subtraction folds both range checks into one: 10500 gives 500 and a step of 10,
  // 11500 gives 1500 and a step of 1, and 9700 wraps around to a very large value, which also
  // gives 1.
  const int step = version - 10000u < 1000u ? 10 : 1;
  return knob("sim/cockpit2/autopilot/airspeed_dial_kts", 1, "sim/autopilot/airspeed_up",
              "sim/autopilot/airspeed_down", step);
}

using AP = AircraftProfile;

// On/off controls.
const OnOffProfile AP::landing_light_default("sim/cockpit2/switches/landing_lights_on",
    {"sim/lights/landing_lights_on"}, {"sim/lights/landing_lights_off"});
// Each light below has separate on and off commands and a cockpit2 switch dataref for its state.
const OnOffProfile AP::taxi_light_default("sim/cockpit2/switches/taxi_light_on",
    {"sim/lights/taxi_lights_on"}, {"sim/lights/taxi_lights_off"});
const OnOffProfile AP::strobe_light_default("sim/cockpit2/switches/strobe_lights_on",
    {"sim/lights/strobe_lights_on"}, {"sim/lights/strobe_lights_off"});
const OnOffProfile AP::beacon_light_default("sim/cockpit2/switches/beacon_on",
    {"sim/lights/beacon_lights_on"}, {"sim/lights/beacon_lights_off"});
const OnOffProfile AP::nav_light_default("sim/cockpit2/switches/navigation_lights_on",
    {"sim/lights/nav_lights_on"}, {"sim/lights/nav_lights_off"});
const OnOffProfile AP::smoking_light_default =
    toggle("sim/cockpit2/annunciators/no_smoking", "sim/systems/no_smoking_toggle");
const OnOffProfile AP::seatbelt_light_default =
    toggle("sim/cockpit2/annunciators/fasten_seatbelt", "sim/systems/seatbelt_sign_toggle");
// Both heaters are switched together, two commands per list, but the state is read only from the
// pilot-side dataref.
const OnOffProfile AP::pitot_heat_default("sim/cockpit2/ice/ice_pitot_heat_on_pilot",
    {"sim/ice/pitot_heat0_on", "sim/ice/pitot_heat1_on"},
    {"sim/ice/pitot_heat0_off", "sim/ice/pitot_heat1_off"});
const OnOffProfile AP::prop_heat_default("sim/cockpit2/ice/ice_prop_heat_on",
    {"sim/ice/prop_heat_on"}, {"sim/ice/prop_heat_off"});
// The state comes from element [0] of the carb heat ratio array, which is the first engine's
// entry.
const OnOffProfile AP::carb_heat_default("sim/cockpit2/engine/actuators/carb_heat_ratio[0]",
    {"sim/engines/carb_heat_on"}, {"sim/engines/carb_heat_off"});
const OnOffProfile AP::prop_sync_default("sim/cockpit2/switches/prop_sync_on",
    {"sim/systems/prop_sync_on"}, {"sim/systems/prop_sync_off"});
const OnOffProfile AP::yaw_damper_default("sim/cockpit2/switches/yaw_damper_on",
    {"sim/systems/yaw_damper_on"}, {"sim/systems/yaw_damper_off"});
const OnOffProfile AP::apu_generator_default("sim/cockpit2/electrical/APU_generator_on",
    {"sim/electrical/APU_generator_on"}, {"sim/electrical/APU_generator_off"});
// The state comes from the older sim/cockpit battery dataref, while the commands switch both
// batteries.
const OnOffProfile AP::battery_switch_default("sim/cockpit/electrical/battery_on",
    {"sim/electrical/battery_1_on", "sim/electrical/battery_2_on"},
    {"sim/electrical/battery_1_off", "sim/electrical/battery_2_off"});
// The two single-battery bindings read indices [0] and [1] of the cockpit2 battery array, each
// with its own commands.
const OnOffProfile AP::battery1_switch_default("sim/cockpit2/electrical/battery_on[0]",
    {"sim/electrical/battery_1_on"}, {"sim/electrical/battery_1_off"});
const OnOffProfile AP::battery2_switch_default("sim/cockpit2/electrical/battery_on[1]",
    {"sim/electrical/battery_2_on"}, {"sim/electrical/battery_2_off"});
const OnOffProfile AP::avionics_switch_default("sim/cockpit2/switches/avionics_power_on",
    {"sim/systems/avionics_on"}, {"sim/systems/avionics_off"});
// The generator binding reads and commands only generator 1.
const OnOffProfile AP::generator_switch_default("sim/cockpit2/electrical/generator_on[0]",
    {"sim/electrical/generator_1_on"}, {"sim/electrical/generator_1_off"});
// The master switch shares its state dataref with generator_switch_default; both of its lists end
// with generators_toggle, so switching either way also sends a generator toggle after the battery
// commands.
const OnOffProfile AP::master_switch_default("sim/cockpit2/electrical/generator_on[0]",
    {"sim/electrical/battery_1_on", "sim/electrical/battery_2_on",
     "sim/electrical/generators_toggle"},
    {"sim/electrical/battery_1_off", "sim/electrical/battery_2_off",
     "sim/electrical/generators_toggle"});
// The state is the first fuel pump's entry, while the commands address the fuel pumps as a group.
const OnOffProfile AP::fuel_pump_switch_default("sim/cockpit2/engine/actuators/fuel_pump_on[0]",
    {"sim/fuel/fuel_pumps_on"}, {"sim/fuel/fuel_pumps_off"});
// The brake and the parking brake read the same parking_brake_ratio; only their toggle commands
// differ, regular versus max.
const OnOffProfile AP::brake_default = toggle("sim/cockpit2/controls/parking_brake_ratio",
                                              "sim/flight_controls/brakes_toggle_regular");
const OnOffProfile AP::parking_brake_default = toggle(
    "sim/cockpit2/controls/parking_brake_ratio", "sim/flight_controls/brakes_toggle_max");
// Switching the autopilot off sends flight_dir_on_only, which leaves the flight director on rather
// than off.
const OnOffProfile AP::autopilot_default("sim/cockpit2/autopilot/servos_on",
    {"sim/autopilot/servos_and_flight_dir_on"}, {"sim/autopilot/flight_dir_on_only"});
// Switching the flight director off sends servos_and_flight_dir_off, which also stops the
// autopilot servos.
const OnOffProfile AP::flight_director_default("sim/cockpit2/autopilot/flight_director_mode",
    {"sim/autopilot/flight_dir_on_only"}, {"sim/autopilot/servos_and_flight_dir_off"});
const OnOffProfile AP::autothrottle_default("sim/cockpit2/autopilot/autothrottle_enabled",
    {"sim/autopilot/autothrottle_on"}, {"sim/autopilot/autothrottle_off"});
const OnOffProfile AP::ap_altitude_hold_default =
    toggle("sim/cockpit2/autopilot/altitude_hold_status", "sim/autopilot/altitude_hold");
// Speed hold and level change are identical bindings: the same speed_status dataref and the same
// level_change command.
const OnOffProfile AP::ap_speed_hold_default =
    toggle("sim/cockpit2/autopilot/speed_status", "sim/autopilot/level_change");
const OnOffProfile AP::ap_level_change_default =
    toggle("sim/cockpit2/autopilot/speed_status", "sim/autopilot/level_change");
const OnOffProfile AP::ap_vert_speed_hold_default =
    toggle("sim/cockpit2/autopilot/vvi_status", "sim/autopilot/vertical_speed");
// Pitch hold can be switched off but not on.
const OnOffProfile AP::ap_pitch_hold_default("sim/cockpit2/autopilot/pitch_status", {},
    {"sim/cockpit2/autopilot/pitch_status=0"});
const OnOffProfile AP::ap_heading_hold_default =
    toggle("sim/cockpit2/autopilot/heading_status", "sim/autopilot/heading");
const OnOffProfile AP::ap_approach_default =
    toggle("sim/cockpit2/autopilot/approach_status", "sim/autopilot/approach");
const OnOffProfile AP::ap_vnav_default =
    toggle("sim/cockpit2/autopilot/vnav_status", "sim/autopilot/vnav");
// HNAV and VOR/LOC are identical bindings on hnav_armed and the NAV command.
const OnOffProfile AP::ap_hnav_default =
    toggle("sim/cockpit2/autopilot/hnav_armed", "sim/autopilot/NAV");
const OnOffProfile AP::ap_vorloc_default =
    toggle("sim/cockpit2/autopilot/hnav_armed", "sim/autopilot/NAV");
// A default-constructed profile with no dataref and no commands.
const OnOffProfile AP::ap_speed_intervention_default{};
// The reverser state is read from an annunciator dataref under sim/cockpit/warnings rather than
// from an actuator.
const OnOffProfile AP::thrust_reverser_default = toggle(
    "sim/cockpit/warnings/annunciators/reverse", "sim/engines/thrust_reverse_toggle");
// Pausing uses the simulator's own pause toggle and its time/paused dataref.
const OnOffProfile AP::sim_pause_default =
    toggle("sim/time/paused", "sim/operation/pause_toggle");
// Each audio panel selection toggles with a monitor command; DME and marker, further down, read
// "enabled" datarefs instead of "selection" ones.
const OnOffProfile AP::audio_com1_default = toggle(
    "sim/cockpit2/radios/actuators/audio_selection_com1", "sim/audio_panel/monitor_audio_com1");
const OnOffProfile AP::audio_com2_default = toggle(
    "sim/cockpit2/radios/actuators/audio_selection_com2", "sim/audio_panel/monitor_audio_com2");
const OnOffProfile AP::audio_nav1_default = toggle(
    "sim/cockpit2/radios/actuators/audio_selection_nav1", "sim/audio_panel/monitor_audio_nav1");
const OnOffProfile AP::audio_nav2_default = toggle(
    "sim/cockpit2/radios/actuators/audio_selection_nav2", "sim/audio_panel/monitor_audio_nav2");
const OnOffProfile AP::audio_adf1_default = toggle(
    "sim/cockpit2/radios/actuators/audio_selection_adf1", "sim/audio_panel/monitor_audio_adf1");
const OnOffProfile AP::audio_adf2_default = toggle(
    "sim/cockpit2/radios/actuators/audio_selection_adf2", "sim/audio_panel/monitor_audio_adf2");
const OnOffProfile AP::audio_dme_default = toggle(
    "sim/cockpit2/radios/actuators/audio_dme_enabled", "sim/audio_panel/monitor_audio_dme");
// The marker command is spelled "mkr", unlike its "marker" dataref.
const OnOffProfile AP::audio_marker_default = toggle(
    "sim/cockpit2/radios/actuators/audio_marker_enabled", "sim/audio_panel/monitor_audio_mkr");
// This switch chooses between the knots and the Mach autopilot speed bindings further down.
const OnOffProfile AP::airspeed_is_mach_default =
    toggle("sim/cockpit2/autopilot/airspeed_is_mach", "sim/autopilot/knots_mach_toggle");

// Knobs, largest step first; steps in the control's units (feet, Hz, Mach and inHg x 100).
const ScalarControlProfile AP::ap_heading_default =
    knob("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot", 1, "sim/autopilot/heading_up",
         "sim/autopilot/heading_down", 1);
// One click moves 10 in the altitude dial's units, feet.
const ScalarControlProfile AP::ap_altitude_default =
    knob("sim/cockpit2/autopilot/altitude_dial_ft", 1, "sim/autopilot/altitude_up",
         "sim/autopilot/altitude_down", 10);
// Built by a function call during static initialization rather than by knob() directly.
const ScalarControlProfile AP::ap_airspeed_knots_default = makeApAirspeedKnotsDefault();
// Value step 100 with click step 1 fits the Mach x 100 units above, so one click is 0.01 Mach; it
// uses the same airspeed commands as the knots binding.
const ScalarControlProfile AP::ap_airspeed_mach_default =
    knob("sim/cockpit2/autopilot/airspeed_dial_kts_mach", 100, "sim/autopilot/airspeed_up",
         "sim/autopilot/airspeed_down", 1);
// One click changes the vertical speed dial by 100 feet per minute.
const ScalarControlProfile AP::ap_vspeed_default =
    knob("sim/cockpit2/autopilot/vvi_dial_fpm", 1, "sim/autopilot/vertical_speed_up",
         "sim/autopilot/vertical_speed_down", 100);
// The decision height bug moves 100 feet per click on the pilot-side radio altimeter.
const ScalarControlProfile AP::decision_height_default =
    knob("sim/cockpit2/gauges/actuators/radio_altimeter_bug_ft_pilot", 1,
         "sim/instruments/dh_ref_up", "sim/instruments/dh_ref_down", 100);
// The three course selectors each move 1 degree per click on their pilot-side magnetic datarefs.
const ScalarControlProfile AP::obs1_default =
    knob("sim/cockpit2/radios/actuators/nav1_obs_deg_mag_pilot", 1, "sim/radios/obs1_up",
         "sim/radios/obs1_down", 1);
const ScalarControlProfile AP::obs2_default =
    knob("sim/cockpit2/radios/actuators/nav2_obs_deg_mag_pilot", 1, "sim/radios/obs2_up",
         "sim/radios/obs2_down", 1);
const ScalarControlProfile AP::obs_hsi_default =
    knob("sim/cockpit2/radios/actuators/hsi_obs_deg_mag_pilot", 1, "sim/radios/obs_HSI_up",
         "sim/radios/obs_HSI_down", 1);
// Value step 100 and click step 1 give 0.01 inHg per click, matching the inHg x 100 units above.
const ScalarControlProfile AP::altimeter_default =
    knob("sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot", 100,
         "sim/instruments/barometer_up", "sim/instruments/barometer_down", 1);
// The cabin altitude moves 1 foot per click.
const ScalarControlProfile AP::cabin_altitude_default =
    knob("sim/cockpit2/pressurization/actuators/cabin_altitude_ft", 1,
         "sim/pressurization/cabin_alt_up", "sim/pressurization/cabin_alt_down", 1);
// COM radios use the 8.33 kHz datarefs and commands: value step 1000 Hz, fine 5000 Hz, coarse 1
// MHz. For example, com1 active reads "sim/cockpit2/radios/actuators/com1_frequency_hz_833" and
// fine-tunes with "sim/radios/actv_com1_fine_up_833".
const ScalarControlProfile AP::radio_com1_active_default =
    radio("com1_frequency_hz_833", 1000, "actv", "com1", "_833", 5000);
const ScalarControlProfile AP::radio_com1_standby_default =
    radio("com1_standby_frequency_hz_833", 1000, "stby", "com1", "_833", 5000);
const ScalarControlProfile AP::radio_com2_active_default =
    radio("com2_frequency_hz_833", 1000, "actv", "com2", "_833", 5000);
const ScalarControlProfile AP::radio_com2_standby_default =
    radio("com2_standby_frequency_hz_833", 1000, "stby", "com2", "_833", 5000);
// NAV radios have no suffix: value step 10000 Hz, fine 25000 Hz, coarse 1 MHz.
const ScalarControlProfile AP::radio_nav1_active_default =
    radio("nav1_frequency_hz", 10000, "actv", "nav1", "", 25000);
const ScalarControlProfile AP::radio_nav1_standby_default =
    radio("nav1_standby_frequency_hz", 10000, "stby", "nav1", "", 25000);
const ScalarControlProfile AP::radio_nav2_active_default =
    radio("nav2_frequency_hz", 10000, "actv", "nav2", "", 25000);
const ScalarControlProfile AP::radio_nav2_standby_default =
    radio("nav2_standby_frequency_hz", 10000, "stby", "nav2", "", 25000);
// ADF active and standby share the same knob layout and differ only in their dataref and command
// prefix.
const ScalarControlProfile AP::radio_adf1_active_default = adf("adf1_frequency_hz", "actv", "adf1");
const ScalarControlProfile AP::radio_adf1_standby_default =
    adf("adf1_standby_frequency_hz", "stby", "adf1");
const ScalarControlProfile AP::radio_adf2_active_default = adf("adf2_frequency_hz", "actv", "adf2");
const ScalarControlProfile AP::radio_adf2_standby_default =
    adf("adf2_standby_frequency_hz", "stby", "adf2");
// Throttle and mixture act on the all-engine ratio datarefs, with value step 100 and one command
// pair each.
const ScalarControlProfile AP::throttle_default =
    knob("sim/cockpit2/engine/actuators/throttle_ratio_all", 100, "sim/engines/throttle_up",
         "sim/engines/throttle_down", 1);
const ScalarControlProfile AP::mixture_default =
    knob("sim/cockpit2/engine/actuators/mixture_ratio_all", 100, "sim/engines/mixture_up",
         "sim/engines/mixture_down", 1);

// Autopilot sync actions.
const ActionProfile AP::sync_heading_default("sim/autopilot/heading_sync");
// Each sync action is a single simulator command.
const ActionProfile AP::sync_altitude_default("sim/autopilot/altitude_sync");
const ActionProfile AP::sync_pitch_default("sim/autopilot/pitch_sync");
const ActionProfile AP::sync_vspeed_default("sim/autopilot/vertical_speed_sync");
const ActionProfile AP::sync_airspeed_default("sim/autopilot/airspeed_sync");
