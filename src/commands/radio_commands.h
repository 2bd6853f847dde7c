// Radio commands: tuning a COM, NAV or ADF radio's active or standby frequency, and
// swapping its active and standby frequencies.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

class SwitchRadioCommand final : public Command {
 public:
  static constexpr int id = 7;
  explicit SwitchRadioCommand(radio_t radio) : radio_(radio) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  radio_t radio_;
};

// Without a window word (Default) the active frequency is tuned.
class TuneRadioCommand final : public Command {
 public:
  static constexpr int id = 8;
  TuneRadioCommand(radio_t radio, active_standby_default_t window, int hertz)
      : radio_(radio), window_(window), hertz_(hertz) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  radio_t radio_;
  active_standby_default_t window_;
  int hertz_;
};
