// Landing gear command: gear up or down.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

// Holds the wanted gear position; execute compares it directly with getGearPosition.
class SetGearCommand final : public Command {
 public:
  static constexpr int id = 4;
  explicit SetGearCommand(up_down_t position) : position_(position) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  // Both values come from up_down_t, so Up and Down mean the same here as in the controls.
  up_down_t position_;
};
