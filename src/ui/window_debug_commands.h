// The "Debug commands" window: a button for each sample command, which runs it on the
// loaded aircraft exactly as a spoken command would run.
#pragma once
#include <memory>
#include <ostream>
#include <vector>

#include "ui/command_runner.h"
#include "ui/debug_command_entries.h"
#include "ui/window11.h"

class WindowDebugCommands : public Window11<WindowDebugCommands> {
 public:
  explicit WindowDebugCommands(CommandRunner& runner);
  // Releases the entries last to first before the window goes.
  ~WindowDebugCommands() override;

  // Logs the command, executes it through the runner and logs whether its answer could
  // be spoken.
  static std::ostream& callFunctionAndLog(CommandRunner& runner, std::unique_ptr<Command const> const& command);

  static constexpr int kButtonsPerRow = 7;
  // Built once; each button refers to its own entry.
  std::vector<SectionEntry> entries;
};
