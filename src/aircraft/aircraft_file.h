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

  // Larger aircraft files are refused: real ones are a few MB.
  static constexpr std::uint64_t maxFileSize = 64ull * 1024 * 1024;
  // Longer lines are cut: the values read are short, and a name of megabytes is cut anyway.
  static constexpr std::size_t maxLineLength = 64 * 1024;

  // Attached objects read per aircraft at most, besides the cockpit object.
  static constexpr std::size_t maxObjectFiles = 1000;
  // Attached-object entries looked at per aircraft at most: real aircraft list a few hundred,
  // and each distinct entry costs a look at the disk.
  static constexpr std::size_t maxObjectEntries = 10000;
  // Bytes of the name, author and description kept: real ones are a line or a paragraph, and
  // the name is matched against every profile's filter at every aircraft check.
  static constexpr std::size_t maxTextLength = 1024;

  // Reads the whole file into this object; messages go to the standard error stream.
  bool parse(const std::filesystem::path& path);

  bool extractInfoFromProperties(const Properties& properties, const std::filesystem::path& path);
  // Lists the attached objects after the cockpit object: each distinct file once, only
  // regular files (or missing ones) whose resolved path lies inside the aircraft's folder.
  // Entries written alike are looked at once, before the disk is asked about them.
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
