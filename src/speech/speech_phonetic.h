// Case-insensitive replacement, with which answers are rewritten so that the synthesizer
// says abbreviations the way pilots do (SpeechEngine::makeSpeechPhonetic).
#pragma once
#include <algorithm>
#include <locale>
#include <string>

// Compares two characters by their upper-case forms in a locale.
template <typename charT>
class case_insensitive_equal {
 public:
  explicit case_insensitive_equal(std::locale const& locale)
      : locale_(locale), ctype_(std::use_facet<std::ctype<charT>>(locale_)) {}

  bool operator()(charT left, charT right) const { return ctype_.toupper(left) == ctype_.toupper(right); }

 private:
  std::locale locale_;
  std::ctype<charT> const& ctype_;
};

// Replaces, in place, every occurrence of search that matches ignoring case with replacement,
// inserted as written. After each replacement the search goes on one character after its
// start, in the changed text, so a replacement must not contain search past its first character.
template <typename charT>
void string_ireplace_all(std::basic_string<charT>& text, std::basic_string<charT> const& search,
                         std::basic_string<charT> const& replacement, std::locale const& locale) {
  if (search.empty()) return;
  const case_insensitive_equal<charT> equal(locale);
  typename std::basic_string<charT>::size_type from = 0;
  while (from < text.size()) {
    auto found = std::search(text.begin() + from, text.end(), search.begin(), search.end(), equal);
    if (found == text.end()) return;
    const auto at = static_cast<typename std::basic_string<charT>::size_type>(found - text.begin());
    text.replace(at, search.size(), replacement);
    from = at + 1;
  }
}
