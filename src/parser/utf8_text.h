// UTF-8 text measured and cut by characters (code points): limits on what a pilot types,
// reads or finds in the log count what they see, and no cut leaves half a character. Lives
// here, with the standard library only, so that every folder may use it.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view kEllipsis = "\u2026";

// A byte that continues a character begun before it. Text that is not valid UTF-8 still
// counts: each stray byte that starts no character is counted as one.
inline bool isUtf8Continuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

inline std::size_t characterCount(std::string_view text) {
  std::size_t count = 0;
  for (char const byte : text) count += isUtf8Continuation(byte) ? 0 : 1;
  return count;
}

// The byte length of the first `characters` characters of `text` (all of it when shorter).
inline std::size_t prefixBytes(std::string_view text, std::size_t characters) {
  std::size_t counted = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (isUtf8Continuation(text[i])) continue;
    if (counted == characters) return i;
    ++counted;
  }
  return text.size();
}

// The byte length of the longest start of `text` within `maxBytes` bytes that ends between
// characters: for limits that bound memory rather than what a reader sees.
inline std::size_t wholeCharacterBytes(std::string_view text, std::size_t maxBytes) {
  if (text.size() <= maxBytes) return text.size();
  std::size_t end = maxBytes;
  while (end > 0 && isUtf8Continuation(text[end])) --end;
  return end;
}

// `text` when it has at most `maxCharacters` characters; else its start with "…" at the
// end, both together within `maxCharacters`.
inline std::string shortenedText(std::string_view text, std::size_t maxCharacters) {
  std::size_t const kept = prefixBytes(text, maxCharacters);
  if (kept == text.size()) return std::string(text);
  if (maxCharacters == 0) return {};
  std::string out(text.substr(0, prefixBytes(text, maxCharacters - 1)));
  out += kEllipsis;
  return out;
}
