/*
 * Prints and fires a custom command through a record it only weakly refers to, locking the record
 * afresh for each call.
 */
#include "commands/custom_command.h"

#include "commands/command_execution_context.h"
#include "commands/command_steps.h"

std::string CustomCommand::to_string() const {
  const std::shared_ptr<CustomCommandRecord> record = record_.lock();
  return "CustomCommand(" + (record ? record->xp_command : std::string("None")) + ")";
}

std::unique_ptr<Speakable> CustomCommand::execute(AircraftControls*,
                                                  CommandExecutionContext* context) const {
  // Held for the call only: the custom-command list may replace it afterwards.
  const std::shared_ptr<CustomCommandRecord> record = record_.lock();
  // When the record is gone, the answer is 251 and the simulator is not touched.
  if (!record) return textAnswer(251);
  constexpr int kNoSuchCommand = 1;
  // Only a return value of 1 counts as a missing command; every other value is answered as fired
  // (250).
  if (context->executeCustomCommand(*record) == kNoSuchCommand) return textAnswer(249);
  return textAnswer(250);
}
