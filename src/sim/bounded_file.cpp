/*
 * Reads a whole file into memory within a size cap and reports Missing, Unreadable with a reason,
 * or Read with the text. The descriptor is opened non-blocking and checked with fstat before any
 * read, and Closer closes it on every return path.
 */
#include "sim/bounded_file.h"

#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace {
struct Closer {
  int fd;
  ~Closer() { ::close(fd); }
};
}  // namespace

BoundedFile readBoundedFile(std::filesystem::path const& path, std::size_t maxBytes) {
  // Non-blocking, so that opening a named pipe with no writer returns at once.
  int const fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    int const error = errno;
    if (error == ENOENT) return {BoundedFile::Missing, {}, {}};
    return {BoundedFile::Unreadable, {}, std::strerror(error)};
  }
  Closer const closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return {BoundedFile::Unreadable, {}, std::strerror(errno)};
  if (!S_ISREG(info.st_mode)) return {BoundedFile::Unreadable, {}, "not a regular file"};
  // The limit is checked twice: against the size fstat reports, and against the bytes actually
  // read, because the file can grow in between.
  std::string const tooLarge = "larger than " + byteSizeText(maxBytes);
  if (info.st_size < 0 || static_cast<unsigned long long>(info.st_size) > maxBytes)
    return {BoundedFile::Unreadable, {}, tooLarge};
  std::string text;
  // Reserving is bounded, since the stat size already passed the limit check.
  text.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[4096];
  for (;;) {
    ssize_t const count = ::read(fd, chunk, sizeof chunk);
    if (count < 0 && errno == EINTR) continue;
    if (count < 0) return {BoundedFile::Unreadable, {}, std::strerror(errno)};
    if (count == 0) break;
    text.append(chunk, static_cast<std::size_t>(count));
    if (text.size() > maxBytes) return {BoundedFile::Unreadable, {}, tooLarge};
  }
  return {BoundedFile::Read, std::move(text), {}};
}

std::string byteSizeText(std::size_t bytes) {
  constexpr std::size_t kib = 1024;
  constexpr std::size_t mib = 1024 * kib;
  // Example: 1048576 gives "1 MiB" and 65536 gives "64 KiB", while 1500 gives "1500 bytes" because
  // it is not a whole number of KiB.
  if (bytes >= mib && bytes % mib == 0) return std::to_string(bytes / mib) + " MiB";
  if (bytes >= kib && bytes % kib == 0) return std::to_string(bytes / kib) + " KiB";
  return std::to_string(bytes) + (bytes == 1 ? " byte" : " bytes");
}
