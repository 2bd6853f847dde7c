/*
 * Builds the numeric phrases on top of the number words of ParserQuantities. Each spoken digit is
 * scaled to its place value with the times helpers, and the values a sequence yields are summed,
 * so every phrase ends as a plain integer in the unit its command carries. For example, a com
 * frequency is summed from megahertz and kilohertz parts into hertz. The radio names and the APU
 * phrase are defined here as well.
 */
#include "grammar/parser_aviation.h"

#include <functional>

ParserAviation::ParserAviation() {
  using Pair = std::tuple<int, int>;
  // Each helper scales one number to its place; aPlusB adds the two values a sequence yields.
  const std::function<int(int)> times10 = [](int v) { return v * 10; };
  const std::function<int(int)> times100 = [](int v) { return v * 100; };
  const std::function<int(int)> times1000 = [](int v) { return v * 1000; };
  const std::function<int(int)> timesMillion = [](int v) { return v * 1000000; };
  const std::function<int(Pair)> aPlusB = [](Pair p) { return std::get<0>(p) + std::get<1>(p); };
  // Reads a pair as two digits, so (4, 5) gives 45 and (0, 9) gives 9.
  const std::function<int(Pair)> tenAPlusB = [](Pair p) { return 10 * std::get<0>(p) + std::get<1>(p); };

  // Mach in hundredths: "mach point eight two" is 82.
  machnumber = lit("mach") >>
               ((((digit[times100] >> point >> digit[times10])[aPlusB]) >> (digit | attr(0)))[aPlusB] |
                (((digit[times100] >> digit[times10])[aPlusB]) >> digit)[aPlusB] |
                (point >> digit[times10] >> (digit | attr(0)))[aPlusB] |
                (digit[times10] >> digit)[aPlusB] |
                digit[times100]);

  ParserNode<int> flight_level_first_digit("flight_level_first_digit"), flight_level_1("flight_level_1"),
      flight_level_2("flight_level_2"), flight_level_3("flight_level_3");
  // The first digit runs from zero to five, so three-digit levels stop at 599.
  flight_level_first_digit = zero | one | two | three | four | five;
  flight_level_1 = (digit[times10] >> digit)[aPlusB];
  flight_level_2 = (((flight_level_first_digit[times100] >> tens_digit)[aPlusB]) >> digit)[aPlusB];
  flight_level_3 = (((flight_level_first_digit[times100] >> digit[times10])[aPlusB]) >> digit)[aPlusB];
  // The three-word forms are tried before the two-digit one, and the level becomes feet: "three
  // five zero" gives 300 + 50 + 0 = 350 and then 35000, while "two five" gives 2500.
  flight_level = lit("flight") >> lit("level") >> (flight_level_2 | flight_level_3 | flight_level_1)[times100];

  ParserNode<int> alt_leading_one_two("alt_leading_one_two"), alt_leading_digits("alt_leading_digits"),
      alt_thousand_hundred("alt_thousand_hundred"), alt_hundred("alt_hundred");
  // "one two" gives 12, so "one two thousand five hundred" gives 12000 + 500 = 12500.
  alt_leading_one_two = (digit[times10] >> digit)[aPlusB];
  alt_leading_digits = zero_two_digit_number | alt_leading_one_two | digit_or_teens;
  // At least one number word: a clipped "set altitude" must never become a target of 0.
  alt_thousand_hundred = ((alt_leading_digits[times1000] >> thousandw) >> (digit[times100] >> hundredw | attr(0)))[aPlusB];
  // The bare hundreds form: "five hundred" gives 500.
  alt_hundred = alt_leading_digits[times100] >> hundredw;
  altitude = (alt_thousand_hundred | alt_hundred) >> opt(lit("feet"));

  const auto inchesHg = pressure_unit_t::InchesHgHundredths;
  const auto hectopascal = pressure_unit_t::Hectopascal;
  ParserNode<int> baro_pressure_hundreds("baro_pressure_hundreds"), baro_pressure_val("baro_pressure_val"),
      baro_pressure_hpa_hundreds("baro_pressure_hpa_hundreds"), baro_pressure_hpa("baro_pressure_hpa");
  // The inHg whole part runs from 27 to 32 and is read digit by digit.
  baro_pressure_hundreds = (three[times10] >> (zero | one | two))[aPlusB] |
                           (two[times10] >> (seven | eight | nine))[aPlusB];
  // Standard pressure always gives 2992 in hundredths of inHg.
  baro_pressure_std = lit("standard") >> opt(lit("pressure")) >> (attr(2992) >> attr(inchesHg));
  // The point is optional: "two nine nine two" gives 29 × 100 + 92 = 2992.
  baro_pressure_val =
      (baro_pressure_hundreds[times100] >> opt(point) >> (digit[times10] >> digit)[aPlusB])[aPlusB];
  // The hPa hundreds are 10, 09 or 9, so "one zero one three" gives 1013 and "nine nine eight"
  // gives 998.
  baro_pressure_hpa_hundreds = (one[times10] >> zero)[aPlusB] | (zero[times10] >> nine)[aPlusB] | nine;
  baro_pressure_hpa = (baro_pressure_hpa_hundreds[times100] >> (digit[times10] >> digit)[aPlusB])[aPlusB];
  // inHg readings begin with two or three and hPa readings with one, zero or nine, so the two
  // value forms never start with the same word.
  baro_pressure = baro_pressure_std | baro_pressure_val >> attr(inchesHg) | baro_pressure_hpa >> attr(hectopascal);

  ParserNode<int> heading_hundreds("heading_hundreds");
  // Without a spoken hundreds digit the hundred counts as one: "hundred twenty" gives 120, and
  // "two hundred and seventy" gives 270.
  heading_hundreds = (one | two | three | attr(1)) >> hundredw >> opt(andw);
  // Digit-by-digit headings use the place-value form: "zero nine zero" gives 0 + 90 = 90 and "two
  // seven zero" gives 200 + 70 = 270, while a pair such as "three five" gives 35.
  heading = (((heading_hundreds[times100] >>
               (teens_digit | (tens_digit >> (digit | attr(0)))[aPlusB] | digit | attr(0)))[aPlusB]) |
             (((zero | one | two | three)[times100] >>
               (teens_digit | (tens_digit >> (digit | attr(0)))[aPlusB] | (digit >> digit)[tenAPlusB]))[aPlusB]) |
             teens_digit |
             (digit >> digit)[tenAPlusB] |
             (tens_digit >> (digit | attr(0)))[aPlusB] |
             digit) >>
            opt(degrees);

  ParserNode<int> vhf_com_mhz("vhf_com_mhz"), vhf_nav_mhz("vhf_nav_mhz"), vhf_com_khz_tens("vhf_com_khz_tens"),
      vhf_com_khz("vhf_com_khz"), vhf_nav_khz("vhf_nav_khz");
  // 118 to 139 MHz, always beginning with "one".
  vhf_com_mhz = (one[times100] >> (eighteen | nineteen | ((twenty | thirty) >> digit_optional)[aPlusB] |
                                   (one >> (eight | nine))[tenAPlusB] | ((two | three) >> digit)[tenAPlusB]))[aPlusB];
  // 108 to 119 MHz.
  vhf_nav_mhz = (one[times100] >> (teens_digit | ((one >> digit) | (zero >> (eight | nine)))[tenAPlusB]))[aPlusB];
  // The digits after the point, in kHz; a third digit can only be zero or five.
  vhf_com_khz_tens = (digit[times10] >> (zero | five | attr(0)))[aPlusB] | attr(0);
  // The kHz after the point: "two seven five" gives 200 + 70 + 5 = 275.
  vhf_com_khz = (digit[times100] >> vhf_com_khz_tens)[aPlusB];
  // A nav frequency has at most two decimals, the second zero or five: "three five" gives 300 + 50
  // = 350.
  vhf_nav_khz = (digit[times100] >> (zero | five | attr(0))[times10])[aPlusB];
  // Summed in hertz: "one two three point two seven five" gives 123 × 1000000 + 275 × 1000 =
  // 123275000.
  vhf_com_freq = (vhf_com_mhz[timesMillion] >> point >> vhf_com_khz[times1000])[aPlusB];
  // "one one zero point three five" gives 110 × 1000000 + 350 × 1000 = 110350000.
  vhf_nav_freq = (vhf_nav_mhz[timesMillion] >> point >> vhf_nav_khz[times1000])[aPlusB];
  // Whole kHz, three digits or four beginning with "one".
  adf_freq = ((((one[times1000] >> digit[times100])[aPlusB]) >> (digit[times10] >> digit)[aPlusB])[aPlusB] |
              (digit[times100] >> (digit[times10] >> digit)[aPlusB])[aPlusB])[times1000];

  // Each radio is a single recognizer word carrying its radio_t value.
  com_radio = lit("COM1", radio_t::COM1) | lit("COM2", radio_t::COM2);
  nav_radio = lit("NAV1", radio_t::NAV1) | lit("NAV2", radio_t::NAV2);
  adf_radio = lit("ADF1", radio_t::ADF1) | lit("ADF2", radio_t::ADF2);

  // The APU phrase carries no value, and "the" is optional.
  apu = opt(the) >> lit("apu");
}
