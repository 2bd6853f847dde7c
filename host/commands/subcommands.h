// The subcommands of aerolocution-host; each returns the program's exit status.
#pragma once

namespace aerolocution::host {

// run: loads a plug-in and an aircraft, runs frames and follows a script of steps.
int runSubcommand(int argc, char** argv);

// jsgf: prints the spoken-command grammar as JSGF.
int runJsgfCommand(int argc, char** argv);

// parse WORD...: prints the text form of each command that the words make, one per line.
int runParseCommand(int argc, char** argv);

// recognize [--custom FILE.json] FILE.wav...: prints what the recognizer makes of each file.
int runRecognizeCommand(int argc, char** argv);

}  // namespace aerolocution::host
