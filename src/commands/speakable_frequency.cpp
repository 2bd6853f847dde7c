#include "commands/speakable_frequency.h"

#include <memory>

#include "commands/speakable_aviation_digits.h"
#include "commands/speakable_string.h"

SpeakableFrequency::SpeakableFrequency(int hertz)
    : SpeakableSequence("", "", ""),
      megahertz_((hertz / 1000000) % 1000),
      kilohertz_((hertz / 1000) % 1000) {
  if (megahertz_ >= 10) {
    append(std::make_unique<SpeakableAviationDigits>(megahertz_, 0));
    append(std::make_unique<SpeakableString>(" decimal "));
    // "decimal fife" for 118.500, but all three digits as soon as one of the last two counts.
    if (kilohertz_ % 100 == 0) {
      append(std::make_unique<SpeakableAviationDigit>(kilohertz_ / 100));
    } else {
      append(std::make_unique<SpeakableAviationDigits>(kilohertz_, 3));
    }
  } else {
    append(std::make_unique<SpeakableAviationDigits>(megahertz_ * 1000 + kilohertz_, 1));
  }
}

std::string SpeakableFrequency::getDisplayString() const {
  if (megahertz_ < 10) return std::to_string(megahertz_ * 1000 + kilohertz_) + " kHz";

  // Trailing zeros of the decimals are dropped, but one decimal always stays.
  const int hundreds = kilohertz_ / 100;
  const int tens = (kilohertz_ % 100) / 10;
  const int units = kilohertz_ % 10;
  std::string text = std::to_string(megahertz_) + "." + std::to_string(hundreds);
  if (tens != 0 || units != 0) text += std::to_string(tens);
  if (units != 0) text += std::to_string(units);
  return text + " MHz";
}
