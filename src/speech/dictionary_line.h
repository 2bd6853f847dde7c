// How a line of a pronunciation dictionary file reads: the word up to the first tab, its
// phones after it with the blanks around them taken off. A line without phones (no tab, or
// nothing but blanks after it, as an interrupted copy leaves) gives no word: the recognizer
// library crashes on a word without phones. Words are looked up lower-cased.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

inline char lowerCaseChar(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

inline std::string lowerCase(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), lowerCaseChar);
  return lower;
}

inline std::string_view dictionaryLineWord(std::string_view line) { return line.substr(0, line.find('\t')); }

inline std::string dictionaryLinePhones(std::string_view line) {
  std::size_t const tab = line.find('\t');
  if (tab == std::string_view::npos) return {};
  std::string_view phones = line.substr(tab + 1);
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::size_t const first = phones.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(phones.substr(first, phones.find_last_not_of(kBlanks) - first + 1));
}

// Whether the line gives a word: one with a name and phones.
inline bool dictionaryLineHasWord(std::string_view line) {
  return !dictionaryLineWord(line).empty() && !dictionaryLinePhones(line).empty();
}
