// Mach numbers, flight levels, altitudes, headings, altimeter settings, frequencies,
// radio names and the APU, in the units the commands carry.
#include <gtest/gtest.h>

#include <algorithm>

#include "vocabulary_test_support.h"

// Pairs a ParserAviation member pointer with its name, so a failure message names the rule.
#define RULE(member) &ParserAviation::member, #member

namespace {
using WholeCase = RuleCase<int, std::vector<int>>;

// Only the readings that use the whole phrase.
void expectWhole(const std::vector<WholeCase>& cases) {
  // Keeps only readings that consume every word of the phrase; partial readings are left to
  // expectReadings.
  for (const auto& c : cases) {
    EXPECT_EQ(wholePhrase(vocabulary().*c.rule, c.phrase), c.expected) << c.ruleName << ": " << c.phrase;
  }
}
}  // namespace

TEST(Frequencies, ComFrequencyReadings) {
  // Each reading is (value in Hz, words used): "one two one point five two five" yields 121.5 at 5
  // words, 121.52 at 6 and 121.525 at 7; 117.9 and 140.0 yield nothing, and neither does a point
  // with no digit after it.
  expectReadings({
      {RULE(vhf_com_freq), "one two one point five", {{121'500'000, 5}}},
      {RULE(vhf_com_freq), "one two one point five two five", {{121'500'000, 5}, {121'520'000, 6}, {121'525'000, 7}}},
      {RULE(vhf_com_freq), "one thirty two point four seven three", {{132'400'000, 5}, {132'470'000, 6}}},
      {RULE(vhf_com_freq), "one two one five", {}},
      {RULE(vhf_com_freq), "one one seven point niner", {}},
      {RULE(vhf_com_freq), "one four zero point zero", {}},
      {RULE(vhf_com_freq), "one twenty point", {}},
  });
  expectWhole({
      {RULE(vhf_com_freq), "one eighteen point one", {118'100'000}},
      {RULE(vhf_com_freq), "one one eight point one", {118'100'000}},
      {RULE(vhf_com_freq), "one nineteen decimal two", {119'200'000}},
      {RULE(vhf_com_freq), "one twenty one point niner", {121'900'000}},
      {RULE(vhf_com_freq), "one twenty point seven", {120'700'000}},
      {RULE(vhf_com_freq), "one three niner point niner niner five", {139'995'000}},
      {RULE(vhf_com_freq), "one two three dot four five oh", {123'450'000}},
  });
}

