// Picks the word of an enumeration value from a list indexed by the value, with a
// fixed word for any value outside the list.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

template <typename Enum, std::size_t N>
std::string enumerationWord(Enum value, const std::array<std::string_view, N>& words,
                   std::string_view fallback) {
  const auto index = static_cast<std::int32_t>(value);
  if (index < 0 || static_cast<std::size_t>(index) >= N) return std::string(fallback);
  return std::string(words[static_cast<std::size_t>(index)]);
}
