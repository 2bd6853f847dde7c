// The aircraft check's reader of a stranger's aircraft. The input is split at NUL bytes into
// an .acf file, its cockpit object and two attached objects ("objects/a.obj", "objects/b.obj"),
// which the .acf may name; beside them "objects/out.obj" links to a file outside the aircraft's
// folder. The aircraft is then read as the check reads it.
#include <unistd.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "aircraft/aircraft_model.h"

namespace {

struct Scratch {
  std::filesystem::path folder;
  std::filesystem::path aircraft;
  std::array<std::filesystem::path, 4> files;  // .acf, cockpit object, two attached objects
};

Scratch const& scratch() {
  static Scratch const made = [] {
    Scratch s;
    s.folder = std::filesystem::temp_directory_path() / ("aerolocution-fuzz-acf-" + std::to_string(::getpid()));
    s.aircraft = s.folder / "plane";
    std::filesystem::create_directories(s.aircraft / "objects");
    std::ofstream(s.folder / "outside.obj") << "ATTR_manip_command hand sim/GPS/g1000n1_menu\n";
    std::error_code ignored;
    std::filesystem::create_symlink(s.folder / "outside.obj", s.aircraft / "objects" / "out.obj", ignored);
    s.files = {s.aircraft / "Fuzzed.acf", s.aircraft / "Fuzzed_cockpit.obj", s.aircraft / "objects" / "a.obj",
               s.aircraft / "objects" / "b.obj"};
    return s;
  }();
  return made;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  auto const& s = scratch();
  std::string_view rest(reinterpret_cast<char const*>(data), size);
  for (std::size_t i = 0; i < s.files.size(); ++i) {
    std::error_code ignored;
    std::filesystem::remove(s.files[i], ignored);
    if (i > 0 && rest.data() == nullptr) continue;  // no such part: the file is missing
    auto const end = i + 1 < s.files.size() ? rest.find('\0') : std::string_view::npos;
    std::ofstream file(s.files[i], std::ios::binary | std::ios::trunc);
    auto const part = rest.substr(0, end);
    file.write(part.data(), static_cast<std::streamsize>(part.size()));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  AircraftModel model;
  model.parse(s.files[0]);
  return 0;
}
