// Log texts of frequencies, fractions and shares.
#include "commands/value_texts.h"

#include <gtest/gtest.h>

namespace {

// Hertz are shown as megahertz with at least two decimals and a third only when it is not zero:
// 118500000 gives "118.50" and 118525000 gives "118.525".
TEST(ValueTexts, VhfFrequencyKeepsTwoDecimalsAndTruncates) {
  const struct {
    int hertz;
    const char* text;
  } cases[] = {
      {118525000, "118.525"}, {118500000, "118.50"},  {121500000, "121.50"},
      {118000000, "118.00"},  {118005000, "118.005"}, {108100000, "108.10"},
      {118527500, "118.527"},  // the last 500 Hz are dropped, not rounded
  };
  for (const auto& c : cases) EXPECT_EQ(vhf_frequency_to_string(c.hertz), c.text) << c.hertz;
}

TEST(ValueTexts, AdfFrequencyIsWholeKilohertz) {
  // 1750500 Hz gives "1750": the extra 500 Hz are dropped.
  EXPECT_EQ(adf_frequency_to_string(350000), "350");
  EXPECT_EQ(adf_frequency_to_string(1750500), "1750");
}

// Numerator and denominator print as given, including the sign and a zero denominator.
TEST(ValueTexts, FractionAsSpokenNeverReduced) {
  EXPECT_EQ(to_string(Fraction{2, 3}), "2/3");
  EXPECT_EQ(to_string(Fraction{4, 8}), "4/8");
  EXPECT_EQ(to_string(Fraction{-1, 2}), "-1/2");
  EXPECT_EQ(to_string(Fraction{1, 0}), "1/0");
}

TEST(ValueTexts, ShareReadsOnlyTheSelectedPart) {
  // As in speech, the boolean selects the fraction (true) or the percentage (false).
  FractionOrPercentage percent{3, 4, 45, false};
  EXPECT_EQ(to_string(percent), "45%");
  FractionOrPercentage fraction{3, 4, 45, true};
  EXPECT_EQ(to_string(fraction), "3/4");
}

}  // namespace
