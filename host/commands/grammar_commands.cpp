// jsgf and parse: the spoken-command grammar as the recognizer receives it, and the
// commands that a list of words makes.
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include "commands/distinct_commands.h"
#include "grammar/parser.h"
#include "host/commands/subcommands.h"

namespace aerolocution::host {

namespace {

const char* const kJsgfUsage =
    "usage: aerolocution-host jsgf\n"
    "Prints the spoken-command grammar (without custom commands) as the JSGF text that the\n"
    "recognizer receives.\n";
const char* const kParseUsage =
    "usage: aerolocution-host parse WORD...\n"
    "Prints the text form of every command that the words make, one per line in the order\n"
    "they would run; nothing when the words form no command. Words are matched exactly,\n"
    "upper and lower case included.\n";

// Help counts only as the sole argument; for parse, "--help" among other words is just a word.
bool asksForHelp(int argc, char** argv) {
  return argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0);
}

// The usage text goes to standard error, with exit status 2.
int usageError(const char* usage) {
  std::cerr << usage;
  return 2;
}

}  // namespace

int runJsgfCommand(int argc, char** argv) {
  if (asksForHelp(argc, argv)) {
    std::cout << kJsgfUsage;
    return 0;
  }
  if (argc != 1) return usageError(kJsgfUsage);
  // An empty custom-command list leaves only the built-in commands; the parser's messages go to
  // standard error.
  std::cout << Parser({}, std::cerr).getJsgf();
  return 0;
}

int runParseCommand(int argc, char** argv) {
  if (asksForHelp(argc, argv)) {
    std::cout << kParseUsage;
    return 0;
  }
  if (argc < 2) return usageError(kParseUsage);
  // Every argument after the subcommand name is one word.
  const Words words(argv + 1, argv + argc);
  const Parser parser({}, std::cerr);
  // The exit status is 0 even when the words match nothing and no line is printed.
  for (const auto& command : distinctCommands(parser.full_parser.match(words))) std::cout << command->to_string() << "\n";
  return 0;
}

}  // namespace aerolocution::host
