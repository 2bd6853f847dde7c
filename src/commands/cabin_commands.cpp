/*
 * Selects the cabin altitude only when it differs from the current one, and either way answers
 * with the requested altitude spoken as an altitude.
 */
#include "commands/cabin_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/speakable_altitude.h"

std::string SetCabinAltitudeCommand::to_string() const {
  return "CabinAltitude(" + std::to_string(feet_) + ")";
}

std::unique_ptr<Speakable> SetCabinAltitudeCommand::execute(AircraftControls* controls,
                                                            CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      feet_, [&] { return controls->getCabinAltitude(); },
      [&](int feet) { controls->setCabinAltitude(feet); });
  // Answer 279 when changed, 280 when already set.
  return fillResponse<SpeakableAltitude>(message(changed ? 279 : 280), feet_);
}
