// The aircraft check's reader of a stranger's aircraft. The input is split at NUL bytes into
// an .acf file, its cockpit object and two attached objects ("objects/a.obj", "objects/b.obj"),
// which the .acf may name; beside them "objects/out.obj" links to a file outside the aircraft's
// folder. The aircraft is then read as the check reads it.
#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "aircraft/aircraft_model.h"
#include "../tests/support/temporary_folder.h"

namespace {

struct Scratch {
  TemporaryFolder folder{"aerolocution-fuzz-acf"};
  std::filesystem::path aircraft = folder.path() / "plane";
  // The .acf, its cockpit object, two attached objects.
  std::array<std::filesystem::path, 4> files{aircraft / "Fuzzed.acf", aircraft / "Fuzzed_cockpit.obj",
                                             aircraft / "objects" / "a.obj", aircraft / "objects" / "b.obj"};

  Scratch() {
    std::filesystem::create_directories(aircraft / "objects");
    std::ofstream(folder.path() / "outside.obj") << "ATTR_manip_command hand sim/GPS/g1000n1_menu\n";
    std::error_code ignored;
    std::filesystem::create_symlink(folder.path() / "outside.obj", aircraft / "objects" / "out.obj", ignored);
  }
};

Scratch const& scratch() {
  static Scratch const made;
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
