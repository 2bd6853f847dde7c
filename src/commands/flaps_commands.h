// Flap commands: one setting up or down, all the way or to a setting, to the setting
// nearest an angle, and to a share of full travel. Settings are numbered from 0 (up).
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"
#include "commands/fraction_or_percentage.h"

class SetFlapsRelativeCommand final : public Command {
 public:
  static constexpr int id = 0;
  explicit SetFlapsRelativeCommand(up_down_t direction) : direction_(direction) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  up_down_t direction_;
};

// Setting 0 is all the way up, -1 all the way down, any other value that setting.
class SetFlapsAbsoluteCommand final : public Command {
 public:
  static constexpr int id = 1;
  static constexpr int all_the_way_down = -1;

  explicit SetFlapsAbsoluteCommand(int setting) : setting_(setting) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

  // All the way up or down.
  std::unique_ptr<Speakable> executeFull(AircraftControls* controls) const;
  // To one setting; always answered by setting number.
  std::unique_ptr<Speakable> executeNotch(AircraftControls* controls) const;

 private:
  int setting_;
};

class SetFlapsDegreeCommand final : public Command {
 public:
  static constexpr int id = 2;
  explicit SetFlapsDegreeCommand(int degrees) : degrees_(degrees) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int degrees_;
};

// Answered as it was said: as a fraction or as a percentage.
class SetFlapsFractionCommand final : public Command {
 public:
  static constexpr int id = 3;
  explicit SetFlapsFractionCommand(FractionOrPercentage share) : share_(share) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  FractionOrPercentage share_;
};
