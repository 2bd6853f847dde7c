/*
 * Reads a file through a raw descriptor in 64 KiB chunks. The constructor checks that the path is
 * a regular file within the size cap, fill refills the buffer and counts the bytes, and getline
 * scans for newlines across refills. Any failure is kept in the status and stops all further
 * reading.
 */
#include "aircraft/line_reader.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <iomanip>
#include <ostream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr std::size_t kChunkSize = 64 * 1024;
}

std::string_view trimLine(std::string_view line) {
  constexpr std::string_view whitespace = " \t\n\r";
  auto first = line.find_first_not_of(whitespace);
  // A line of nothing but whitespace gives an empty view.
  if (first == std::string_view::npos) return {};
  auto last = line.find_last_not_of(whitespace);
  return line.substr(first, last - first + 1);
}

std::string quotedPath(const std::filesystem::path& path) {
  std::ostringstream out;
  out << std::quoted(path.string(), '"', '&');
  return out.str();
}

LineReader::LineReader(const std::filesystem::path& path, std::uint64_t maxFileSize, std::size_t maxLineLength)
    : maxFileSize_(maxFileSize), maxLineLength_(maxLineLength) {
  // Non-blocking, so that opening a named pipe returns at once instead of waiting for a writer.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd_ < 0) {
    status_ = Status::cannotOpen;
    return;
  }
  struct stat info {};
  if (::fstat(fd_, &info) != 0) {
    status_ = Status::cannotOpen;
  } else if (!S_ISREG(info.st_mode)) {
    status_ = Status::notRegularFile;
  } else if (static_cast<std::uint64_t>(info.st_size) > maxFileSize_) {
    status_ = Status::tooLarge;
  }
  // The descriptor is closed on every failed check, and fd_ is left at -1 so that getline and the
  // destructor see nothing open.
  if (status_ != Status::ok) {
    ::close(fd_);
    fd_ = -1;
    return;
  }
  buffer_.resize(kChunkSize);
}

LineReader::~LineReader() {
  if (fd_ >= 0) ::close(fd_);
}

bool LineReader::fill() {
  if (atEnd_ || status_ != Status::ok) return false;
  ssize_t count;
  do {
    count = ::read(fd_, buffer_.data(), buffer_.size());
  } while (count < 0 && errno == EINTR);
  if (count < 0) {
    status_ = Status::readError;
    return false;
  }
  if (count == 0) {
    atEnd_ = true;
    return false;
  }
  bytesRead_ += static_cast<std::uint64_t>(count);
  // Counting the bytes actually read catches growth that the size from fstat could not show.
  if (bytesRead_ > maxFileSize_) {  // the file grew while it was read
    status_ = Status::tooLarge;
    return false;
  }
  position_ = 0;
  end_ = static_cast<std::size_t>(count);
  return true;
}

bool LineReader::getline(std::string& line) {
  line.clear();
  if (fd_ < 0 || status_ != Status::ok) return false;
  bool readAnything = false;
  for (;;) {
    if (position_ == end_ && !fill()) {
      // At end of file, a last line without a trailing newline is still returned once, and a file
      // ending in '\n' yields no extra empty line. After a read error, a partial line is dropped.
      return status_ == Status::ok && readAnything;
    }
    readAnything = true;
    const char* first = buffer_.data() + position_;
    const char* last = buffer_.data() + end_;
    const char* newline = std::find(first, last, '\n');
    // Example: with a limit of 4, "abcdef\n" gives "abcd"; the rest is consumed up to the newline
    // but not kept.
    std::size_t room = maxLineLength_ - std::min(maxLineLength_, line.size());
    line.append(first, std::min(static_cast<std::size_t>(newline - first), room));
    if (newline != last) {
      position_ = static_cast<std::size_t>(newline - buffer_.data()) + 1;
      return true;
    }
    position_ = end_;
  }
}

void LineReader::reportFailure(std::ostream& out, const std::filesystem::path& path, Status status) {
  switch (status) {
    case Status::ok:
      return;
    case Status::notRegularFile:
      out << "Not a regular file " << quotedPath(path) << std::endl;
      break;
    case Status::tooLarge:
      out << "File too large " << quotedPath(path) << std::endl;
      break;
    case Status::readError:
      out << "Failed to read file " << quotedPath(path) << std::endl;
      // Returning here makes a read error the only status whose report does not end with the open
      // message.
      return;
    case Status::cannotOpen:
      break;
  }
  out << "Failed to open file " << quotedPath(path) << std::endl;
}
