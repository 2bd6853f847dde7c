/*
 * Sets one audio panel receiver's monitor switch and answers with one of four messages: 216 or 217
 * when it was turned on or off, and 218 or 219 when it already was in that state.
 */
#include "commands/audio_panel_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

std::string AudioMonitorCommand::to_string() const {
  return "AudioMonitor(" + ::to_string(channel_) + "," + ::to_string(state_) + ")";
}

std::unique_ptr<Speakable> AudioMonitorCommand::execute(AircraftControls* controls,
                                                        CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      state_, [&] { return controls->getAudioMonitor(channel_); },
      [&](on_off_t state) { controls->setAudioMonitor(channel_, state); });
  const bool monitor = state_ == on_off_t::On;
  const int answer = changed ? (monitor ? 216 : 217) : (monitor ? 218 : 219);
  return fillResponse<SpeakableAudio>(message(answer), channel_);
}
