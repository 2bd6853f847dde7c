// A spoken fraction ("two quarters") as said: never reduced, so 2/4 and 1/2 differ.
#pragma once
#include <cstdint>

struct Fraction {
  std::int32_t numerator = 0;
  std::int32_t denominator = 0;

  friend bool operator==(const Fraction&, const Fraction&) = default;
};
