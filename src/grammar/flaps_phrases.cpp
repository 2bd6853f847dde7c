/*
 * Builds the six flaps phrase rules from the shared vocabulary and mechanical words. Small lambdas
 * make the common verb prefixes, and number and fraction sub-rules feed the degree and fraction
 * phrases. flapsEndPosition turns a spoken direction into the position used for all the way.
 */
#include "grammar/flaps_phrases.h"

#include <cstddef>
#include <tuple>

#include "commands/flaps_commands.h"
#include "grammar/value_conversions.h"

namespace {
// Adds the tens value and the units value of a two-word number read as a tens word and then a
// digit.
int sum(std::tuple<int, int> pair) { return std::get<0>(pair) + std::get<1>(pair); }
}  // namespace

int flapsEndPosition(up_down_t direction) {
  // Down uses the flaps command's own all-the-way-down constant rather than a literal here.
  return direction == up_down_t::Up ? 0 : SetFlapsAbsoluteCommand::all_the_way_down;
}

FlapsPhrases::FlapsPhrases(const ParserQuantities& v, const MechanicalWords& w) {
  // Each phrase gets prefixes of its own, built where they stand.
  const auto putOrBring = [] { return lit("put") | lit("bring"); };
  // "go" must be followed by "to", while "set" and "select" stand alone, and the whole prefix may
  // be left out.
  const auto goToSetSelect = [&v] { return opt(lit("go") >> v.to | lit("set") | lit("select")); };
  const auto verbAndThe = [&v] { return opt(v.put_bring_set_select >> opt(v.the)); };

  // Three shapes: a verb, "flaps" and a direction; "put" or "bring", a direction, "the flaps"; or
  // a lower-surface verb that carries the direction itself. Any of them may end with "all the
  // way".
  flaps_full_command = (verbAndThe() >> w.flaps >> w.updown >> opt(w.all_the_way) |
                        putOrBring() >> w.updown >> v.the >> w.flaps |
                        w.lower_surface_verb >> v.the >> w.flaps) >>
                       opt(w.all_the_way);

  ParserNode<int> flaps_degrees("flaps_degrees"), flaps_degrees_more_than_ten("flaps_degrees_more_than_ten");
  flaps_degrees = v.teens_digit | (v.tens_digit >> v.digit)[sum] | v.tens_digit | v.digit;
  flaps_degrees_more_than_ten = v.teens_digit | (v.tens_digit >> v.digit)[sum] | v.tens_digit;
  // A single digit needs the word "degrees"; it would be a notch otherwise.
  flaps_degrees_command =
      goToSetSelect() >> w.flaps >> (flaps_degrees >> v.degrees | flaps_degrees_more_than_ten);

  ParserNode<FractionOrPercentage> flaps_fraction("flaps_fraction");
  // percentageForm and fractionForm turn both spoken forms into one FractionOrPercentage value.
  flaps_fraction = v.percentage[percentageForm] | v.fraction[fractionForm];
  flaps_fraction_command = goToSetSelect() >> w.flaps >> opt(v.to) >> flaps_fraction;

  // Accepts "flaps all the way up", "flaps down all the way", "flaps full" (always Down), or a
  // lower-surface verb followed by "the flaps all the way".
  flaps_abs_command =
      opt(putOrBring() >> v.the) >> w.flaps >> w.all_the_way >> w.updown |
      opt(putOrBring() >> v.the) >> w.flaps >>
          (w.updown >> lit("all") >> v.the >> lit("way") | lit("full") >> attr(up_down_t::Down)) |
      w.lower_surface_verb >> v.the >> w.flaps >> w.all_the_way;

  // One digit; whether the aircraft has that notch is checked when the command runs.
  flaps_notch_abs_command = goToSetSelect() >> w.flaps >> v.digit;

  ParserNode<std::nullptr_t> one_or_a_notch("one_or_a_notch");
  // Accepts "a notch", "one notch" or a bare "one"; the direction comes from the surrounding
  // phrase.
  one_or_a_notch = (lit("a") | v.onew) >> w.notch | v.onew;
  flaps_notch_rel_command = verbAndThe() >> w.flaps >> w.updown >> one_or_a_notch |
                            putOrBring() >> w.updown >> v.the >> w.flaps >> one_or_a_notch |
                            w.lower_surface_verb >> v.the >> w.flaps >> one_or_a_notch;
}
