/*
 * Builds the spoken altitude as a flat sequence with empty separators, so each text piece carries
 * its own blanks. The written form comes from the header's override and never reads these pieces.
 * The magnitude is split into thousands, the hundreds digit and the part below 100, and each
 * nonzero part appends its words in that order.
 */
#include "commands/speakable_altitude.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "commands/speakable_aviation_digits.h"
#include "commands/speakable_string.h"

namespace {

// The part below 100 in plain English, each word with a leading blank; empty for 0.
std::string belowHundredWords(int rest) {
  constexpr std::array<std::string_view, 9> teens{" eleven",    " twelve",    " thirteen",
                                                  " fourteen",  " fifteen",   " sixteen",
                                                  " seventeen", " eighteen",  " nineteen"};
  constexpr std::array<std::string_view, 9> tens{" ten",   " twenty",  " thirty",
                                                 " forty", " fifty",   " sixty",
                                                 " seventy", " eighty", " ninety"};
  constexpr std::array<std::string_view, 9> units{" one", " two",   " three", " four", " five",
                                                  " six", " seven", " eight", " nine"};
  // Eleven to nineteen need words of their own, while 10 falls through to the tens table as "
  // ten".
  if (rest >= 11 && rest <= 19) return std::string(teens[static_cast<std::size_t>(rest - 11)]);
  std::string words;
  if (const int ten = rest / 10; ten >= 1) words += tens[static_cast<std::size_t>(ten - 1)];
  if (const int unit = rest % 10; unit >= 1) words += units[static_cast<std::size_t>(unit - 1)];
  return words;
}

}  // namespace

SpeakableAltitude::SpeakableAltitude(int feet) : SpeakableSequence("", "", ""), feet_(feet) {
  // The magnitude in 64 bits, so that the lowest int has one too.
  const std::int64_t magnitude = feet < 0 ? -static_cast<std::int64_t>(feet) : feet;
  // 35250 gives thousands 35, hundreds 2 and rest 50, spoken "tree-fife tousand two hundred
  // fifty".
  const int thousands = static_cast<int>(magnitude / 1000);
  const int hundreds = static_cast<int>((magnitude / 100) % 10);
  const int rest = static_cast<int>(magnitude % 100);

  if (feet < 0) {
    // Below 100 the words bring their own leading blank.
    append(std::make_unique<SpeakableString>(magnitude >= 100 ? "minus " : "minus"));
  }
  if (thousands > 0) {
    append(std::make_unique<SpeakableAviationDigits>(thousands, 0));
    // With no hundreds, the next piece is the below-100 words, which bring their own blank: 1020
    // is spoken "one tousand twenty".
    append(std::make_unique<SpeakableString>(hundreds != 0 ? " tousand " : " tousand"));
  }
  if (hundreds != 0) {
    append(std::make_unique<SpeakableAviationDigit>(hundreds));
    append(std::make_unique<SpeakableString>(" hundred"));
  }
  // Zero appends no piece at all, so its speech is empty.
  if (rest != 0) append(std::make_unique<SpeakableString>(belowHundredWords(rest)));
}
