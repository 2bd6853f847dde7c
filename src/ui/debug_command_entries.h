// The sample commands of the debug command list: one of each kind of command, under
// headings, for trying every command on the aircraft without speaking.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "commands/command.h"

// A button (label and command), a heading (a label but "-"), a separator ("-") or a row
// break (neither).
struct SectionEntry {
  std::string label;
  std::unique_ptr<Command const> command;
};

std::vector<SectionEntry> debugCommandEntries();
