// An aircraft profile: which aircraft it is for (name and author filters) and how that
// aircraft's controls bind to simulator datarefs and commands. A profile made by the
// constructor is the built-in default profile; load() turns it into one read from a file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "aircraft/action_profile.h"
#include "aircraft/engine_profile.h"
#include "aircraft/flaps_profile.h"
#include "aircraft/on_off_profile.h"
#include "aircraft/profile_filter.h"
#include "aircraft/scalar_control_profile.h"

class AircraftProfile {
 public:
  explicit AircraftProfile(std::ostream& log);
  AircraftProfile(const AircraftProfile&) = delete;
  AircraftProfile& operator=(const AircraftProfile&) = delete;

  // Profiles are a few kilobytes; anything this large is refused before it is read.
  static constexpr std::uintmax_t kMaxProfileFileBytes = 4 * 1024 * 1024;

  // Reads, parses and validates one profile file. On failure `error` receives the report,
  // except when the file cannot be opened or read, which leaves it as it was. Throws nothing.
  bool load(const std::filesystem::path& path, std::string& error);

  // True when both filters accept the aircraft (an empty filter accepts anything). A filter
  // that is not a valid regular expression makes the profile not match; the error is logged
  // and, with `errors`, appended to it. Throws nothing.
  bool matches(const std::string& aircraftName, const std::string& aircraftAuthor) const;
  bool matches(const std::string& aircraftName, const std::string& aircraftAuthor,
               std::string& errors) const;

  // The binding under `key` in the profile's config, or a copy of `fallback`.
  OnOffProfile getOnOffProfile(const std::string& key, const OnOffProfile& fallback) const;
  ScalarControlProfile getScalarControlProfile(const std::string& key,
                                               const ScalarControlProfile& fallback) const;
  ActionProfile getActionProfile(const std::string& key, const ActionProfile& fallback) const;
  EngineProfile getEngineProfile() const;  // always a fresh copy
  FlapsProfile getFlapsProfile() const;

  std::string name;
  std::string author;
  std::string name_filter;    // substring or regular expression; empty accepts every name
  std::string author_filter;  // substring or regular expression; empty accepts every author

  // The built-in default bindings, built while the plug-in is loaded and never changed.
  static const OnOffProfile landing_light_default;
  static const OnOffProfile taxi_light_default;
  static const OnOffProfile strobe_light_default;
  static const OnOffProfile beacon_light_default;
  static const OnOffProfile nav_light_default;
  static const OnOffProfile smoking_light_default;
  static const OnOffProfile seatbelt_light_default;
  static const OnOffProfile pitot_heat_default;
  static const OnOffProfile prop_heat_default;
  static const OnOffProfile carb_heat_default;
  static const OnOffProfile prop_sync_default;
  static const OnOffProfile yaw_damper_default;
  static const OnOffProfile apu_generator_default;
  static const OnOffProfile battery_switch_default;
  static const OnOffProfile battery1_switch_default;
  static const OnOffProfile battery2_switch_default;
  static const OnOffProfile avionics_switch_default;
  static const OnOffProfile generator_switch_default;
  static const OnOffProfile master_switch_default;
  static const OnOffProfile fuel_pump_switch_default;
  static const OnOffProfile brake_default;
  static const OnOffProfile parking_brake_default;
  static const OnOffProfile autopilot_default;
  static const OnOffProfile flight_director_default;
  static const OnOffProfile autothrottle_default;
  static const OnOffProfile ap_altitude_hold_default;
  static const OnOffProfile ap_speed_hold_default;
  static const OnOffProfile ap_level_change_default;
  static const OnOffProfile ap_vert_speed_hold_default;
  static const OnOffProfile ap_pitch_hold_default;
  static const OnOffProfile ap_heading_hold_default;
  static const OnOffProfile ap_approach_default;
  static const OnOffProfile ap_vnav_default;
  static const OnOffProfile ap_hnav_default;
  static const OnOffProfile ap_vorloc_default;  // read by nothing
  static const OnOffProfile ap_speed_intervention_default;  // empty: no such mode
  static const OnOffProfile thrust_reverser_default;
  static const OnOffProfile sim_pause_default;
  static const OnOffProfile audio_com1_default;
  static const OnOffProfile audio_com2_default;
  static const OnOffProfile audio_nav1_default;
  static const OnOffProfile audio_nav2_default;
  static const OnOffProfile audio_adf1_default;
  static const OnOffProfile audio_adf2_default;
  static const OnOffProfile audio_dme_default;
  static const OnOffProfile audio_marker_default;
  static const OnOffProfile airspeed_is_mach_default;

  static const ScalarControlProfile ap_heading_default;
  static const ScalarControlProfile ap_altitude_default;
  static const ScalarControlProfile ap_airspeed_knots_default;  // step depends on the simulator
  static const ScalarControlProfile ap_airspeed_mach_default;
  static const ScalarControlProfile ap_vspeed_default;
  static const ScalarControlProfile decision_height_default;
  static const ScalarControlProfile obs1_default;
  static const ScalarControlProfile obs2_default;
  static const ScalarControlProfile obs_hsi_default;
  static const ScalarControlProfile altimeter_default;
  static const ScalarControlProfile cabin_altitude_default;
  static const ScalarControlProfile radio_com1_active_default;
  static const ScalarControlProfile radio_com1_standby_default;
  static const ScalarControlProfile radio_com2_active_default;
  static const ScalarControlProfile radio_com2_standby_default;
  static const ScalarControlProfile radio_nav1_active_default;
  static const ScalarControlProfile radio_nav1_standby_default;
  static const ScalarControlProfile radio_nav2_active_default;
  static const ScalarControlProfile radio_nav2_standby_default;
  static const ScalarControlProfile radio_adf1_active_default;
  static const ScalarControlProfile radio_adf1_standby_default;
  static const ScalarControlProfile radio_adf2_active_default;
  static const ScalarControlProfile radio_adf2_standby_default;
  static const ScalarControlProfile throttle_default;  // all engines; no profile key
  static const ScalarControlProfile mixture_default;   // all engines; no profile key

  static const ActionProfile sync_heading_default;
  static const ActionProfile sync_altitude_default;
  static const ActionProfile sync_pitch_default;
  static const ActionProfile sync_vspeed_default;
  static const ActionProfile sync_airspeed_default;

 private:
  std::ostream& log;
  std::shared_ptr<const nlohmann::json> config;  // null when the profile has none
  EngineProfile default_engine;  // used when the config has no "engine"
  // The compiled filters; a check recompiles one only when its text was changed since.
  mutable ProfileFilter nameMatcher;
  mutable ProfileFilter authorMatcher;

  const nlohmann::json* configMember(const std::string& key) const;
  bool loadFile(const std::filesystem::path& path, std::string& error);
  bool filtersAccept(const std::string& aircraftName, const std::string& aircraftAuthor,
                     std::string& errors) const;
};

// The simulator's major version as the host reports it (11500 gives 11).
int getXPMajorVersion();

// Builds the autopilot knots binding, asking the host for its version: simulator versions
// from 10000 up to 11000 step 10 knots per click, every other version 1.
ScalarControlProfile makeApAirspeedKnotsDefault();
