// One user-defined custom command: a spoken phrase and the simulator command it fires.
// Records are shared: the plug-in's list, the windows' copies and the grammar built
// from them hold them through shared pointers.
#pragma once
#include <string>

struct CustomCommandRecord {
  // The phrase, words separated by single blanks; upper case when read from the file.
  std::string speech;
  // The simulator command to fire, as written (case kept).
  std::string xp_command;
};
