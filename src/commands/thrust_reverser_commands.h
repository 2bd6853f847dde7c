// Thrust reverser command: deploy (On) or retract (Off) the reversers.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

// A reverser command holds only the wanted state; executing it checks the gear before a deploy.
class SetThrustReversers final : public Command {
 public:
  static constexpr int id = 6;
  explicit SetThrustReversers(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  // On deploys the reversers and Off retracts them.
  on_off_t state_;
};
