// A stand-in for the plug-in object as command execution context: a clock the test
// sets, a job list the test runs frame by frame, and custom simulator commands that
// exist only when the test names them.
#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "commands/command_execution_context.h"
#include "commands/custom_command_record.h"

class FakeExecutionContext : public CommandExecutionContext {
 public:
  void addCallback(std::function<bool()> const& job) override { jobs.push_back(job); }

  int executeCustomCommand(CustomCommandRecord const& record) override {
    if (simulator_commands.count(record.xp_command) == 0) return 1;
    fired.push_back(record.xp_command);
    return 0;
  }

  float getSimulationElapsedTime() const override { return now; }

  // One frame of the job loop: every pending job once, newest first; a job that
  // returns false is removed.
  void runFrame() {
    for (auto job = jobs.size(); job-- > 0;) {
      if (!jobs[job]()) jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(job));
    }
  }

  float now = 0.0f;
  std::vector<std::function<bool()>> jobs;
  std::set<std::string> simulator_commands;  // the commands the simulator knows
  std::vector<std::string> fired;            // the commands fired, in order
};
