/*
 * Turns hertz values, fractions and shares into short texts by integer division and digit picking.
 */
#include "commands/value_texts.h"

// Example: 118525000 gives 118, then digits 5 and 2, then kilohertz digit 5, so "118.525";
// 118500000 has kilohertz digit 0, so "118.50".
std::string vhf_frequency_to_string(int hertz) {
  std::string text = std::to_string(hertz / 1000000) + ".";
  text += std::to_string((hertz / 100000) % 10);
  text += std::to_string((hertz / 10000) % 10);
  if (const int kilohertz_digit = (hertz / 1000) % 10; kilohertz_digit != 0) {
    text += std::to_string(kilohertz_digit);
  }
  return text;
}

// Integer division drops everything below a kilohertz, so 350500 gives "350".
std::string adf_frequency_to_string(int hertz) { return std::to_string(hertz / 1000); }

std::string to_string(Fraction const& fraction) {
  return std::to_string(fraction.numerator) + "/" + std::to_string(fraction.denominator);
}

std::string to_string(FractionOrPercentage const& share) {
  if (share.isFraction) return to_string(share.fraction());
  return std::to_string(share.percentage) + "%";
}
