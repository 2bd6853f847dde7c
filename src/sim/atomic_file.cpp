#include "sim/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kTemporaryMark = ".tmp-";

// Creates a new file beside `target` that nobody else has opened; -1 on failure.
int createTemporaryBeside(fs::path const& target, fs::path& temporary) {
  // Shared by every call in the process, so two threads replacing the same file get different
  // names; the atomic increment keeps each number distinct.
  static std::atomic<unsigned> counter{0};
  // Each attempt takes a new counter value. Only a name already taken (EEXIST) leads to another
  // try; any other open error ends the loop at once with -1.
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target;
    temporary += std::string(kTemporaryMark) + std::to_string(getpid()) + "-" + std::to_string(counter++);
    // O_EXCL makes creation fail when the name already exists, so another writer's file is never
    // reused, and O_NOFOLLOW keeps a symbolic link at that name from being followed.
    int const fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// The process id in a temporary's name "<file>.tmp-<pid>-<counter>", when `name` is one of
// `file`'s temporaries; 0 otherwise.
pid_t temporaryOwner(std::string_view name, std::string_view file) {
  // Example: for file "a.cfg" the name "a.cfg.tmp-42-7" passes these tests; "a.cfg.tmp-" is too
  // short and "b.cfg.tmp-42-7" has the wrong prefix.
  if (name.size() <= file.size() + kTemporaryMark.size() || name.substr(0, file.size()) != file ||
      name.substr(file.size(), kTemporaryMark.size()) != kTemporaryMark)
    return 0;
  std::string_view rest = name.substr(file.size() + kTemporaryMark.size());
  auto const dash = rest.find('-');
  if (dash == std::string_view::npos) return 0;
  // A number as std::to_string writes it: digits, no leading zero.
  auto const digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos &&
           (text.size() == 1 || text[0] != '0');
  };
  std::string_view const pid = rest.substr(0, dash);
  // "42-7" splits into the pid "42" and the counter "7"; "042-7" and "42-" are refused.
  if (!digits(pid) || !digits(rest.substr(dash + 1))) return 0;
  pid_t owner = 0;
  auto const [end, error] = std::from_chars(pid.data(), pid.data() + pid.size(), owner);
  // A pid too large for pid_t makes from_chars report result_out_of_range, which gives 0 here.
  if (error != std::errc() || end != pid.data() + pid.size()) return 0;
  return owner;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    // write may store fewer bytes than asked, so the loop goes on after the part written and
    // retries a call interrupted by a signal.
    ssize_t const written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    content.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}
}  // namespace

bool replaceFileAtomically(fs::path const& path, std::string_view content) {
  std::error_code error;
  fs::path target = path;
  // Renaming onto the link itself would replace the link with a plain file, so the link is
  // resolved first. When resolution fails, the link path is used as given.
  if (fs::is_symlink(path, error)) {
    auto const resolved = fs::weakly_canonical(path, error);
    if (!error) target = resolved;
  }

  fs::path temporary;
  int const fd = createTemporaryBeside(target, temporary);
  if (fd < 0) return false;

  // The new file keeps the permissions of the one it replaces.
  struct stat existing {};
  bool ok = true;
  // Only the permission bits are copied. With no existing file the temporary keeps its creation
  // mode, 0666 reduced by the umask.
  if (::stat(target.c_str(), &existing) == 0) ok = ::fchmod(fd, existing.st_mode & 07777) == 0;
  // fsync before the rename puts the new content in storage before the name points at it.
  ok = ok && writeAll(fd, content) && ::fsync(fd) == 0;
  // close runs even after an earlier failure, so the descriptor is released; a failing close still
  // counts as a failure.
  ok = (::close(fd) == 0) && ok;
  ok = ok && ::rename(temporary.c_str(), target.c_str()) == 0;
  if (!ok) ::unlink(temporary.c_str());
  return ok;
}

std::vector<fs::path> removeInterruptedReplacements(fs::path const& path) {
  std::vector<fs::path> removed;
  std::error_code error;
  std::string const file = path.filename().string();
  fs::directory_iterator entries(path.parent_path(), error);
  for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
    fs::path const& entry = entries->path();
    pid_t const owner = temporaryOwner(entry.filename().native(), file);
    if (owner <= 0) continue;
    // A running process may be between its write and its rename.
    if (::kill(owner, 0) == 0 || errno != ESRCH) continue;
    std::error_code fileError;
    // symlink_status does not follow links, so a link or folder with a matching name stays.
    if (!fs::is_regular_file(fs::symlink_status(entry, fileError))) continue;
    if (fs::remove(entry, fileError)) removed.push_back(entry);
  }
  return removed;
}
