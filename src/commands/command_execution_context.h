// The few services of the plug-in object that a command needs while it executes:
// multi-frame jobs, custom simulator commands and the simulator's clock.
#pragma once
#include <functional>

struct CustomCommandRecord;

class CommandExecutionContext {
 public:
  // Registers a job that is called once every frame, newest first, until it returns false.
  virtual void addCallback(std::function<bool()> const& job) = 0;
  // Fires the record's simulator command once: 0 when fired, 1 when no such command exists.
  virtual int executeCustomCommand(CustomCommandRecord const& record) = 0;
  // The simulator's elapsed time in seconds.
  virtual float getSimulationElapsedTime() const = 0;
  virtual ~CommandExecutionContext() = default;
};
