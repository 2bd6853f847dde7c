/*
 * Defines the part names and direction words that the flaps, gear and spoiler phrases share. They
 * are built on the basic vocabulary's "the", and the verbs carry an up_down_t value.
 */
#include "grammar/mechanical_words.h"

MechanicalWords::MechanicalWords(const ParserBasic& basic) {
  // The singular "flap" is not a word of the grammar.
  flaps = lit("flaps");
  gear = opt(basic.the) >> (lit("gear") | lit("landing") >> lit("gear"));
  notch = lit("notch") | lit("notches");
  // The direction is the rule's value, so no separate mapping is needed.
  updown = lit("up", up_down_t::Up) | lit("down", up_down_t::Down);
  all_the_way = lit("all") >> basic.the >> lit("way");
  armw = lit("armed") | lit("arm") | lit("arm_2");
  arm = armw >> attr(up_down_armed_t::Armed);
  raiselowerverb = lit("raise", up_down_t::Up) | lit("lower", up_down_t::Down);
  // For a part that lowers when extended, extend, deploy and engage give Down, while retract,
  // disengage and cancel give Up.
  extendretractverb = (lit("extend") | lit("deploy") | lit("engage")) >> attr(up_down_t::Down) |
                      (lit("retract") | lit("disengage") | lit("cancel")) >> attr(up_down_t::Up);
  // No "cancel" here: cancelling the spoilers is not a phrase.
  extendretractverb_inverted = (lit("extend") | lit("deploy") | lit("engage")) >> attr(up_down_t::Up) |
                               (lit("retract") | lit("disengage")) >> attr(up_down_t::Down);
  // The two surface verbs share raise and lower and differ only in which way extend and retract
  // point.
  lower_surface_verb = raiselowerverb | extendretractverb;
  upper_surface_verb = raiselowerverb | extendretractverb_inverted;
}
