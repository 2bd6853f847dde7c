// aerolocution-host: the headless host's command line. Each subcommand lives in its own file
// under commands/ and is listed in the table below.
#include <cstdio>
#include <cstring>

#include "host/commands/subcommands.h"

namespace {

// The name is matched exactly against argv[1]; run takes over the rest of the command line.
struct Subcommand {
  const char* name;
  const char* summary;
  int (*run)(int argc, char** argv);  // argv[0] is the subcommand's name
};

// printUsage lists these in this order, and main stops at the first entry whose name matches.
const Subcommand kSubcommands[] = {
    {"run", "load a plug-in and an aircraft, run frames and follow a script",
     aerolocution::host::runSubcommand},
    {"jsgf", "print the spoken-command grammar as JSGF", aerolocution::host::runJsgfCommand},
    {"parse", "print the commands that the given words make", aerolocution::host::runParseCommand},
    {"recognize", "run WAV files through the speech recognizer and print the commands",
     aerolocution::host::runRecognizeCommand},
};

void printUsage(FILE* to) {
  std::fprintf(to, "usage: aerolocution-host <subcommand> [options]\n\nsubcommands:\n");
  for (const auto& s : kSubcommands) std::fprintf(to, "  %-12s %s\n", s.name, s.summary);
  std::fprintf(to, "\n'aerolocution-host <subcommand> --help' describes a subcommand.\n");
}

}  // namespace

int main(int argc, char** argv) {
  // With no subcommand, usage goes to stderr with exit code 2; an explicit --help or -h sends it
  // to stdout with exit code 0.
  if (argc < 2 || std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
    printUsage(argc < 2 ? stderr : stdout);
    return argc < 2 ? 2 : 0;
  }
  for (const auto& s : kSubcommands)
    if (std::strcmp(argv[1], s.name) == 0) return s.run(argc - 1, argv + 1);
  std::fprintf(stderr, "aerolocution-host: unknown subcommand \"%s\"\n\n", argv[1]);
  printUsage(stderr);
  return 2;
}
