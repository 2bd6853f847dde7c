// The base of every spoken command: a small immutable record of one action with its
// arguments, which prints itself for the log and carries itself out on the aircraft.
// Grammars create commands as std::unique_ptr<Command const>; a command dropped with a
// discarded parse is destroyed through the virtual destructor.
#pragma once
#include <memory>
#include <string>

#include "commands/speakable.h"

class AircraftControls;
class CommandExecutionContext;

class Command {
 public:
  // The text form printed in the log and the debug tools, e.g. "SetHeading(270)".
  virtual std::string to_string() const = 0;
  // The id of the command's kind, 0 to 37; it never depends on the fields.
  virtual int getCommand() const = 0;
  // Carries the command out on the aircraft and returns the answer, never empty. Both
  // pointers are non-null and valid for the call; neither is kept, except by the job
  // that an APU start leaves behind.
  virtual std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                             CommandExecutionContext* context) const = 0;
  virtual ~Command() = default;
};
