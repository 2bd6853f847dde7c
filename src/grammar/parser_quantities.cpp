/*
 * Builds every number rule of the class in the constructor. Single number words yield their value
 * through a valued lit, or through a trailing attr after word-only alternatives. Larger rules
 * combine those by alternative and sequence, and the three local helpers turn a matched pair into
 * a sum, a tens-and-units number or a Fraction. The denominator words and the per-denominator
 * fraction rules are locals, so only fraction and percentage expose them.
 */
#include "grammar/parser_quantities.h"

#include <functional>
#include <tuple>

namespace {

// Adds a tens word and its units, as in forty then two giving 42.
int sum(std::tuple<int, int> pair) { return std::get<0>(pair) + std::get<1>(pair); }
// Reads two spoken digits as one number: four then two gives 10 * 4 + 2 = 42.
int tensAndUnits(std::tuple<int, int> pair) { return 10 * std::get<0>(pair) + std::get<1>(pair); }
// Numerator first, then denominator, as the fraction rules put them.
Fraction asFraction(std::tuple<int, int> pair) { return Fraction{std::get<0>(pair), std::get<1>(pair)}; }

}  // namespace

ParserQuantities::ParserQuantities() {
  const std::function<int(std::tuple<int, int>)> aPlusB = sum;
  const std::function<int(std::tuple<int, int>)> tenAPlusB = tensAndUnits;
  const std::function<Fraction(std::tuple<int, int>)> F = asFraction;

  zero = lit("zero", 0) | lit("oh", 0);
  one = lit("one_2", 1) | lit("one", 1);
  two = lit("two", 2);
  // The word forms yield no value, so the trailing attr gives 3 whichever of them matched.
  three = (lit("three") | lit("tree")) >> attr(3);
  four = (lit("four_2") | lit("four") | lit("fower")) >> attr(4);
  five = (lit("five") | lit("fife")) >> attr(5);
  six = lit("six", 6);
  seven = lit("seven", 7);
  eight = lit("eight", 8);
  nine = (lit("nine") | lit("niner")) >> attr(9);
  digit = zero | one | two | three | four | five | six | seven | eight | nine;
  // Leaves out both zero and oh.
  digit_nonzero = one | two | three | four | five | six | seven | eight | nine;
  twenty = lit("twenty_2", 20) | lit("twenty", 20);
  thirty = lit("thirty_2", 30) | lit("thirty", 30);
  forty = lit("forty_2", 40) | lit("forty", 40);
  fifty = lit("fifty", 50);
  sixty = lit("sixty", 60);
  seventy = lit("seventy_2", 70) | lit("seventy", 70);
  eighty = lit("eighty", 80);
  ninety = lit("ninety", 90);
  tens_digit = twenty | thirty | forty | fifty | sixty | seventy | eighty | ninety;
  ten = lit("ten", 10);
  eleven = lit("eleven", 11);
  twelve = lit("twelve", 12);
  thirteen = lit("thirteen", 13);
  fourteen = lit("fourteen", 14);
  fifteen = lit("fifteen", 15);
  sixteen = lit("sixteen", 16);
  seventeen = lit("seventeen", 17);
  eighteen = lit("eighteen", 18);
  nineteen = lit("nineteen", 19);
  teens_digit = ten | eleven | twelve | thirteen | fourteen | fifteen | sixteen | seventeen | eighteen | nineteen;
  digit_or_teens = teens_digit | digit;
  // Since attr always matches, a tens word followed by a digit gives two parses: twenty five
  // yields 25 ending after five and 20 ending after twenty.
  digit_optional = digit | attr(0);
  // A single digit alone is not a two-digit number here.
  zero_two_digit_number = teens_digit | (tens_digit >> digit_optional)[aPlusB] | (digit >> digit)[tenAPlusB];
  // Adds the lone digit, so oh seven gives 7 through the digit pair, and seven alone also gives 7.
  two_digit_number = zero_two_digit_number | digit;
  onew = lit("one_2") | lit("one");
  twow = lit("two");
  hundredw = lit("hundred");
  thousandw = lit("thousand_4") | lit("thousand_3") | lit("thousand_2") | lit("thousand");

  // Each word rule yields its denominator.
  ParserNode<int> half("half"), halves("halves");
  half = attr(2) >> lit("half");
  halves = attr(2) >> lit("halves");
  ParserNode<int> third("third"), thirds("thirds");
  third = attr(3) >> lit("third");
  thirds = attr(3) >> lit("thirds");
  ParserNode<int> quarter("quarter"), quarters("quarters");
  quarter = attr(4) >> (lit("quarter_2") | lit("quarter") | lit("fourth"));
  quarters = attr(4) >> (lit("quarters_2") | lit("quarters") | lit("fourths"));
  ParserNode<int> fifth("fifth"), fifths("fifths");
  fifth = attr(5) >> lit("fifth");
  fifths = attr(5) >> lit("fifths");
  ParserNode<int> sixth("sixth"), sixths("sixths");
  sixth = attr(6) >> lit("sixth");
  sixths = attr(6) >> lit("sixths");
  // The numerator of a singular fraction: "one", "a" or nothing.
  ParserNode<int> fraction_one("fraction_one");
  // Because attr(1) matches with no word, a bare half still yields numerator 1.
  fraction_one = one | a_word >> attr(1) | attr(1);

  ParserNode<Fraction> fraction_6("fraction_6"), fraction_5("fraction_5"), fraction_4("fraction_4"),
      fraction_3("fraction_3"), fraction_2("fraction_2");
  // Plural denominators take numerators from two up to the denominator, so five sixths gives
  // Fraction{5, 6} and the numerator never exceeds the denominator.
  fraction_6 = (fraction_one >> sixth)[F] | ((two | three | four | five | six) >> sixths)[F];
  fraction_5 = (fraction_one >> fifth)[F] | ((two | three | four | five) >> fifths)[F];
  fraction_4 = (fraction_one >> quarter)[F] | ((two | three | four) >> quarters)[F];
  fraction_3 = (fraction_one >> third)[F] | ((two | three) >> thirds)[F];
  fraction_2 = (fraction_one >> half)[F] | (two >> halves)[F];

  fraction = fraction_6 | fraction_5 | fraction_4 | fraction_3 | fraction_2;
  // Covers 0 to 100; hundred needs the word one before it, and percent may be left off.
  percentage = (onew >> hundredw >> attr(100) | teens_digit | (tens_digit >> digit_optional)[aPlusB] | digit) >>
               opt(lit("percent"));
}
