/*
 * Fills each basic node from literal words. The on/off and left/right nodes attach an enumeration
 * value with attr, and the verb nodes are built from the words defined above them.
 */
#include "grammar/parser_basic.h"

ParserBasic::ParserBasic() {
  // A word with a suffix _2 or _3 is another pronunciation of the same word.
  andw = lit("and_2") | lit("and");
  the = lit("the_3") | lit("the_2") | lit("the");
  to = lit("to_2") | lit("to_3") | lit("to");
  for_ = lit("for");
  point = lit("dot") | lit("point") | lit("decimal");
  degrees = lit("degrees") | lit("degree");
  on = lit("on_2") | lit("on");
  off = lit("off_3") | lit("off_2") | lit("off");
  onoff = on >> attr(on_off_t::On) | off >> attr(on_off_t::Off);
  left = lit("left") | lit("port");
  right = lit("right") | lit("starboard");
  left_right = left >> attr(left_right_type::Left) | right >> attr(left_right_type::Right);
  a_word = lit("a");
  put_bring_set_select = lit("put") | lit("bring") | lit("set") | lit("select");
  set_turn_select = lit("set") | lit("turn") | lit("select");
  // "engage", "enable" and "select" stand alone, but "turn" counts only with "on" after it, so
  // "turn off" is read by offverb instead.
  onverb = lit("engage") | lit("enable") | lit("select") | lit("turn") >> on;
  offverb = lit("disengage") | lit("disable") | lit("deselect") | lit("turn") >> off;
  onoffverb = onverb >> attr(on_off_t::On) | offverb >> attr(on_off_t::Off);
  switch_word = lit("switch") | lit("flip");
}
