#include "grammar/custom_phrase.h"

namespace {
// ASCII only, whatever the C locale says: the pronunciation dictionary knows no others.
bool isWordCharacter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '\'' || c == '.' ||
         c == '-';
}
}  // namespace

std::string customPhraseFault(const std::string& phrase) {
  if (phrase.empty()) return "the phrase is empty";
  if (phrase.front() == ' ' || phrase.back() == ' ' || phrase.find("  ") != std::string::npos) {
    return "the phrase has an empty word";
  }
  for (char c : phrase) {
    if (c != ' ' && !isWordCharacter(c)) {
      return "the phrase has a character other than letters, digits, apostrophe, period and hyphen";
    }
  }
  return {};
}
