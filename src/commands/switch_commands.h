// The simple on/off switches: heats, yaw damper, prop sync, lights and signs,
// batteries, avionics, generators, fuel pumps, master switch and the simulator pause.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

class SimpleSwitchCommand final : public Command {
 public:
  static constexpr int id = 20;
  SimpleSwitchCommand(simple_switch_t which, on_off_t state) : switch_(which), state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  simple_switch_t switch_;
  on_off_t state_;
};
