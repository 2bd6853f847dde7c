/*
 * Raises or lowers retractable landing gear, and the first check that applies answers without
 * moving the gear. The checks, in order, are: gear not retractable (22), already in position (23
 * up / 24 down), raising while loaded (30), and speed above the gear limit (29). If none applies,
 * setGearPosition runs and the answer is 26 for up or 25 for down.
 */
#include "commands/gear_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

std::string SetGearCommand::to_string() const { return "Gear(" + ::to_string(position_) + ")"; }

std::unique_ptr<Speakable> SetGearCommand::execute(AircraftControls* controls,
                                                   CommandExecutionContext*) const {
  const bool up = position_ == up_down_t::Up;
  if (!controls->isGearRetractable()) return textAnswer(22);
  // This is checked before load and speed, so a request for the position the gear already has
  // never gets answer 30 or 29.
  if (controls->getGearPosition() == position_) return textAnswer(up ? 23 : 24);
  // Lowering the gear is never refused for weight on the wheels.
  if (up && controls->areGearLoaded()) return textAnswer(30);
  // The speed limit applies to raising and lowering alike.
  if (controls->getAirspeedIndicated() > controls->getGearMaximumExtensionSpeed()) {
    return textAnswer(29);
  }
  controls->setGearPosition(position_);
  return textAnswer(up ? 26 : 25);
}
