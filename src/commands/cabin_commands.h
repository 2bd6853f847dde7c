// Cabin command: selecting the pressurisation's cabin altitude.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"

// Holds the requested cabin altitude in feet; the constructor does not check its range.
class SetCabinAltitudeCommand final : public Command {
 public:
  static constexpr int id = 23;
  explicit SetCabinAltitudeCommand(int feet) : feet_(feet) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int feet_;
};
