// A command execution context that only keeps command jobs, for code that registers jobs
// (the aircraft control layer): the test or benchmark runs them when it says so.
#pragma once
#include "commands/command_execution_context.h"
#include "sim/command_callbacks.h"
#include "sim/logging.h"
#include "xplm/XPLMProcessing.h"

class JobsContext : public CommandExecutionContext {
 public:
  void addCallback(std::function<bool()> const& job) override { callbacks.add(job); }
  int executeCustomCommand(CustomCommandRecord const&) override { return 1; }
  float getSimulationElapsedTime() const override { return XPLMGetElapsedTime(); }

  CommandCallbacks callbacks{xplog_debug};
};
