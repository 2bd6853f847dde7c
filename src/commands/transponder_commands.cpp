/*
 * Carries out the transponder mode and code commands. Both hand a getter and a setter to
 * compareAndSet, and whether it reports a change picks between a "done" and an "already" answer.
 * The mode command looks its answer pair up per mode in a small table. The code command first
 * wakes a transponder that cannot take a code to standby, then speaks the code back in its answer.
 */
#include "commands/transponder_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"
#include "commands/speakable_aviation_digits.h"

namespace {

// Answer numbers for one mode: done is given when the mode changed, already when it was unchanged.
struct ModeAnswers {
  int done;
  int already;
};

// Example: asking for Alt gives 50 after a change and 51 when the transponder was already in Alt.
ModeAnswers modeAnswers(transponder_mode_type mode) {
  switch (mode) {
    case transponder_mode_type::Off: return {44, 45};
    case transponder_mode_type::Standby: return {46, 47};
    case transponder_mode_type::Alt: return {50, 51};
    case transponder_mode_type::Test: return {48, 49};
    default: return {42, 43};  // On, and any value the list does not know
  }
}

}  // namespace

std::string TransponderModeCommand::to_string() const {
  return "TransponderMode(" + ::to_string(mode_) + ")";
}

std::string SetTransponderCommand::to_string() const {
  return "SetTransponder(" + std::to_string(code_) + ")";
}

std::unique_ptr<Speakable> TransponderModeCommand::execute(AircraftControls* controls,
                                                           CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      mode_, [&] { return controls->getTransponderMode(); },
      [&](transponder_mode_type mode) { controls->setTransponderMode(mode); });
  // The table is read for the requested mode, not the mode the transponder was in.
  const ModeAnswers answers = modeAnswers(mode_);
  return textAnswer(changed ? answers.done : answers.already);
}

std::unique_ptr<Speakable> SetTransponderCommand::execute(AircraftControls* controls,
                                                          CommandExecutionContext*) const {
  // A transponder that is off or testing takes no code: wake it to standby first.
  if (!controls->canSetTransponder()) controls->setTransponderMode(transponder_mode_type::Standby);
  const bool changed = compareAndSet(
      code_, [&] { return controls->getTransponderCode(); },
      [&](int code) { controls->setTransponderCode(code); });
  // The answer is message 53 after a change or 55 otherwise, with code_ filled in and spoken as a
  // transponder code.
  return fillResponse<SpeakableTransponderCode>(message(changed ? 53 : 55), code_);
}
