// Whether a custom phrase can become part of the grammar. A phrase that cannot (empty,
// an empty word, or a character the recognizer's grammar cannot hold) is left out of
// the grammar and the vocabulary, and refused in the editor.
#pragma once
#include <string>

#include "commands/string_split.h"

// Why the phrase cannot be used, or the empty text when it can.
inline std::string customPhraseProblem(std::string const& phrase) {
  if (phrase.empty()) return "the phrase is empty";
  for (auto const& word : string_split(phrase, ' ')) {
    if (word.empty()) return "the phrase has an empty word (two blanks, or a blank at either end)";
    for (char const ch : word) {
      bool const allowed = (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') ||
                           (ch >= '0' && ch <= '9') || ch == '\'' || ch == '.' || ch == '-';
      if (!allowed)
        return "the word \"" + word +
               "\" holds a character other than a letter, digit, apostrophe, period or hyphen";
    }
  }
  return {};
}
