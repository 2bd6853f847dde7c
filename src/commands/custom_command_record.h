// One user-defined voice command: a spoken phrase and the simulator command it fires.
// Shared by the plug-in's list, the windows' copies, the custom-command grammar and the
// commands made from it (std::shared_ptr<CustomCommandRecord>). Read from and written to
// the custom-commands file by the plug-in core.
#pragma once
#include <string>

struct CustomCommandRecord {
  // The phrase, words separated by single blanks; upper case when read from the file.
  std::string speech;
  // The simulator command to fire, as written (case kept).
  std::string xp_command;
};