TEST(Frequencies, NavAndAdfFrequencyReadings) {
  // A NAV frequency of 107.0 yields nothing, and 113.42 stops at 113.4; ADF digits are kilohertz
  // times 1000, and four digits are read whole only for 1234 and 1999 among these cases, so "two
  // three four five" stops at 234.
  expectReadings({
      {RULE(vhf_nav_freq), "one one three point five five", {{113'500'000, 5}, {113'550'000, 6}}},
      {RULE(vhf_nav_freq), "one zero seven point zero", {}},
      {RULE(vhf_nav_freq), "one one three point four two", {{113'400'000, 5}}},
      {RULE(adf_freq), "three five zero", {{350'000, 3}}},
      {RULE(adf_freq), "one two three four", {{123'000, 3}, {1'234'000, 4}}},
      {RULE(adf_freq), "zero five zero", {{50'000, 3}}},
      {RULE(adf_freq), "two three four five", {{234'000, 3}}},
      {RULE(adf_freq), "two three", {}},
  });
  expectWhole({
      {RULE(vhf_nav_freq), "one ten point three", {110'300'000}},
      {RULE(vhf_nav_freq), "one zero eight point one", {108'100'000}},
      {RULE(vhf_nav_freq), "one one niner point niner five", {119'950'000}},
      {RULE(adf_freq), "one niner niner niner", {1'999'000}},
  });
}

TEST(MachAndFlightLevels, Readings) {
  // Mach values are in hundredths: "point eight two" is 82, "one point two" is 120, a lone "eight"
  // is 800; flight levels are feet, so "three five zero" is 3500 at 4 words and 35000 at 5.
  expectReadings({
      {RULE(machnumber), "mach point eight two", {{80, 3}, {82, 4}}},
      {RULE(machnumber), "mach one point two", {{100, 2}, {120, 4}}},
      {RULE(machnumber), "mach eight two", {{800, 2}, {82, 3}}},
      {RULE(machnumber), "mach one two five", {{100, 2}, {12, 3}, {125, 4}}},
      {RULE(machnumber), "mach point", {}},
      {RULE(flight_level), "flight level three five zero", {{3'500, 4}, {35'000, 5}}},
      {RULE(flight_level), "flight level six zero zero", {{6'000, 4}}},
      {RULE(flight_level), "flight level three fifty", {}},
  });
  expectWhole({
      {RULE(machnumber), "mach niner niner niner", {999}},
      {RULE(flight_level), "flight level three fifty five", {35'500}},
      {RULE(flight_level), "flight level eight zero", {8'000}},
      {RULE(flight_level), "flight level zero niner zero", {9'000}},
  });
}

TEST(Altitudes, Readings) {
  // "one hundred feet" yields 100 both with and without the trailing "feet".
  expectReadings({
      // At least one number word: no words, or "feet" alone, is no altitude.
      {RULE(altitude), "", {}},
      {RULE(altitude), "feet", {}},
      {RULE(altitude), "five thousand five hundred", {{5'000, 2}, {5'500, 4}}},
      {RULE(altitude), "one hundred feet", {{100, 3}, {100, 2}}},
      {RULE(altitude), "thousand", {}},
      {RULE(altitude), "hundred", {}},
  });
  expectWhole({
      {RULE(altitude), "thirty five hundred", {3'500}},
      {RULE(altitude), "three five hundred", {3'500}},
      {RULE(altitude), "fifteen hundred", {1'500}},
      {RULE(altitude), "niner niner thousand niner hundred", {99'900}},
      {RULE(altitude), "thirty five thousand", {35'000}},
      {RULE(altitude), "one zero thousand feet", {10'000}},
  });
}

TEST(Headings, Readings) {
  // A lone "hundred" gives 100, a trailing "and" is absorbed, and 399 is accepted, but "four five
  // zero" has no whole reading.
  expectWhole({
      {RULE(heading), "two seven zero", {270}},
      {RULE(heading), "two seventy", {270}},
      {RULE(heading), "two hundred seventy", {270}},
      {RULE(heading), "one hundred and five", {105}},
      {RULE(heading), "hundred", {100}},
      {RULE(heading), "three hundred and", {300}},
      {RULE(heading), "zero niner zero", {90}},
      {RULE(heading), "three six zero degrees", {360}},
      {RULE(heading), "three niner niner", {399}},
      {RULE(heading), "four five zero", {}},
  });
  // "degrees" is optional, so 360 is read at both 4 and 3 words.
  const auto threeSixty = readings(vocabulary().heading, "three six zero degrees");
  for (const std::pair<int, int>& expected : {std::pair{360, 4}, std::pair{360, 3}}) {
    EXPECT_NE(std::find(threeSixty.begin(), threeSixty.end(), expected), threeSixty.end()) << expected.second;
  }
  const auto fourFive = readings(vocabulary().heading, "four five zero");
  // The partial readings are 4 and 45; 450 is not among them.
  EXPECT_EQ(fourFive, (Readings{{4, 1}, {45, 2}}));
}

TEST(AltimeterSettings, InchesAndHectopascals) {
  using Setting = std::tuple<int, pressure_unit_t>;
  const auto inches = pressure_unit_t::InchesHgHundredths;
  const auto hpa = pressure_unit_t::Hectopascal;
  struct Case { std::string phrase; std::vector<Setting> expected; };
  // Inches are stored in hundredths (2992 means 29.92) and cover 2700 to 3299 here; four-digit hPa
  // values 998 to 1099 are read as hectopascals; 3300, 1100 and "one zero point one three" yield
  // nothing.
  const std::vector<Case> cases{
      {"standard", {{2992, inches}}},
      {"two niner niner two", {{2992, inches}}},
      {"two niner point niner two", {{2992, inches}}},
      {"three zero decimal one five", {{3015, inches}}},
      {"two seven zero zero", {{2700, inches}}},
      {"three two niner niner", {{3299, inches}}},
      {"one zero one three", {{1013, hpa}}},
      {"niner niner eight", {{998, hpa}}},
      {"zero niner niner eight", {{998, hpa}}},
      {"one zero niner niner", {{1099, hpa}}},
      {"three three zero zero", {}},
      {"one one zero zero", {}},
      {"one zero point one three", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(wholePhrase(vocabulary().baro_pressure, c.phrase), c.expected) << c.phrase;
  // "standard" alone is already a setting, so "standard pressure" yields the same value at 1 and 2
  // words.
  EXPECT_EQ(readings(vocabulary().baro_pressure, "standard pressure"),
            (std::vector<std::pair<Setting, int>>{{{2992, inches}, 1}, {{2992, inches}, 2}}));
  // The unit travels as these numbers: hectopascals 0, inches 1.
  EXPECT_EQ(static_cast<int>(hpa), 0);
  EXPECT_EQ(static_cast<int>(inches), 1);
}

TEST(RadiosAndApu, NamesAreExactWords) {
  using RadioCase = RuleCase<radio_t, std::vector<radio_t>>;
  // Radio names are matched exactly: lower-case "com1" and a NAV name under com_radio yield
  // nothing.
  const std::vector<RadioCase> cases{
      {RULE(com_radio), "COM1", {radio_t::COM1}}, {RULE(com_radio), "COM2", {radio_t::COM2}},
      {RULE(com_radio), "com1", {}},              {RULE(com_radio), "NAV1", {}},
      {RULE(nav_radio), "NAV1", {radio_t::NAV1}}, {RULE(nav_radio), "NAV2", {radio_t::NAV2}},
      {RULE(adf_radio), "ADF1", {radio_t::ADF1}}, {RULE(adf_radio), "ADF2", {radio_t::ADF2}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wholePhrase(vocabulary().*c.rule, c.phrase), c.expected) << c.ruleName << ": " << c.phrase;
  }
  // The numbers these radio values travel as.
  EXPECT_EQ(static_cast<int>(radio_t::NAV2), 3);
  EXPECT_EQ(static_cast<int>(radio_t::ADF1), 4);

  // The article is optional and may take its suffixed form; each phrase must give exactly one
  // reading.
  for (const char* phrase : {"apu", "the apu", "the_2 apu"}) {
    EXPECT_EQ(wholePhrase(vocabulary().apu, phrase).size(), 1u) << phrase;
  }
  EXPECT_TRUE(readings(vocabulary().apu, "the").empty());
}
