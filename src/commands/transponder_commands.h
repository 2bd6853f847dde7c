// Transponder commands: selecting its mode and dialling a squawk code.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

class TransponderModeCommand final : public Command {
 public:
  static constexpr int id = 13;
  explicit TransponderModeCommand(transponder_mode_type mode) : mode_(mode) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  transponder_mode_type mode_;
};

// The code's four octal digits read as a decimal int: 7700 for code 7700.
class SetTransponderCommand final : public Command {
 public:
  static constexpr int id = 14;
  explicit SetTransponderCommand(int code) : code_(code) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int code_;
};
