// Reads an aircraft's text files line by line. Only regular files are read, opening never
// waits on a pipe or a device, and the bytes read are capped, so a strange path in an
// aircraft can neither hang the simulator's frame nor exhaust its memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

class LineReader {
public:
  enum class Status { ok, cannotOpen, notRegularFile, tooLarge, readError };

  // Opens the file; status() tells whether that worked. Lines longer than maxLineLength
  // are cut to that length (the rest of the line is skipped).
  LineReader(const std::filesystem::path& path, std::uint64_t maxFileSize, std::size_t maxLineLength);
  ~LineReader();
  LineReader(const LineReader&) = delete;
  LineReader& operator=(const LineReader&) = delete;

  // The next line without its '\n'; false at the end of the file or after an error.
  bool getline(std::string& line);

  Status status() const { return status_; }

  // Writes why the file could not be opened or read, one flushed line each, the last
  // being "Failed to open file " (or "Failed to read file ") with the quoted path.
  static void reportFailure(std::ostream& out, const std::filesystem::path& path, Status status);

private:
  bool fill();

  int fd_ = -1;
  Status status_ = Status::ok;
  std::uint64_t maxFileSize_;
  std::size_t maxLineLength_;
  std::uint64_t bytesRead_ = 0;
  std::vector<char> buffer_;
  std::size_t position_ = 0;
  std::size_t end_ = 0;
  bool atEnd_ = false;
};

// The line without the blanks, tabs and line-end characters at its ends.
std::string_view trimLine(std::string_view line);

// A path between double quotes, a double quote or an ampersand inside it preceded by '&'.
std::string quotedPath(const std::filesystem::path& path);
