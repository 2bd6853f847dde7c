// The middle vocabulary layer: spoken numbers (with the radiotelephony "tree", "fower",
// "fife" and "niner"), two-digit numbers, fractions and percentages.
#pragma once
#include <cstddef>

#include "commands/fraction.h"
#include "grammar/parser_basic.h"

// Holds every number rule as a public member so other grammars can combine them; the constructor
// in the source file gives each its definition.
class ParserQuantities : public ParserBasic {
 public:
  // Assigns each member below; the members are already constructed with their names when it runs.
  ParserQuantities();

  ParserNode<int> zero{"zero"};
  ParserNode<int> one{"one"};
  ParserNode<int> two{"two"};
  ParserNode<int> three{"three"};
  ParserNode<int> four{"four"};
  ParserNode<int> five{"five"};
  ParserNode<int> six{"six"};
  ParserNode<int> seven{"seven"};
  ParserNode<int> eight{"eight"};
  ParserNode<int> nine{"nine"};
  ParserNode<int> ten{"ten"};
  ParserNode<int> eleven{"eleven"};
  ParserNode<int> twelve{"twelve"};
  ParserNode<int> thirteen{"thirteen"};
  ParserNode<int> fourteen{"fourteen"};
  ParserNode<int> fifteen{"fifteen"};
  ParserNode<int> sixteen{"sixteen"};
  ParserNode<int> seventeen{"seventeen"};
  ParserNode<int> eighteen{"eighteen"};
  ParserNode<int> nineteen{"nineteen"};
  ParserNode<int> digit{"digit"};
  ParserNode<int> digit_nonzero{"digit_nonzero"};
  ParserNode<int> twenty{"twenty"};
  ParserNode<int> thirty{"thirty"};
  ParserNode<int> forty{"forty"};
  ParserNode<int> fifty{"fifty"};
  ParserNode<int> sixty{"sixty"};
  ParserNode<int> seventy{"seventy"};
  ParserNode<int> eighty{"eighty"};
  ParserNode<int> ninety{"ninety"};
  ParserNode<int> tens_digit{"tens_digit"};
  ParserNode<int> teens_digit{"teens_digit"};
  ParserNode<int> digit_or_teens{"digit_or_teens"};
  // 0 when no digit is spoken.
  ParserNode<int> digit_optional{"digit_optional"};
  // Word-only rules: they match the number word but yield no value, for phrases such as one
  // hundred that carry the value elsewhere.
  ParserNode<std::nullptr_t> onew{"onew"};
  ParserNode<std::nullptr_t> twow{"twow"};
  ParserNode<std::nullptr_t> hundredw{"hundredw"};
  ParserNode<std::nullptr_t> thousandw{"thousandw"};
  // Two-digit forms only, a spoken pair of digits included, never a lone digit.
  ParserNode<int> zero_two_digit_number{"zero_two_digit_number"};
  ParserNode<int> two_digit_number{"two_digit_number"};
  // Denominators from 2 to 6, with a numerator no larger than the denominator.
  ParserNode<Fraction> fraction{"fraction"};
  // From 0 to 100, with percent optional.
  ParserNode<int> percentage{"percentage"};
};
