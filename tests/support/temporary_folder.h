// A fresh folder under the system's temporary folder, made by mkdtemp (a name no one can
// have made first) and removed with everything in it afterwards. Shared by the tests and the
// fuzz targets.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>

class TemporaryFolder {
 public:
  explicit TemporaryFolder(std::string const& prefix = "aerolocution-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  TemporaryFolder(TemporaryFolder const&) = delete;
  TemporaryFolder& operator=(TemporaryFolder const&) = delete;

  std::filesystem::path const& path() const { return folder; }
  std::filesystem::path operator/(std::string_view relative) const { return folder / relative; }
  // Writes `content` to the file `name` in the folder; returns its path.
  std::filesystem::path file(std::string const& name, std::string const& content) const {
    std::filesystem::path target = folder / name;
    std::ofstream(target, std::ios::binary) << content;
    return target;
  }

 private:
  std::filesystem::path folder;
};
