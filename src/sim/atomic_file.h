// Replaces a file's content so that a failed write never leaves it half written: the
// new content goes to a fresh file in the same folder, which then takes the old one's
// place in one rename.
#pragma once
#include <filesystem>
#include <string_view>
#include <vector>

// True when the file now holds `content`; on false the previous file is untouched.
// A path that is a symbolic link writes through the link to the file it names.
bool replaceFileAtomically(std::filesystem::path const& path, std::string_view content);

// Removes what replacements of `path` left beside it when their process was killed
// mid-write: plain files named exactly as replaceFileAtomically names its temporaries,
// whose process no longer runs. Returns the names removed; errors of the file system
// leave a file where it is.
std::vector<std::filesystem::path> removeInterruptedReplacements(std::filesystem::path const& path);
