// A spoken amount: a fraction ("one half") or a whole percentage ("fifty percent").
#pragma once
#include <cstdint>

#include "commands/fraction.h"

struct FractionOrPercentage {
  std::int32_t numerator = 0;
  std::int32_t denominator = 0;
  std::int32_t percentage = 0;
  bool isFraction = false;

  Fraction fraction() const { return Fraction{numerator, denominator}; }

  // Only the part that isFraction selects takes part in the comparison.
  friend bool operator==(const FractionOrPercentage& a, const FractionOrPercentage& b) {
    if (a.isFraction != b.isFraction) return false;
    if (a.isFraction) return a.numerator == b.numerator && a.denominator == b.denominator;
    return a.percentage == b.percentage;
  }
};
