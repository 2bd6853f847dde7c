// Cuts a text at every separator; shared by the custom-command phrases and the grammar.
#pragma once
#include <string>
#include <vector>

// The pieces between separators, in order, empty pieces included: a text without a
// separator gives itself, the empty text gives one empty piece.
inline std::vector<std::string> string_split(std::string const& text, char separator) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  for (;;) {
    auto const end = text.find(separator, start);
    if (end == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
}
