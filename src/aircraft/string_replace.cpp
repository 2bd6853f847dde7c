#include "aircraft/string_replace.h"

void string_replace_all(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  auto found = text.find(from);
  if (found == std::string::npos) return;
  // Built in one pass: replacing in place moved the rest of the text at every occurrence.
  std::string result;
  result.reserve(text.size());
  std::size_t copied = 0;  // text before this position is in `result`
  while (found != std::string::npos) {
    result.append(text, copied, found - copied);
    result += to;
    copied = found + from.size();
    // The search resumes one character after the start of the replacement, so an empty
    // replacement passes over the character that follows the occurrence.
    found = text.find(from, to.empty() ? copied + 1 : copied);
  }
  result.append(text, copied);
  text = std::move(result);
}
