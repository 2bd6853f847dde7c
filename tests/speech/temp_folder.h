// A fresh folder for one test's files, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::random_device random;
    // The name is built from one random_device draw. create_directories also makes any missing
    // parents.
    path_ = std::filesystem::temp_directory_path() / ("aerolocution_test_" + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~TempFolder() {
    // Using the error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time.
  TempFolder(TempFolder const&) = delete;
  TempFolder& operator=(TempFolder const&) = delete;

  std::filesystem::path const& path() const { return path_; }
  std::filesystem::path file(std::string const& name, std::string const& content) const {
    std::filesystem::path target = path_ / name;
    // The stream is opened in binary mode, so the bytes land unchanged. The temporary stream
    // closes at the end of this statement, so the file is complete before its path is returned.
    std::ofstream(target, std::ios::binary) << content;
    return target;
  }

 private:
  std::filesystem::path path_;
};
