/*
 * Parses the "key value" text form into an AircraftDescription: each line loses its '#' comment,
 * its first word picks a reader from a table, and that reader parses the rest of the line straight
 * into a field. Parsing stops at the first unknown key or bad value with an error naming the line;
 * fields set by earlier lines keep their new values.
 */
#include "aircraft_description.h"

#include <functional>
#include <map>
#include <sstream>

namespace aerolocution::host {
namespace {

// Reads values until extraction fails; "1 2 x" fails since the stream is not at its end, and an
// empty list fails. The output changes only on success.
template <class T>
bool readList(std::istringstream& in, std::vector<T>& out) {
  std::vector<T> values;
  T v;
  while (in >> v) values.push_back(v);
  if (!in.eof() || values.empty()) return false;
  out = std::move(values);
  return true;
}

// Exactly one value: "5 6" fails on the extra word, and so does a path containing spaces.
template <class T>
bool readOne(std::istringstream& in, T& out) {
  T v;
  if (!(in >> v)) return false;
  std::string rest;
  if (in >> rest) return false;
  out = v;
  return true;
}

// Only 0 or 1 are accepted; "2" or "true" fail.
bool readFlag(std::istringstream& in, bool& out) {
  int v = 0;
  if (!readOne(in, v) || (v != 0 && v != 1)) return false;
  out = v != 0;
  return true;
}

}  // namespace

bool readAircraftDescription(std::istream& in, AircraftDescription& d, std::string& error) {
  using Reader = std::function<bool(std::istringstream&)>;
  // Range checks run after readOne has already stored the value, so "engines 9" returns false with
  // engine_count holding 9.
  const std::map<std::string, Reader> readers = {
      {"acf", [&](auto& s) { return readOne(s, d.acf_path); }},
      {"engines", [&](auto& s) { return readOne(s, d.engine_count) && d.engine_count >= 0 && d.engine_count <= 8; }},
      {"engine_types", [&](auto& s) { return readList(s, d.engine_types); }},
      {"engines_running", [&](auto& s) { return readFlag(s, d.engines_running); }},
      {"has_apu", [&](auto& s) { return readFlag(s, d.has_apu); }},
      {"flap_detents", [&](auto& s) { return readOne(s, d.flap_detents) && d.flap_detents >= 0 && d.flap_detents <= 9; }},
      {"flap_degrees", [&](auto& s) { return readList(s, d.flap_degrees) && d.flap_degrees.size() <= 10; }},
      {"gear_types", [&](auto& s) { return readList(s, d.gear_types) && d.gear_types.size() <= 10; }},
      {"gear_retractable", [&](auto& s) { return readFlag(s, d.gear_retractable); }},
      {"on_ground", [&](auto& s) { return readFlag(s, d.on_ground); }},
      {"vle", [&](auto& s) { return readOne(s, d.vle); }},
      {"vfe", [&](auto& s) { return readOne(s, d.vfe); }},
      {"ias", [&](auto& s) { return readOne(s, d.indicated_airspeed); }},
      {"heading", [&](auto& s) { return readOne(s, d.heading_mag); }},
      {"altitude", [&](auto& s) { return readOne(s, d.altitude_ft); }},
      {"pitch", [&](auto& s) { return readOne(s, d.pitch_deg); }},
      {"vertical_speed", [&](auto& s) { return readOne(s, d.vertical_speed_fpm); }},
      {"mach", [&](auto& s) { return readOne(s, d.mach); }},
      {"gear_transit_seconds", [&](auto& s) { return readOne(s, d.gear_transit_seconds) && d.gear_transit_seconds > 0; }},
      {"apu_start_seconds", [&](auto& s) { return readOne(s, d.apu_start_seconds); }},
      {"starter_seconds", [&](auto& s) { return readOne(s, d.starter_seconds); }},
  };
  std::string line;
  // Counts every line, blank and comment ones too, so messages give the line's place in the text.
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string key;
    // Lines left empty after dropping the comment are skipped.
    if (!(words >> key)) continue;
    auto it = readers.find(key);
    if (it == readers.end()) {
      error = "line " + std::to_string(number) + ": unknown key \"" + key + "\"";
      return false;
    }
    if (!it->second(words)) {
      error = "line " + std::to_string(number) + ": bad value for \"" + key + "\"";
      return false;
    }
  }
  return true;
}

}  // namespace aerolocution::host
