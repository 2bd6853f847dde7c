/*
 * Runs the APU start and APU generator commands against AircraftControls, answering each with a
 * message number. A start calls beginStartingAPU and then registers a per-frame callback through
 * the execution context, with a deadline ten seconds of simulator time ahead. That callback calls
 * finishStartingAPU as soon as the APU stops reading Off or the deadline passes, and ends itself
 * by returning false. A stop calls stopAPU directly and leaves no job.
 */
#include "commands/apu_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_execution_context.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"

std::string APUStartCommand::to_string() const { return "APUStart(" + ::to_string(state_) + ")"; }

std::string APUGenSwitchCommand::to_string() const { return "APUGen(" + ::to_string(state_) + ")"; }

std::unique_ptr<Speakable> APUStartCommand::execute(AircraftControls* controls,
                                                    CommandExecutionContext* context) const {
  if (!controls->hasAPU()) return textAnswer(200);
  const bool start = state_ == on_off_t::On;
  // If the APU is already in the wanted state, only the answer (196 or 198) is given: nothing is
  // called and no job is added.
  if (controls->getAPUState() == state_) return textAnswer(start ? 196 : 198);
  if (!start) {
    controls->stopAPU();
    return textAnswer(197);
  }
  controls->beginStartingAPU();
  // The job keeps the two pointers: the plug-in drops every job before it replaces the
  // controls, and the context is the plug-in itself.
  const float deadline = context->getSimulationElapsedTime() + start_time_limit;
  context->addCallback(
      [deadline, controls, context] { return startAPUFinishCallback(deadline, controls, context); });
  return textAnswer(193);
}

bool APUStartCommand::startAPUFinishCallback(float deadline, AircraftControls* controls,
                                             CommandExecutionContext* context) {
  // The time-out wins even in a frame where the APU also runs.
  if (context->getSimulationElapsedTime() > deadline) {
    controls->finishStartingAPU();
    return false;
  }
  // Still Off, so return true to keep polling on the next frame.
  if (controls->getAPUState() == on_off_t::Off) return true;
  controls->finishStartingAPU();
  return false;
}

std::unique_ptr<Speakable> APUGenSwitchCommand::execute(AircraftControls* controls,
                                                        CommandExecutionContext*) const {
  if (!controls->hasAPU()) return textAnswer(200);
  // Switching the generator on needs a running APU; switching it off is always passed on to
  // switchOnOff.
  if (state_ == on_off_t::On && controls->getAPUState() == on_off_t::Off) return textAnswer(203);
  return switchOnOff(controls, state_, &AircraftControls::getAPUGenState,
                     &AircraftControls::setAPUGenState, 201, 202);
}
