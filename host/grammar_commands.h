// The command-line program's grammar subcommands: "jsgf" prints the spoken-command
// grammar, "parse WORD..." prints the commands that those words make.
#pragma once

// Each takes the subcommand's own arguments, argv[0] being the subcommand's name.
// Output goes to std::cout, usage errors to std::cerr. Returns the exit status: 0, or 2
// for a usage error.
int runJsgfCommand(int argc, char** argv);
int runParseCommand(int argc, char** argv);
