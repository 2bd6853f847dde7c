// Replaces a file's content so that a failed write never leaves it half written: the
// new content goes to a fresh file in the same folder, which then takes the old one's
// place in one rename.
#pragma once
#include <filesystem>
#include <string_view>

// True when the file now holds `content`; on false the previous file is untouched.
// A path that is a symbolic link writes through the link to the file it names.
bool replaceFileAtomically(std::filesystem::path const& path, std::string_view content);
