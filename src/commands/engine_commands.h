// Engine commands: starting and stopping one engine, its magnetos, and the throttles
// and mixtures of all engines. Engines are numbered from 0.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"
#include "commands/fraction_or_percentage.h"

// On starts the engine, Off shuts it down.
class EngineStartCommand final : public Command {
 public:
  static constexpr int id = 24;
  EngineStartCommand(int engine, on_off_t state) : engine_(engine), state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int engine_;
  on_off_t state_;
};

// One magneto of one engine on or off; the other magneto stays as it is.
class MagnetoCommand final : public Command {
 public:
  static constexpr int id = 26;
  MagnetoCommand(int engine, left_right_type side, on_off_t state)
      : engine_(engine), side_(side), state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int engine_;
  left_right_type side_;
  on_off_t state_;
};

// The magneto switch of one engine to a position.
class MagnetoPairCommand final : public Command {
 public:
  static constexpr int id = 27;
  MagnetoPairCommand(int engine, magneto_pair_state position)
      : engine_(engine), position_(position) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  int engine_;
  magneto_pair_state position_;
};

class ThrottleAllCommand final : public Command {
 public:
  static constexpr int id = 28;
  explicit ThrottleAllCommand(FractionOrPercentage share) : share_(share) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  FractionOrPercentage share_;
};

class MixtureAllCommand final : public Command {
 public:
  static constexpr int id = 29;
  explicit MixtureAllCommand(FractionOrPercentage share) : share_(share) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  FractionOrPercentage share_;
};
