// Finding a key that one object of a JSON text holds more than once. The JSON library keeps
// only the last value of such a key, so a file holding one does not come back the same when
// it is written again.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <variant>
#include <vector>

struct RepeatedJsonKey {
  std::string key;
  // Where the object holding it is: the member names and element indices (from 0) leading
  // to it from the top; empty for the top level.
  std::vector<std::variant<std::string, std::size_t>> path;
};

// The first key repeated in one object of a valid JSON text, in the order of the text;
// nothing when every key is single.
std::optional<RepeatedJsonKey> firstRepeatedJsonKey(std::string const& text);
