/*
 * Both brake commands compare the requested state with the aircraft's and write it only when the
 * two differ. They then pick one of four plain answers: changed or already so, for setting or for
 * releasing.
 */
#include "commands/brake_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

std::string SetBrakesCommand::to_string() const { return "Brakes(" + ::to_string(state_) + ")"; }

std::string SetParkingBrakeCommand::to_string() const {
  return "ParkingBrake(" + ::to_string(state_) + ")";
}

std::unique_ptr<Speakable> SetBrakesCommand::execute(AircraftControls* controls,
                                                     CommandExecutionContext*) const {
  const bool set = state_ == on_off_t::On;
  const bool changed = compareAndSet(
      state_, [&] { return controls->getBrakeState(); },
      [&](on_off_t state) { controls->setBrakeState(state); });
  // Example: On while the brakes are released sets them and answers 183; On while they are already
  // set writes nothing and answers 185.
  if (changed) return textAnswer(set ? 183 : 184);
  return textAnswer(set ? 185 : 186);
}

std::unique_ptr<Speakable> SetParkingBrakeCommand::execute(AircraftControls* controls,
                                                           CommandExecutionContext*) const {
  const bool set = state_ == on_off_t::On;
  const bool changed = compareAndSet(
      state_, [&] { return controls->getParkingBrakeState(); },
      [&](on_off_t state) { controls->setParkingBrakeState(state); });
  if (changed) return textAnswer(set ? 188 : 189);
  return textAnswer(set ? 190 : 191);
}
