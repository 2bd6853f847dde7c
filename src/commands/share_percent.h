// The whole percent that a spoken share asks for: a fraction rounded to the nearest
// percent (ties to even), or the percentage as said. Not limited to 0-100.
#pragma once
#include <cmath>

#include "commands/fraction_or_percentage.h"

inline int percentOf(FractionOrPercentage const& share) {
  if (!share.isFraction) return share.percentage;
  // No phrase says "over zero"; a zero denominator still must not reach lrint.
  if (share.denominator == 0) return 0;
  return static_cast<int>(std::lrint(share.numerator * 100.0 / share.denominator));
}
