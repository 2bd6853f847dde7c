// The profile keys that the aircraft control layer asks for, each with its built-in default.
#pragma once
#include <vector>

#include "aircraft/aircraft_profile.h"

// Pairs a profile key with the address of its static default. The pointer refers to a static
// member of AircraftProfile and owns nothing.
template <typename Binding>
struct KeyedDefault {
  // The key text under which a profile may give its own binding.
  const char* key;
  const Binding* fallback;
};

using AP = AircraftProfile;

// 46 entries. With the 23 scalar and 5 action entries they make the 74 that the defaults test
// counts. Keys need not match member names: "ap_alt_hold" maps to ap_altitude_hold_default and
// "speed_intervention" to ap_speed_intervention_default.
inline const std::vector<KeyedDefault<OnOffProfile>> kOnOffDefaults = {
    {"landing_light", &AP::landing_light_default},
    {"taxi_light", &AP::taxi_light_default},
    {"strobe_light", &AP::strobe_light_default},
    {"beacon_light", &AP::beacon_light_default},
    {"nav_light", &AP::nav_light_default},
    {"smoking_light", &AP::smoking_light_default},
    {"seatbelt_light", &AP::seatbelt_light_default},
    {"pitot_heat", &AP::pitot_heat_default},
    {"prop_heat", &AP::prop_heat_default},
    {"carb_heat", &AP::carb_heat_default},
    {"prop_sync", &AP::prop_sync_default},
    {"yaw_damper", &AP::yaw_damper_default},
    {"apu_generator", &AP::apu_generator_default},
    {"battery_switch", &AP::battery_switch_default},
    {"battery1_switch", &AP::battery1_switch_default},
    {"battery2_switch", &AP::battery2_switch_default},
    {"avionics_switch", &AP::avionics_switch_default},
    {"generator_switch", &AP::generator_switch_default},
    {"master_switch", &AP::master_switch_default},
    {"fuel_pump_switch", &AP::fuel_pump_switch_default},
    {"brake", &AP::brake_default},
    {"parking_brake", &AP::parking_brake_default},
    {"autopilot", &AP::autopilot_default},
    {"flight_director", &AP::flight_director_default},
    {"autothrottle", &AP::autothrottle_default},
    {"ap_alt_hold", &AP::ap_altitude_hold_default},
    {"ap_speed_hold", &AP::ap_speed_hold_default},
    {"ap_level_change", &AP::ap_level_change_default},
    {"ap_vert_speed_hold", &AP::ap_vert_speed_hold_default},
    {"ap_pitch_hold", &AP::ap_pitch_hold_default},
    {"ap_heading_hold", &AP::ap_heading_hold_default},
    {"ap_approach_hold", &AP::ap_approach_default},
    {"ap_vnav", &AP::ap_vnav_default},
    {"ap_hnav", &AP::ap_hnav_default},
    {"speed_intervention", &AP::ap_speed_intervention_default},
    {"thrust_reverser", &AP::thrust_reverser_default},
    {"sim_pause", &AP::sim_pause_default},
    {"audio_com1", &AP::audio_com1_default},
    {"audio_com2", &AP::audio_com2_default},
    {"audio_nav1", &AP::audio_nav1_default},
    {"audio_nav2", &AP::audio_nav2_default},
    {"audio_adf1", &AP::audio_adf1_default},
    {"audio_adf2", &AP::audio_adf2_default},
    {"audio_dme", &AP::audio_dme_default},
    {"audio_marker", &AP::audio_marker_default},
    {"airspeed_is_mach", &AP::airspeed_is_mach_default},
};

// 23 entries. The ap_airspeed_knots fallback is the static whose step was chosen from the host
// version at load.
inline const std::vector<KeyedDefault<ScalarControlProfile>> kScalarDefaults = {
    {"ap_heading", &AP::ap_heading_default},
    {"ap_altitude", &AP::ap_altitude_default},
    {"ap_airspeed_knots", &AP::ap_airspeed_knots_default},
    {"ap_airspeed_mach", &AP::ap_airspeed_mach_default},
    {"ap_vspeed", &AP::ap_vspeed_default},
    {"decision_height", &AP::decision_height_default},
    {"obs1", &AP::obs1_default},
    {"obs2", &AP::obs2_default},
    {"obs_hsi", &AP::obs_hsi_default},
    {"altimeter", &AP::altimeter_default},
    {"cabin_altitude", &AP::cabin_altitude_default},
    {"radio_com1_active", &AP::radio_com1_active_default},
    {"radio_com1_standby", &AP::radio_com1_standby_default},
    {"radio_com2_active", &AP::radio_com2_active_default},
    {"radio_com2_standby", &AP::radio_com2_standby_default},
    {"radio_nav1_active", &AP::radio_nav1_active_default},
    {"radio_nav1_standby", &AP::radio_nav1_standby_default},
    {"radio_nav2_active", &AP::radio_nav2_active_default},
    {"radio_nav2_standby", &AP::radio_nav2_standby_default},
    {"radio_adf1_active", &AP::radio_adf1_active_default},
    {"radio_adf1_standby", &AP::radio_adf1_standby_default},
    {"radio_adf2_active", &AP::radio_adf2_active_default},
    {"radio_adf2_standby", &AP::radio_adf2_standby_default},
};

// Five sync actions. The defaults test requires each fallback to hold exactly one command.
inline const std::vector<KeyedDefault<ActionProfile>> kActionDefaults = {
    {"sync_heading", &AP::sync_heading_default},
    {"sync_altitude", &AP::sync_altitude_default},
    {"sync_pitch", &AP::sync_pitch_default},
    {"sync_vspeed", &AP::sync_vspeed_default},
    {"sync_airspeed", &AP::sync_airspeed_default},
};
