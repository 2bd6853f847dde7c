// The mechanical category: flaps, landing gear, spoilers and speed brakes, thrust
// reversers, wheel and parking brakes, and the prop-sync and yaw-damper switch names.
#include <cstddef>

#include "commands/brake_commands.h"
#include "commands/flaps_commands.h"
#include "commands/gear_commands.h"
#include "commands/spoiler_commands.h"
#include "commands/thrust_reverser_commands.h"
#include "grammar/flaps_phrases.h"
#include "grammar/mechanical_words.h"
#include "grammar/parser.h"
#include "grammar/value_conversions.h"

namespace {
// Up stays up, anything else is down; the spoilers' own Armed comes only from arm words.
up_down_armed_t spoilerDirection(up_down_t direction) {
  return direction == up_down_t::Up ? up_down_armed_t::Up : up_down_armed_t::Down;
}
// Spoilers on are deployed (up), off are stowed (down).
up_down_armed_t spoilerState(on_off_t state) {
  return state == on_off_t::On ? up_down_armed_t::Up : up_down_armed_t::Down;
}
// Both the flaps up/down phrase and the full-flaps phrase end here, and each direction is turned
// into the absolute position flapsEndPosition gives for it.
Parser::CommandPtr flapsToEnd(up_down_t direction) {
  return std::make_unique<SetFlapsAbsoluteCommand const>(flapsEndPosition(direction));
}
}  // namespace

// The shared words are built first because the flap phrases are made from them.
void Parser::createMechanicalCommands() {
  const MechanicalWords words(*this);
  const FlapsPhrases flapsPhrases(*this, words);

  ParserNode<up_down_t> gear_command("gear_command");
  // The direction comes after the noun, or words.lower_surface_verb stands in front and supplies
  // the up_down_t value itself.
  gear_command = opt(put_bring_set_select) >> words.gear >> words.updown | words.lower_surface_verb >> words.gear;

  ParserNode<up_down_armed_t> spoilers_command("spoilers_command");
  ParserNode<std::nullptr_t> spoilers("spoilers");
  // The optional "the" is part of the noun, so every spoilers form accepts it.
  spoilers = opt(the) >> (lit("spoilers") | lit("speedbrakes") | lit("speedbrake"));
  // Three forms: the noun followed by a direction, an arm word or on/off ("spoilers on" gives Up);
  // words.upper_surface_verb before the noun, mapped through spoilerDirection; or an arm word
  // before the noun.
  spoilers_command =
      opt(put_bring_set_select) >> spoilers >> opt(to) >>
          (words.updown[spoilerDirection] | words.arm | onoff[spoilerState]) |
      words.upper_surface_verb[spoilerDirection] >> spoilers |
      words.arm >> spoilers;

  ParserNode<on_off_t> thrust_rev_command("thrust_rev_command");
  ParserNode<std::nullptr_t> thrust_rev("thrust_rev");
  thrust_rev = opt(the) >> lit("thrust") >> (lit("reversers") | lit("reverser"));
  ParserNode<on_off_t> thrust_rev_verbs("thrust_rev_verbs");
  // "deploy" and "set" give On; "release", "cancel" and "retract" give Off.
  thrust_rev_verbs = onoffverb | lit("set", on_off_t::On) | lit("deploy", on_off_t::On) |
                     lit("release", on_off_t::Off) | lit("cancel", on_off_t::Off) | lit("retract", on_off_t::Off);
  // A state comes after the noun, or one of the verbs above comes before it.
  thrust_rev_command = opt(put_bring_set_select) >> thrust_rev >> onoff | thrust_rev_verbs >> thrust_rev;

  ParserNode<std::nullptr_t> damper("damper");
  damper = lit("damper") | lit("dampers");
  // These yield only a switch name, with no state.
  switch_mechanical = lit("prop") >> lit("sync") >> attr(simple_switch_t::PropSync) |
                      lit("yaw") >> damper >> attr(simple_switch_t::YawDamper);

  ParserNode<on_off_t> brakes_command("brakes_command"), parking_brake_command("parking_brake_command");
  ParserNode<std::nullptr_t> brakes("brakes"), parking_brakes("parking_brakes");
  brakes = opt(the) >> (lit("brakes") | lit("brake"));
  // Begins with "parking", so "release the parking brake" never matches the plain brakes noun,
  // which must follow "the" directly.
  parking_brakes = opt(the) >> lit("parking") >> (lit("brakes") | lit("brake"));
  ParserNode<on_off_t> brakes_verbs("brakes_verbs");
  brakes_verbs = onoffverb | lit("set", on_off_t::On) | lit("release", on_off_t::Off);
  // "set the brakes" fails the first form for lack of a state and matches the verb form as On;
  // "release brakes" gives Off.
  brakes_command = opt(set_turn_select) >> brakes >> onoff | brakes_verbs >> brakes;
  // Only the parking brake takes its verb after the noun ("parking brake set").
  parking_brake_command = opt(set_turn_select) >> parking_brakes >> onoff | brakes_verbs >> parking_brakes |
                          parking_brakes >> brakes_verbs;

  // Each phrase result is wrapped by toCommand in its command type, and the two end-position flap
  // phrases share flapsToEnd.
  command_mechanical = flapsPhrases.flaps_degrees_command[toCommand<SetFlapsDegreeCommand>()] |
                       flapsPhrases.flaps_notch_abs_command[toCommand<SetFlapsAbsoluteCommand>()] |
                       flapsPhrases.flaps_notch_rel_command[toCommand<SetFlapsRelativeCommand>()] |
                       flapsPhrases.flaps_fraction_command[toCommand<SetFlapsFractionCommand>()] |
                       flapsPhrases.flaps_abs_command[flapsToEnd] |
                       flapsPhrases.flaps_full_command[flapsToEnd] |
                       gear_command[toCommand<SetGearCommand>()] |
                       spoilers_command[toCommand<SetSpoilersCommand>()] |
                       thrust_rev_command[toCommand<SetThrustReversers>()] |
                       brakes_command[toCommand<SetBrakesCommand>()] |
                       parking_brake_command[toCommand<SetParkingBrakeCommand>()];
}
