// Helpers for the detection tests: fixture paths, a temporary folder, files written in it.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "../support/temporary_folder.h"

namespace aircraft_test {

inline std::filesystem::path fixture(std::string_view relative) {
  return std::filesystem::path(AEROLOCUTION_FIXTURES) / "aircraft" / relative;
}

using TempDir = TemporaryFolder;

inline void writeFile(const std::filesystem::path& path, std::string_view text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
  ASSERT_TRUE(out.good()) << path;
}

// A path as the readers quote it in their messages (test paths hold no '"' or '&').
inline std::string quoted(const std::filesystem::path& path) { return "\"" + path.string() + "\""; }

}  // namespace aircraft_test
