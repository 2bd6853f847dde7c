// Keeping a user's file before the plug-in writes over it: its text copied, or the file
// itself moved, to a name beside it that no other file holds, so that nothing of theirs is
// ever gone without a trace.
#pragma once
#include <filesystem>
#include <string_view>

#include "platform/value_or_error.h"

// Writes `text` (the file's content as read) to `path` + `suffix`, or, when that name is
// taken, to `path` + `suffix` + "-2", "-3", ...; a name that already holds the very same
// text is used again instead of making another copy. The copy's path, or why none was made.
ValueOrError<std::filesystem::path> keepCopy(std::filesystem::path const& path, std::string_view text,
                                             std::string_view suffix);

// Renames whatever is at `path` (also a folder or a named pipe) to the first free name of
// the same series; the new path, or why it could not be moved.
ValueOrError<std::filesystem::path> moveAside(std::filesystem::path const& path, std::string_view suffix);
