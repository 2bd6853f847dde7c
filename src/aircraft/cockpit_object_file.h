// One cockpit object file (OBJ8 text): the commands and datarefs that its manipulators
// (the clickable areas of the cockpit) work, in file order.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

class Object8File {
public:
  // Object files are streamed, so only the time to read them is bounded here; a manipulator
  // line is short, so longer lines are cut (a long tooltip is never read anyway).
  static constexpr std::uint64_t maxFileSize = 1024ull * 1024 * 1024;
  static constexpr std::size_t maxLineLength = 64 * 1024;

  // False only when the file cannot be opened or read, or is larger than `maxBytes`;
  // malformed lines are reported and skipped.
  bool parse(const std::filesystem::path& path, std::uint64_t maxBytes = maxFileSize);

  // Reads one manipulator line: its first token and the options text after it.
  bool parseAttrManip(std::string_view token, std::string_view options);

  std::vector<std::string> datarefNames;
  std::vector<std::string> commandNames;
};
