// Reading a small file whole without ever waiting on it: a named pipe, a device or a folder
// in the file's place is refused before a byte is read, and so is a file over the size limit.
#pragma once
#include <cstddef>
#include <filesystem>
#include <string>

struct BoundedFile {
  enum Status { Read, Missing, Unreadable } status;
  std::string text;     // when Read
  std::string problem;  // when Unreadable
};

// The file's text, or why it could not be read. A file larger than `maxBytes` is refused
// (also when it grows while it is read); nothing is read of one whose size says so already.
BoundedFile readBoundedFile(std::filesystem::path const& path, std::size_t maxBytes);

// A size limit as the pilot reads it: "1 MiB", "64 KiB", "100 bytes".
std::string byteSizeText(std::size_t bytes);
