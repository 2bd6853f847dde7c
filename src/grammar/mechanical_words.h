// The words and direction verbs that the flaps, gear and spoiler phrases share: the part
// names, up and down, "all the way", the arming words, and the verbs that carry a
// direction (for parts that move down when extended, and for parts that move up).
#pragma once
#include <cstddef>

#include "commands/enumerations.h"
#include "grammar/parser_basic.h"

struct MechanicalWords {
  explicit MechanicalWords(const ParserBasic& basic);

  ParserNode<std::nullptr_t> flaps{"flaps"};
  ParserNode<std::nullptr_t> gear{"gear"};
  ParserNode<std::nullptr_t> notch{"notch"};
  ParserNode<up_down_t> updown{"updown"};
  ParserNode<std::nullptr_t> all_the_way{"all_the_way"};
  ParserNode<std::nullptr_t> armw{"armw"};
  ParserNode<up_down_armed_t> arm{"arm"};
  ParserNode<up_down_t> raiselowerverb{"raiselowerverb"};
  ParserNode<up_down_t> extendretractverb{"extendretractverb"};
  ParserNode<up_down_t> extendretractverb_inverted{"extendretractverb_inverted"};
  // Flaps and landing gear: extending moves them down.
  ParserNode<up_down_t> lower_surface_verb{"lower_surface_verb"};
  // Spoilers: extending moves them up.
  ParserNode<up_down_t> upper_surface_verb{"upper_surface_verb"};
};
