// The one-line text form in which the plug-in writes its JSON files: members in byte
// order of their keys, ", " between members and elements, ": " after keys, numbers with
// 17 significant digits. Text that is not valid UTF-8 is replaced, never thrown about.
#pragma once
#include <cstddef>
#include <string>

#include <nlohmann/json.hpp>

std::string toJsonText(nlohmann::json const& value);

// The most characters of a parser's message kept: the message quotes the text it stopped
// in, and a file may hold a string of a megabyte.
inline constexpr std::size_t kMaxJsonErrorCharacters = 300;

// Parses a whole JSON text without throwing: the value, or null with the parser's
// message in `error` (within kMaxJsonErrorCharacters). A text that is just `null` also
// gives null, with an empty message.
nlohmann::json parseJsonText(std::string const& text, std::string& error);
