// The custom-commands file on a hand-edited (or damaged) file: the input is written as the
// file and read as the start-up reads it, the records are saved and read again. Nothing may
// throw or be lost: what was not read whole is kept beside the file with the very same
// text, and the saved file gives back the very records it was saved from.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "plugin/custom_commands_file.h"
#include "../tests/support/temporary_folder.h"

namespace {
namespace fs = std::filesystem;

fs::path const& scratchFolder() {
  static TemporaryFolder const folder("aerolocution-fuzz-custom-commands");
  return folder.path();
}

std::string contentOf(fs::path const& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

[[noreturn]] void fail(char const* what, std::string const& detail) {
  std::cerr << what << "\n" << detail << "\n";
  std::abort();
}

bool sameRecords(CustomCommandRecords const& a, CustomCommandRecords const& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i]->speech != b[i]->speech || a[i]->xp_command != b[i]->xp_command) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  auto const& folder = scratchFolder();
  for (auto const& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
  fs::path const path = folder / custom_commands_file_name;
  std::string const input(reinterpret_cast<char const*>(data), size);
  {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << input;
  }

  CustomCommandsFile file(path);
  auto const loaded = file.load();
  auto const& reading = loaded.reading;
  if (reading.outcome == CustomCommandsReading::Whole || reading.outcome == CustomCommandsReading::Missing) {
    if (!loaded.notice.empty()) fail("a file read whole gave a notice", loaded.notice);
  } else if (contentOf(path.string() + ".unreadable") != input) {
    fail("a file not read whole was not kept", loaded.notice);
  }
  std::ostringstream log;
  usableCustomCommands(reading.records, log);
  getLiterals(reading.records);

  auto const saved = file.save(reading.records);
  if (!saved) fail("saving failed", saved.error());
  if (!saved.value().empty()) fail("a save after the start kept another version", saved.value());
  auto const again = readCustomCommandsFile(path);
  if (again.outcome != CustomCommandsReading::Whole) fail("the saved file is not read whole", again.problem);
  if (!sameRecords(reading.records, again.records)) fail("the records changed in a save and a reload", input);
  return 0;
}
