#include "commands/speakable_mach.h"

#include <cstdint>
#include <memory>

#include "commands/speakable_aviation_digits.h"
#include "commands/speakable_string.h"

namespace {

// The magnitude in 64 bits, so that the lowest int has one too.
std::int64_t magnitudeOf(int value) { return value < 0 ? -static_cast<std::int64_t>(value) : value; }

}  // namespace

SpeakableMach::SpeakableMach(int hundredths)
    : SpeakableSequence("", "", ""), hundredths_(hundredths) {
  // No aircraft flies at a negative Mach number, but a wrong reading still speaks sensibly.
  const std::int64_t magnitude = magnitudeOf(hundredths);
  const int whole = static_cast<int>(magnitude / 100);
  append(std::make_unique<SpeakableString>(hundredths < 0 ? "Mach minus " : "Mach "));
  if (whole > 0) {
    // Whole Mach numbers are single digits in practice; larger ones say "unknown".
    append(std::make_unique<SpeakableAviationDigit>(whole));
    append(std::make_unique<SpeakableString>(" point "));
  } else {
    append(std::make_unique<SpeakableString>("point "));
  }
  append(std::make_unique<SpeakableAviationDigits>(static_cast<int>(magnitude % 100), 2));
}

std::string SpeakableMach::getDisplayString() const {
  const std::int64_t magnitude = magnitudeOf(hundredths_);
  const int fraction = static_cast<int>(magnitude % 100);
  std::string text = hundredths_ < 0 ? "M-" : "M";
  text += std::to_string(magnitude / 100) + ".";
  if (fraction < 10) text += '0';
  return text + std::to_string(fraction);
}
