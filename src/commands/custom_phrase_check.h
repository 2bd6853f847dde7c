// Whether a custom phrase can become part of the grammar. A phrase that cannot (empty,
// an empty word, a character the recognizer's grammar cannot hold, or longer than anyone
// says in one command) is left out of the grammar and the vocabulary, and refused in the
// editor. The limits on the list as a whole are in custom_command_places.h.
#pragma once
#include <cstddef>
#include <string>

#include "commands/string_split.h"
#include "parser/utf8_text.h"

// Far beyond any spoken command ("turn on the left and right landing lights" is 8 words);
// the recognizer's grammar grows with every word of a phrase, and a phrase of thousands of
// words exhausts its memory.
inline constexpr std::size_t kMaxCustomPhraseWords = 16;
// Characters as the pilot sees them (UTF-8 code points), not bytes.
inline constexpr std::size_t kMaxCustomPhraseCharacters = 160;
// Why the phrase cannot be used, or the empty text when it can.
inline std::string customPhraseProblem(std::string const& phrase) {
  if (phrase.empty()) return "the phrase is empty";
  if (characterCount(phrase) > kMaxCustomPhraseCharacters)
    return "the phrase is longer than " + std::to_string(kMaxCustomPhraseCharacters) + " characters";
  auto const words = string_split(phrase, ' ');
  if (words.size() > kMaxCustomPhraseWords)
    return "the phrase has more than " + std::to_string(kMaxCustomPhraseWords) + " words";
  for (auto const& word : words) {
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
