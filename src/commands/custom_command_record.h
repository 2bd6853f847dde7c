// One user-defined voice command, shared by the custom-command grammar and the commands
// made from it (std::shared_ptr<CustomCommandRecord>). Its fields come with the
// custom-commands file.
#pragma once
#include <string>

struct CustomCommandRecord {
  std::string speech;      // the spoken phrase, words separated by blanks
  std::string xp_command;  // the simulator command that the phrase fires
};
