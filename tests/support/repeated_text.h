// Texts of one piece repeated, for the limits that count characters: "É" is one character
// of two bytes, so a run of it puts a byte limit inside a character.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view kTwoByteLetter = "\u00c9";

inline std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}
