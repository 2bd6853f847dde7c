// Value conversions that the command grammars hand to the mapping operator: making one
// new command from a rule's value, and the two forms of a spoken share.
#pragma once
#include <memory>
#include <tuple>

#include "commands/command.h"
#include "commands/fraction.h"
#include "commands/fraction_or_percentage.h"
#include "parser/result_from_two_inputs.h"

// A conversion that makes a new C from each value; a tuple value is spread into C's
// constructor arguments, in order.
template <typename C>
auto toCommand() {
  return [](auto value) -> std::unique_ptr<Command const> {
    if constexpr (parser_detail::IsTuple<decltype(value)>::value) {
      return std::apply([](auto... args) { return std::make_unique<C const>(args...); }, value);
    } else {
      return std::make_unique<C const>(value);
    }
  };
}

// A spoken percentage: no fraction.
inline FractionOrPercentage percentageForm(int percent) {
  return FractionOrPercentage{0, 0, percent, false};
}
// A spoken fraction: no percentage.
inline FractionOrPercentage fractionForm(Fraction fraction) {
  return FractionOrPercentage{fraction.numerator, fraction.denominator, 0, true};
}
