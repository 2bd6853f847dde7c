// Spoiler command: deploy (Up), retract (Down) or arm the spoilers.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

class SetSpoilersCommand final : public Command {
 public:
  static constexpr int id = 5;
  // Explicit, so a bare state does not convert into a command.
  explicit SetSpoilersCommand(up_down_armed_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  // The requested state, fixed at construction; execute is const and never changes it.
  up_down_armed_t state_;
};
