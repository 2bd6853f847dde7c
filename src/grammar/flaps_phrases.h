// The six complete flaps phrases: all the way up or down (two shapes), one notch up or
// down, a numbered notch, a number of degrees, and a fraction or percentage of travel.
#pragma once
#include "commands/enumerations.h"
#include "commands/fraction_or_percentage.h"
#include "grammar/mechanical_words.h"
#include "grammar/parser_quantities.h"

struct FlapsPhrases {
  FlapsPhrases(const ParserQuantities& vocabulary, const MechanicalWords& words);

  ParserNode<up_down_t> flaps_full_command{"flaps_full_command"};
  ParserNode<int> flaps_degrees_command{"flaps_degrees_command"};
  ParserNode<FractionOrPercentage> flaps_fraction_command{"flaps_fraction_command"};
  ParserNode<up_down_t> flaps_abs_command{"flaps_abs_command"};
  ParserNode<int> flaps_notch_abs_command{"flaps_notch_abs_command"};
  ParserNode<up_down_t> flaps_notch_rel_command{"flaps_notch_rel_command"};
};

// Flaps all the way: 0 up, -1 down.
int flapsEndPosition(up_down_t direction);
