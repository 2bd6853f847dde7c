#include "commands/speakable_aviation_digits.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

std::string SpeakableAviationDigit::getSpeechString() const {
  constexpr std::array<std::string_view, 10> words{"zero", "one", "two",   "tree",  "fower",
                                                   "fife", "six", "seven", "eight", "niner"};
  if (digit_ < 0 || digit_ > 9) return "unknown";
  return std::string(words[static_cast<std::size_t>(digit_)]);
}

SpeakableAviationDigits::SpeakableAviationDigits(int value, unsigned long minimum_digits)
    : SpeakableSequence("", "-", "-") {
  // The magnitude in 64 bits, so that the lowest int has one too.
  const bool negative = value < 0;
  std::int64_t rest = negative ? -static_cast<std::int64_t>(value) : value;
  std::vector<int> digits;  // least significant first
  while (rest != 0) {
    digits.push_back(static_cast<int>(rest % 10));
    rest /= 10;
  }
  while (digits.size() < minimum_digits) digits.push_back(0);

  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    std::unique_ptr<Speakable> part = std::make_unique<SpeakableAviationDigit>(*digit);
    if (negative && digit == digits.rbegin()) {
      // The sign joins the first digit, so the digit separator does not follow "minus".
      auto signed_digit = std::make_unique<SpeakableSequence>("", " ", " ");
      signed_digit->append(std::make_unique<SpeakableMinusSign>());
      signed_digit->append(std::move(part));
      part = std::move(signed_digit);
    }
    append(std::move(part));
  }
}
