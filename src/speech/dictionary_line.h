// How a line of a pronunciation dictionary file reads: the word up to the first tab, its
// phones after it with the blanks around them taken off. A line without a tab is its own
// word and its own phones. Words are looked up lower-cased.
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
  std::string_view phones = tab == std::string_view::npos ? line : line.substr(tab + 1);
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::size_t const first = phones.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return std::string(phones.substr(first, phones.find_last_not_of(kBlanks) - first + 1));
}
