// Runs a command on the loaded aircraft exactly as a recognized one runs: the debug command
// list's buttons go through it.
#pragma once
#include <memory>

#include "commands/command.h"

class CommandRunner {
 public:
  // Executes the command and speaks its answer; false when the answer could not be spoken.
  virtual bool executeCommand(std::unique_ptr<Command const> const& command) = 0;

 protected:
  ~CommandRunner() = default;
};
