// Fuel command: turning the fuel tank selector.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

// Holds the spoken tank. execute only reads source_, so running the command again answers 274 once
// the selector matches.
class FuelSourceCommand final : public Command {
 public:
  // Number reported by getCommand for fuel tank commands.
  static constexpr int id = 25;
  explicit FuelSourceCommand(fuel_source_type source) : source_(source) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  fuel_source_type source_;
};
