// The aircraft check's reader of a stranger's aircraft: the input is written as an .acf file
// (beside it whatever cockpit objects the seeds' folders hold are not there) and read as the
// check reads it.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "aircraft/aircraft_model.h"

namespace {
std::filesystem::path const& scratchFolder() {
  static std::filesystem::path const folder = [] {
    auto path = std::filesystem::temp_directory_path() / ("aerolocution-fuzz-acf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(path);
    return path;
  }();
  return folder;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  auto const acf = scratchFolder() / "Fuzzed.acf";
  {
    std::ofstream file(acf, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<char const*>(data), static_cast<std::streamsize>(size));
  }
  AircraftModel model;
  model.parse(acf);
  return 0;
}
