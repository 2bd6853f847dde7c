// The ice-protection heaters as switch names: pitot, carburetor and propeller heat. They
// are switched only through the shared on/off switch phrases.
#include <cstddef>

#include "grammar/parser.h"

void Parser::createIceCommands() {
  ParserNode<std::nullptr_t> heater("heater");
  heater = lit("heaters") | lit("heater") | lit("heat");
  ParserNode<std::nullptr_t> carburetor("carburetor");
  carburetor = lit("carb") | lit("carburetor");
  ParserNode<std::nullptr_t> tube("tube");
  tube = lit("tube_2") | lit("tube");
  ParserNode<std::nullptr_t> pitot_heater("pitot_heater");
  pitot_heater = (lit("pitot_2") | lit("pitot")) >> opt(tube) >> opt(heater);
  ParserNode<std::nullptr_t> prop_heater("prop_heater");
  prop_heater = (lit("propeller") | lit("prop")) >> heater;

  switch_ice = pitot_heater >> attr(simple_switch_t::PitotHeat) |
               carburetor >> heater >> attr(simple_switch_t::CarbHeat) |
               prop_heater >> attr(simple_switch_t::PropHeat);
}
