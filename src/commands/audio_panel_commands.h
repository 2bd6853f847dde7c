// Audio panel command: monitoring or muting one receiver.
#pragma once
#include <memory>
#include <string>

#include "commands/command.h"
#include "commands/enumerations.h"

// On monitors the channel, Off mutes it.
class AudioMonitorCommand final : public Command {
 public:
  static constexpr int id = 34;
  AudioMonitorCommand(audio_t channel, on_off_t state) : channel_(channel), state_(state) {}
  std::string to_string() const override;
  int getCommand() const override { return id; }
  std::unique_ptr<Speakable> execute(AircraftControls* controls,
                                     CommandExecutionContext* context) const override;

 private:
  audio_t channel_;
  on_off_t state_;
};
