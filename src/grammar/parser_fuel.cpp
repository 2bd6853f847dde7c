// The fuel category: choosing the tank that feeds the engines, and the fuel pumps as a
// switch name.
#include <cstddef>

#include "commands/fuel_commands.h"
#include "grammar/parser.h"
#include "grammar/value_conversions.h"

void Parser::createFuelCommands() {
  ParserNode<std::nullptr_t> tank("tank");
  tank = lit("tanks") | lit("tank");
  ParserNode<std::nullptr_t> fuel("fuel");
  fuel = lit("fuel_2") | lit("fuel");
  ParserNode<fuel_source_type> fuel_source("fuel_source");
  fuel_source = left >> attr(fuel_source_type::Left) | right >> attr(fuel_source_type::Right) |
                (lit("center") | lit("middle")) >> attr(fuel_source_type::Center) |
                (lit("both") | lit("all")) >> attr(fuel_source_type::All) |
                (lit("none") | off) >> attr(fuel_source_type::Off);
  // The tank word is always needed; the fuel-first order takes no "the".
  ParserNode<fuel_source_type> fuel_source_command("fuel_source_command");
  fuel_source_command = opt(put_bring_set_select) >> opt(the) >> fuel_source >> opt(fuel) >> tank |
                        opt(put_bring_set_select) >> fuel >> tank >> fuel_source;
  command_fuel = fuel_source_command[toCommand<FuelSourceCommand>()];

  switch_fuel = fuel >> (lit("pump") | lit("pumps") | switch_word) >> attr(simple_switch_t::FuelPumpAll);
}
