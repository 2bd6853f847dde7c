// The lowest vocabulary layer: function words, on/off, left/right and the verbs that
// commands begin with. Each member's name is its JSGF rule name.
#pragma once
#include <cstddef>

#include "commands/enumerations.h"
#include "parser/combinators.h"

class ParserBasic {
 public:
  ParserBasic();

  ParserNode<std::nullptr_t> andw{"andw"};
  ParserNode<std::nullptr_t> the{"the"};
  ParserNode<std::nullptr_t> to{"to"};
  ParserNode<std::nullptr_t> for_{"for"};
  ParserNode<std::nullptr_t> point{"point"};
  ParserNode<std::nullptr_t> degrees{"degrees"};
  ParserNode<std::nullptr_t> on{"on"};
  ParserNode<std::nullptr_t> off{"off"};
  ParserNode<on_off_t> onoff{"onoff"};
  ParserNode<std::nullptr_t> left{"left"};
  ParserNode<std::nullptr_t> right{"right"};
  ParserNode<left_right_type> left_right{"left_right"};
  ParserNode<std::nullptr_t> a_word{"a_word"};
  ParserNode<std::nullptr_t> put_bring_set_select{"put_bring_set_select"};
  ParserNode<std::nullptr_t> set_turn_select{"set_turn_select"};
  ParserNode<std::nullptr_t> onverb{"onverb"};
  ParserNode<std::nullptr_t> offverb{"offverb"};
  ParserNode<on_off_t> onoffverb{"onoffverb"};
  ParserNode<std::nullptr_t> switch_word{"switch_word"};
};
