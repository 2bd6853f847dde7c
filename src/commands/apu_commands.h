// APU commands: starting or stopping the auxiliary power unit, and its generator. An
// APU start holds the start control and leaves a per-frame job that releases it once
// the APU runs, or after ten seconds at the latest.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

class APUStartCommand final : public Command {
 public:
  static constexpr int id = 32;
  // Seconds of simulator time the start control is held at most.
  static constexpr float start_time_limit = 10.0f;

  explicit APUStartCommand(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

  // The body of the start job, called once per frame: true to be called again.
  static bool startAPUFinishCallback(float deadline, AircraftControls* controls,
                                     CommandExecutionContext* context);

 private:
  on_off_t state_;
};

class APUGenSwitchCommand final : public Command {
 public:
  static constexpr int id = 33;
  explicit APUGenSwitchCommand(on_off_t state) : state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  on_off_t state_;
};
