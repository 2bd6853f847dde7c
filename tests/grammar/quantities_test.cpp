// Spoken numbers, two-digit numbers, fractions and percentages.
#include <gtest/gtest.h>

#include "vocabulary_test_support.h"

// Expands to the two leading fields of each reading case: a pointer to the ParserAviation member
// rule and that member's name as a string.
#define RULE(member) &ParserAviation::member, #member

// Each reading is (value, words consumed).
TEST(Numbers, DigitsWithRadiotelephonyPronunciations) {
  // Every reading a rule can start with is listed, not only whole-phrase ones. digit_optional
  // offers the empty reading (0, 0) on each phrase here, so "seven" gives (0, 0) and (7, 1); "ten"
  // is no digit, and digit_nonzero rejects "oh".
  expectReadings({
      {RULE(digit), "niner", {{9, 1}}},  {RULE(digit), "oh", {{0, 1}}},     {RULE(digit), "zero", {{0, 1}}},
      {RULE(digit), "tree", {{3, 1}}},   {RULE(digit), "fower", {{4, 1}}},  {RULE(digit), "four_2", {{4, 1}}},
      {RULE(digit), "fife", {{5, 1}}},   {RULE(digit), "one_2", {{1, 1}}},  {RULE(digit), "eight", {{8, 1}}},
      {RULE(digit), "ten", {}},          {RULE(digit_nonzero), "oh", {}},   {RULE(digit_nonzero), "niner", {{9, 1}}},
      {RULE(teens_digit), "seventeen", {{17, 1}}}, {RULE(tens_digit), "seventy_2", {{70, 1}}},
      {RULE(digit_or_teens), "twelve", {{12, 1}}}, {RULE(digit_or_teens), "six", {{6, 1}}},
      {RULE(digit_optional), "hello", {{0, 0}}},   {RULE(digit_optional), "", {{0, 0}}},
      {RULE(digit_optional), "seven", {{0, 0}, {7, 1}}},
  });
}

TEST(Numbers, TwoDigitNumbers) {
  // Shorter prefixes are readings too: "four two" gives 4 from one word and 42 from two.
  // zero_two_digit_number wants two digits or a leading zero, so "five" alone gives nothing while
  // "oh five" gives 5 from two words.
  expectReadings({
      {RULE(two_digit_number), "four two", {{4, 1}, {42, 2}}},
      {RULE(two_digit_number), "five", {{5, 1}}},
      {RULE(two_digit_number), "zero seven", {{0, 1}, {7, 2}}},
      {RULE(zero_two_digit_number), "fifteen", {{15, 1}}},
      {RULE(zero_two_digit_number), "twenty five", {{20, 1}, {25, 2}}},
      {RULE(zero_two_digit_number), "oh five", {{5, 2}}},
      {RULE(zero_two_digit_number), "five", {}},
      {RULE(zero_two_digit_number), "niner niner", {{99, 2}}},
  });
}

TEST(Numbers, Percentages) {
  // "percent" is optional, so "fifty percent" gives 50 over two words and 50 over one. "hundred"
  // needs "one" before it, so "a hundred" gives nothing and "two hundred" only reads 2.
  expectReadings({
      {RULE(percentage), "one hundred percent", {{1, 1}, {100, 3}, {100, 2}}},
      {RULE(percentage), "fifty", {{50, 1}}},
      {RULE(percentage), "fifty percent", {{50, 2}, {50, 1}}},
      {RULE(percentage), "seventy five", {{70, 1}, {75, 2}}},
      {RULE(percentage), "nineteen percent", {{19, 2}, {19, 1}}},
      {RULE(percentage), "zero", {{0, 1}}},
      {RULE(percentage), "a hundred", {}},
      {RULE(percentage), "hundred", {}},
      {RULE(percentage), "two hundred", {{2, 1}}},
  });
}

// Only whole-phrase readings count here. The numerator must agree in number with its denominator
// and be no larger, so "one thirds", "two half", "three halves" and "five quarters" fail; "seven
// eighths" gives no reading.
TEST(Numbers, Fractions) {
  struct Case { std::string phrase; std::vector<Fraction> expected; };
  const std::vector<Case> cases{
      {"three quarters", {{3, 4}}}, {"a half", {{1, 2}}},     {"half", {{1, 2}}},
      {"one_2 third", {{1, 3}}},    {"fourth", {{1, 4}}},     {"two fourths", {{2, 4}}},
      {"six sixths", {{6, 6}}},     {"tree quarters", {{3, 4}}}, {"two halves", {{2, 2}}},
      {"a fifth", {{1, 5}}},        {"four fifths", {{4, 5}}},   {"quarter_2", {{1, 4}}},
      {"three halves", {}},         {"one thirds", {}},          {"two half", {}},
      {"seven eighths", {}},        {"five quarters", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(wholePhrase(vocabulary().fraction, c.phrase), c.expected) << c.phrase;
  // The empty numerator starts there too, but "one" is not "half": one reading only.
  EXPECT_EQ(readings(vocabulary().fraction, "one half"), (std::vector<std::pair<Fraction, int>>{{{1, 2}, 2}}));
}
