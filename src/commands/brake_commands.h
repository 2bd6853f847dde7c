// Brake commands: setting (On) or releasing (Off) the wheel brakes or the parking brake.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

// Wheel brakes; state_ is the requested On (set) or Off (released), fixed at construction.
class SetBrakesCommand final : public Command {
 public:
  static constexpr int id = 30;
  explicit SetBrakesCommand(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  on_off_t state_;
};

// Kept apart from the wheel brakes, with its own id 31, so the two controls are read and set
// separately.
class SetParkingBrakeCommand final : public Command {
 public:
  static constexpr int id = 31;
  explicit SetParkingBrakeCommand(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  // Requested parking brake state, never changed after construction.
  on_off_t state_;
};
