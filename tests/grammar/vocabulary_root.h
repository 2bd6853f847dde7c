// A root rule that is the alternative of every member rule of the three vocabulary
// layers, for writing the whole vocabulary as one JSGF document.
#pragma once
#include <functional>
#include <string>

#include "vocabulary_test_support.h"

namespace vocabulary_root_detail {
// Turns a rule of any value type into one whose value is nullptr, so that rules of different types
// can be joined in one alternative. Rules that already give nullptr are wrapped directly; all
// others get an action that drops their value.
template <typename T>
ParserRef<std::nullptr_t> silenced(const ParserNode<T>& rule) {
  if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return ParserRef<std::nullptr_t>(rule);
  } else {
    return rule[std::function<std::nullptr_t(T)>([](T) { return nullptr; })];
  }
}
}  // namespace vocabulary_root_detail

// Builds the public "vocabulary" rule by joining each listed member rule with '|' into the
// alternative held in all. The add order sets the order of the alternatives.
inline ParserNode<std::nullptr_t> vocabularyRoot(const ParserAviation& v) {
  using vocabulary_root_detail::silenced;
  ParserNode<std::nullptr_t> root("vocabulary");
  ParserRef<std::nullptr_t> all;
  const auto add = [&all](ParserRef<std::nullptr_t> member) { all = all | member; };
  for (const auto* rule : {&v.andw, &v.the, &v.to, &v.for_, &v.point, &v.degrees, &v.on, &v.off, &v.left,
                           &v.right, &v.a_word, &v.put_bring_set_select, &v.set_turn_select, &v.onverb,
                           &v.offverb, &v.switch_word, &v.onew, &v.twow, &v.hundredw, &v.thousandw, &v.apu}) {
    add(silenced(*rule));
  }
  for (const auto* rule : {&v.onoff, &v.onoffverb}) add(silenced(*rule));
  add(silenced(v.left_right));
  for (const auto* rule :
       {&v.zero, &v.one, &v.two, &v.three, &v.four, &v.five, &v.six, &v.seven, &v.eight, &v.nine, &v.ten,
        &v.eleven, &v.twelve, &v.thirteen, &v.fourteen, &v.fifteen, &v.sixteen, &v.seventeen, &v.eighteen,
        &v.nineteen, &v.digit, &v.digit_nonzero, &v.twenty, &v.thirty, &v.forty, &v.fifty, &v.sixty, &v.seventy,
        &v.eighty, &v.ninety, &v.tens_digit, &v.teens_digit, &v.digit_or_teens, &v.digit_optional,
        &v.zero_two_digit_number, &v.two_digit_number, &v.percentage, &v.machnumber, &v.flight_level,
        &v.altitude, &v.heading, &v.vhf_com_freq, &v.vhf_nav_freq, &v.adf_freq}) {
    add(silenced(*rule));
  }
  add(silenced(v.fraction));
  add(silenced(v.baro_pressure));
  add(silenced(v.baro_pressure_std));
  for (const auto* rule : {&v.com_radio, &v.nav_radio, &v.adf_radio}) add(silenced(*rule));
  // The joined alternative becomes the body of the root rule only here, after every member has
  // been added.
  root = all;
  return root;
}

// Renders the root rule as a JSGF document. The test file shows the result holds the header lines,
// each member rule and the root rule.
inline std::string vocabularyDocument(const ParserAviation& v) {
  std::ostringstream out;
  vocabularyRoot(v).writeJSGF(out);
  return out.str();
}
