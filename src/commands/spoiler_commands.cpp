/*
 * Carries out the spoiler command; the changed flag from compareAndSet picks answer 32 or 33,
 * filled with the requested state.
 */
#include "commands/spoiler_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

// The leading :: skips this member to reach the enumeration's free to_string.
std::string SetSpoilersCommand::to_string() const {
  return "Spoilers(" + ::to_string(state_) + ")";
}

std::unique_ptr<Speakable> SetSpoilersCommand::execute(AircraftControls* controls,
                                                       CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      state_, [&] { return controls->getSpoilerState(); },
      [&](up_down_armed_t state) { controls->setSpoilerState(state); });
  return fillResponse<SpeakableUpDownArmed>(message(changed ? 32 : 33), state_);
}
