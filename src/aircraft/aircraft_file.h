// What the loaded aircraft's X-Plane aircraft file (.acf) says about it: name, author,
// description, three equipment flags, and the cockpit object files to read next.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "aircraft/qv_flat_map.h"

class AircraftFile {
public:
  // Property key to value, both viewing the property lines kept while the file is parsed.
  using Properties = QVFlatMap<std::string_view, std::string_view>;

  // Larger aircraft files are refused: real ones are a few MB, and the file is held in memory.
  static constexpr std::uint64_t maxFileSize = 64ull * 1024 * 1024;

  // Attached objects read per aircraft at most, besides the cockpit object.
  static constexpr std::size_t maxObjectFiles = 1000;

  // Reads the whole file into this object; messages go to the standard error stream.
  bool parse(const std::filesystem::path& path);

  bool extractInfoFromProperties(const Properties& properties, const std::filesystem::path& path);
  // Lists the attached objects after the cockpit object: each distinct file once, only
  // regular files (or missing ones) whose resolved path lies inside the aircraft's folder.
  bool extractObjsFromProperties(const Properties& properties);
  // "<acf stem>_cockpit.obj" beside the aircraft file.
  std::filesystem::path cockpitObjectPath() const;

  std::vector<std::filesystem::path> objectFiles;
  std::filesystem::path acfPath;
  std::string name;
  std::string author;
  std::string description;
  bool hasThrustReverser = false;
  bool hasAPUSwitch = false;
  bool hasSpeedBrakes = false;
};
