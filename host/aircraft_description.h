// The facts of the simulated user aircraft (engines, flaps, gear, speeds, a few flight
// values), with a small "key value" text form that tests and the host program can load.
#pragma once
#include <istream>
#include <string>
#include <vector>

namespace aerolocution::host {

struct AircraftDescription {
  std::string acf_path;                     // the user aircraft's .acf file
  int engine_count = 2;                     // 0..8
  std::vector<int> engine_types = {1, 1};   // acf_en_type per engine; missing ones repeat the last
  bool engines_running = false;
  bool has_apu = true;
  int flap_detents = 4;
  std::vector<float> flap_degrees = {0, 10, 20, 30, 40};
  std::vector<int> gear_types = {2, 2, 2};  // the first 0 ends the gear legs
  bool gear_retractable = true;
  bool on_ground = true;
  float vle = 140.0f;
  float vfe = 110.0f;
  float indicated_airspeed = 0.0f;
  // Where the sync commands take their values from.
  float heading_mag = 90.0f;
  float altitude_ft = 1000.0f;
  float pitch_deg = 0.0f;
  float vertical_speed_fpm = 0.0f;
  float mach = 0.0f;
  // Timings of the simulated systems, in simulator seconds.
  float gear_transit_seconds = 5.0f;
  float apu_start_seconds = 3.0f;
  float starter_seconds = 2.0f;
};

// Reads lines "key value..." ('#' starts a comment) over the defaults in `description`.
// Returns false with a message naming the line on an unknown key or a bad value.
bool readAircraftDescription(std::istream& in, AircraftDescription& description, std::string& error);

}  // namespace aerolocution::host
