// The cabin-systems category: the cabin altitude.
#include "commands/cabin_commands.h"
#include "grammar/parser.h"
#include "grammar/value_conversions.h"

void Parser::createSystemsCommands() {
  // "cabin altitude" and "cabin pressure" mean the same; with no number spoken the
  // altitude is 0 feet.
  ParserNode<int> cabin_altitude_set_command("cabin_altitude_set_command");
  cabin_altitude_set_command =
      opt(lit("set") | lit("select")) >> lit("cabin") >> (lit("altitude") | lit("pressure")) >> altitude;
  command_systems = cabin_altitude_set_command[toCommand<SetCabinAltitudeCommand>()];
}
