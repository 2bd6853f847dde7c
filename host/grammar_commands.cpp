#include "grammar_commands.h"

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "grammar/parser.h"

namespace {
constexpr int usageError = 2;
}  // namespace

int runJsgfCommand(int argc, char** /*argv*/) {
  if (argc != 1) {
    std::cerr << "usage: aerolocution-host jsgf\n";
    return usageError;
  }
  // The grammar as built before the pilot defines any custom command.
  std::cout << Parser({}).getJsgf();
  return 0;
}

int runParseCommand(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: aerolocution-host parse WORD...\n";
    return usageError;
  }
  const Words words(argv + 1, argv + argc);
  const Parser parser({});
  // One line per command of every complete parse, in the order they would run.
  for (const auto& command : parser.full_parser.match(words)) std::cout << command->to_string() << "\n";
  return 0;
}
