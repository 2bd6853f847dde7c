// What the plug-in knows of the loaded aircraft beyond its profile: its aircraft file, its
// cockpit objects, and the avionics and controls its cockpit offers.
#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "aircraft/aircraft_file.h"
#include "aircraft/cockpit_object_file.h"
#include "aircraft/radio_info.h"

class AircraftModel {
public:
  // Bytes of cockpit objects read per aircraft at most; objects past it are not read.
  static constexpr std::uint64_t defaultMaxObjectBytes = 1024ull * 1024 * 1024;

  // Reads the aircraft file and every cockpit object file, then detects the avionics.
  // False when a file could not be read; the derived flags then all stay false.
  bool parse(const std::filesystem::path& acfPath, std::uint64_t maxObjectBytes = defaultMaxObjectBytes);

  AircraftFile file;
  std::vector<Object8File> objects;
  bool hasG1000N1 = false;
  bool hasG1000N2 = false;
  bool hasG1000N3 = false;
  bool hasG430N1 = false;
  bool hasG430N2 = false;
  bool hasFMS1 = false;
  bool hasFMS2 = false;
  bool hasSpeedBrakeCommands = false;
  bool hasThrustReverserCommands = false;
  bool hasAPUCommands = false;
  bool hasTransponderDigits = false;
  bool hasTransponder2Knob = false;
  bool hasTransponder4Knob = false;
  ComInfo com1;
  ComInfo com2;
  NavAdfInfo nav1;
  NavAdfInfo nav2;
  NavAdfInfo adf1;
  NavAdfInfo adf2;
};
