// The profile reader: a stranger's profile file, loaded and validated, its bindings read,
// and its filters tried on an aircraft name and author that are fuzzed too. The input is
// split at NUL bytes into the profile file, the aircraft's name and its author.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "aircraft/aircraft_profile.h"
#include "../tests/support/temporary_folder.h"

namespace {

// Drops everything: the log's text is not what is fuzzed, and keeping it would only slow down.
class NullBuffer : public std::streambuf {
 protected:
  int overflow(int c) override { return traits_type::not_eof(c); }
  std::streamsize xsputn(char const*, std::streamsize count) override { return count; }
};

std::filesystem::path const& profilePath() {
  static TemporaryFolder const folder("aerolocution-fuzz-profile");
  static std::filesystem::path const path = folder.path() / "profile.json";
  return path;
}

std::string_view cut(std::string_view& rest) {
  auto const end = rest.find('\0');
  auto const part = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return part;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  std::string_view rest(reinterpret_cast<char const*>(data), size);
  auto const file = cut(rest);
  std::string const name(cut(rest));
  std::string const author(cut(rest));
  {
    std::ofstream out(profilePath(), std::ios::binary | std::ios::trunc);
    out.write(file.data(), static_cast<std::streamsize>(file.size()));
  }

  NullBuffer discard;
  std::ostream log(&discard);
  AircraftProfile profile(log);
  std::string error;
  bool const loaded = profile.load(profilePath(), error);
  std::string errors;
  profile.matches(name, author, errors);
  if (!loaded) return 0;
  // The aircraft check reads the bindings of a loaded profile; what they throw it catches.
  try {
    profile.getScalarControlProfile("ap_heading", AircraftProfile::ap_heading_default);
    profile.getOnOffProfile("landing_light", AircraftProfile::landing_light_default);
    profile.getActionProfile("sync_heading", AircraftProfile::sync_heading_default);
    profile.getEngineProfile();
    profile.getFlapsProfile();
  } catch (std::exception const&) {
  }
  return 0;
}
