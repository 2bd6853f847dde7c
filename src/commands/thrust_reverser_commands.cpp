/*
 * Runs the thrust-reverser command. A deploy request is refused unless the gear carries weight.
 * Otherwise the wanted state goes to compareAndSet with a getter and a setter, and its result,
 * together with the direction, picks one of four answers.
 */
#include "commands/thrust_reverser_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

std::string SetThrustReversers::to_string() const {
  return "ThrustReversers(" + ::to_string(state_) + ")";
}

std::unique_ptr<Speakable> SetThrustReversers::execute(AircraftControls* controls,
                                                       CommandExecutionContext*) const {
  const bool deploy = state_ == on_off_t::On;
  // Deploying needs weight on the wheels; retracting is never refused.
  if (deploy && !controls->areGearLoaded()) return textAnswer(41);
  const bool changed = compareAndSet(
      state_, [&] { return controls->getThrustReverserState(); },
      [&](on_off_t state) { controls->setThrustReverserState(state); });
  // 38 and 39 answer a deploy or a retract that changed the state; 36 and 37 answer when
  // compareAndSet reported no change.
  if (changed) return textAnswer(deploy ? 38 : 39);
  return textAnswer(deploy ? 36 : 37);
}
