/*
 * Both functions walk one series of candidate names and stop at the first usable one. keepCopy
 * reuses a name that already holds the identical text, and otherwise writes to the first free
 * name. moveAside renames the file onto the first free name. taken decides what is free and
 * holdsText what matches. When all twenty names are used, each reports a message naming the whole
 * series.
 */
#include "sim/kept_copy.h"

#include <stdio.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "sim/atomic_file.h"
#include "sim/bounded_file.h"

namespace fs = std::filesystem;

namespace {
// Enough for every copy a pilot would keep; past that, something keeps making them.
constexpr int kMaxNames = 20;

fs::path candidateName(fs::path const& path, std::string_view suffix, int number) {
  fs::path name = path;
  name += std::string(suffix);
  // Number 1 adds nothing more, so for the suffix ".bak" the names run file.bak, file.bak-2, up to
  // file.bak-20.
  if (number > 1) name += "-" + std::to_string(number);
  return name;
}

bool taken(fs::path const& name) {
  std::error_code error;
  // symlink_status looks at a link itself, so a dangling link counts as taken rather than free.
  auto const status = fs::symlink_status(name, error);
  // A name that cannot even be looked at is no place for a copy either.
  return fs::exists(status) || (error && error != std::errc::no_such_file_or_directory);
}

bool holdsText(fs::path const& name, std::string_view text) {
  std::error_code error;
  // A folder, a link or any other file that is not regular never matches.
  if (!fs::is_regular_file(fs::symlink_status(name, error))) return false;
  // Comparing sizes first avoids reading a file whose length already differs. The read is then
  // bounded by the expected size.
  auto const size = fs::file_size(name, error);
  if (error || size != text.size()) return false;
  auto const file = readBoundedFile(name, text.size());
  return file.status == BoundedFile::Read && file.text == text;
}

std::string allTaken(fs::path const& path, std::string_view suffix) {
  return "the names " + candidateName(path, suffix, 1).filename().string() + " to " +
         candidateName(path, suffix, kMaxNames).filename().string() + " are all taken";
}
}  // namespace

ValueOrError<fs::path> keepCopy(fs::path const& path, std::string_view text, std::string_view suffix) {
  for (int number = 1; number <= kMaxNames; ++number) {
    fs::path const name = candidateName(path, suffix, number);
    // A taken name that does not hold the same text is skipped and never written over.
    if (taken(name)) {
      if (holdsText(name, text)) return name;
      continue;
    }
    // A failed write ends the search instead of trying the next name.
    if (!replaceFileAtomically(name, text))
      return ValueOrError<fs::path>::failure("could not write " + name.string());
    return name;
  }
  return ValueOrError<fs::path>::failure(allTaken(path, suffix));
}

ValueOrError<fs::path> moveAside(fs::path const& path, std::string_view suffix) {
  for (int number = 1; number <= kMaxNames; ++number) {
    fs::path const name = candidateName(path, suffix, number);
    if (taken(name)) continue;
    // ::rename moves whatever the path names, including a folder. On failure, errno gives the
    // reason included in the message.
    if (::rename(path.c_str(), name.c_str()) != 0)
      return ValueOrError<fs::path>::failure("could not move it to " + name.string() + ": " + std::strerror(errno));
    return name;
  }
  return ValueOrError<fs::path>::failure(allTaken(path, suffix));
}
