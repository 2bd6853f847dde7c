/*
 * The constructor creates the file with O_EXCL and O_NOFOLLOW, so it never writes into an existing
 * file or through a link. On EEXIST it removes the existing file only if lstat shows a regular
 * file owned by the effective user, then retries once. The destructor removes the file only when
 * this object made it.
 */
#include "speech/keyword_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

int createExclusive(std::filesystem::path const& path) {
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
}

bool isOurStaleFile(std::filesystem::path const& path) {
  struct stat info {};
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid();
}

}  // namespace

std::filesystem::path KeywordFile::defaultPath() {
  std::error_code error;
  std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  // Falls back when the system reports no temporary folder.
  if (error) folder = "/tmp";
  return folder / ("aerolocution_keywords_" + std::to_string(::getpid()) + ".txt");
}

KeywordFile::KeywordFile(std::filesystem::path path) : filePath(std::move(path)) {
  int fd = createExclusive(filePath);
  if (fd < 0 && errno == EEXIST && isOurStaleFile(filePath) && ::unlink(filePath.c_str()) == 0)
    fd = createExclusive(filePath);
  if (fd < 0) return;
  // Set before writing, so a partly written file is still removed by the destructor.
  madeHere = true;
  std::size_t const length = std::strlen(kContent);
  std::size_t done = 0;
  while (done < length) {
    ssize_t const count = ::write(fd, kContent + done, length - done);
    // An interrupted write is retried; any other error or a zero count ends the loop, leaving
    // written() false.
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    done += static_cast<std::size_t>(count);
  }
  writtenWhole = ::close(fd) == 0 && done == length;
}

KeywordFile::~KeywordFile() {
  if (madeHere) ::unlink(filePath.c_str());
}
