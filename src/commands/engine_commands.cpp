/*
 * Carries out engine commands on the aircraft. Commands for one engine first check that the engine
 * number exists and, for magnetos, that the engine is a piston; the mixture checks that there is a
 * first engine and that it is a piston. Each command reads the current state and changes it only
 * when it differs, answering with a done or an already message. Engine numbers are held from 0 and
 * read back from 1, as aviation digits or English numbers depending on the command.
 */
#include "commands/engine_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"
#include "commands/share_percent.h"
#include "commands/speakable_aviation_digits.h"
#include "commands/speakable_fractions.h"
#include "commands/value_texts.h"

namespace {

// The refusal of an engine number the aircraft lacks, or nothing when it has it. The
// number is read back counted from 1; `Digit` is how the numbers are spoken.
template <typename Digit>
std::unique_ptr<Speakable> refuseMissingEngine(AircraftControls* controls, int engine) {
  const int count = controls->getEngineCount();
  // Example: engine 2 on a two-engine aircraft fails engine < count, so answer 179 is filled with
  // 3 and 2; engine -1 is refused too and read back as 0.
  if (engine >= 0 && engine < count) return nullptr;
  return fillResponse<Digit, Digit>(message(179), engine + 1, count);
}

// Only the two reciprocating types count as piston; every other engine_type does not.
bool isPiston(engine_type type) {
  return type == engine_type::RecipCarbureted || type == engine_type::RecipInjected;
}

// Only piston engines have magnetos.
std::unique_ptr<Speakable> refuseEngineWithoutMagnetos(AircraftControls* controls, int engine) {
  if (isPiston(controls->getEngineType(engine))) return nullptr;
  return textAnswer(259);
}

// The switch position with one side's magneto set as asked and the other's as it is.
magneto_pair_state withMagneto(magneto_pair_state position, left_right_type side, bool on) {
  // Example: position Left with side Right and on true gives left true and new_right true, so the
  // result is Both; turning Left off from Left gives Off.
  const bool left = position == magneto_pair_state::Left || position == magneto_pair_state::Both;
  const bool right = position == magneto_pair_state::Right || position == magneto_pair_state::Both;
  const bool new_left = side == left_right_type::Left ? on : left;
  const bool new_right = side == left_right_type::Left ? right : on;
  if (new_left && new_right) return magneto_pair_state::Both;
  if (new_left) return magneto_pair_state::Left;
  if (new_right) return magneto_pair_state::Right;
  return magneto_pair_state::Off;
}

bool isMagnetoOn(magneto_pair_state position, left_right_type side) {
  // Both means each side's magneto is on; Off means neither is.
  if (position == magneto_pair_state::Both) return true;
  return side == left_right_type::Left ? position == magneto_pair_state::Left
                                       : position == magneto_pair_state::Right;
}

// Text `single` on a single-engine aircraft, else `numbered` with the engine from 1.
std::unique_ptr<Speakable> engineAnswer(int engine_count, int engine, int single, int numbered) {
  // A single-engine aircraft is answered without naming the engine.
  if (engine_count == 1) return textAnswer(single);
  return fillResponse<SpeakableAviationDigit>(message(numbered), engine + 1);
}

}  // namespace

std::string EngineStartCommand::to_string() const {
  return std::string("EngineStart(") + (state_ == on_off_t::On ? "Start," : "Stop,") +
         std::to_string(engine_) + ")";
}

std::string MagnetoCommand::to_string() const {
  return "SetMag(" + std::to_string(engine_) + "," + ::to_string(side_) + "," +
         ::to_string(state_) + ")";
}

std::string MagnetoPairCommand::to_string() const {
  return "SetMagPair(" + std::to_string(engine_) + "," + ::to_string(position_) + ")";
}

std::string ThrottleAllCommand::to_string() const {
  return "SetThrottleAll(" + ::to_string(share_) + ")";
}

std::string MixtureAllCommand::to_string() const {
  return "SetMixtureAll(" + ::to_string(share_) + ")";
}

std::unique_ptr<Speakable> EngineStartCommand::execute(AircraftControls* controls,
                                                       CommandExecutionContext*) const {
  if (auto refusal = refuseMissingEngine<SpeakableAviationDigit>(controls, engine_)) return refusal;
  const int count = controls->getEngineCount();
  const bool running = controls->isEngineRunning(engine_);
  const bool start = state_ == on_off_t::On;
  // The running checks come before the failure check, so a failed engine already in the requested
  // state is answered as already started or stopped rather than refused.
  if (start && running) return engineAnswer(count, engine_, 171, 172);
  if (!start && !running) return engineAnswer(count, engine_, 173, 174);
  // A failed engine can be neither started nor stopped by voice.
  if (controls->hasEngineFailed(engine_)) {
    return fillResponse<SpeakableAviationDigit>(message(181), engine_ + 1);
  }
  if (start) {
    controls->startEngine(engine_);
    return engineAnswer(count, engine_, 175, 176);
  }
  controls->stopEngine(engine_);
  return engineAnswer(count, engine_, 177, 178);
}

std::unique_ptr<Speakable> MagnetoCommand::execute(AircraftControls* controls,
                                                   CommandExecutionContext*) const {
  if (auto refusal = refuseMissingEngine<SpeakableAviationDigit>(controls, engine_)) return refusal;
  if (auto refusal = refuseEngineWithoutMagnetos(controls, engine_)) return refusal;
  const bool on = state_ == on_off_t::On;
  const magneto_pair_state position = controls->getMagnetoState(engine_);
  // Nothing is written when the side already has the requested state; the answer is 256, against
  // 255 after a change.
  if (isMagnetoOn(position, side_) == on) {
    return fillResponse<SpeakableLeftRight, SpeakableOnOff>(message(256), side_, state_);
  }
  // withMagneto keeps the other side as read, so switching one side never changes the other.
  controls->setMagnetoState(engine_, withMagneto(position, side_, on));
  return fillResponse<SpeakableLeftRight, SpeakableOnOff>(message(255), side_, state_);
}

std::unique_ptr<Speakable> MagnetoPairCommand::execute(AircraftControls* controls,
                                                       CommandExecutionContext*) const {
  // Same checks as MagnetoCommand, but a missing engine is read back as an English number instead
  // of aviation digits.
  if (auto refusal = refuseMissingEngine<SpeakableEnglishNumber>(controls, engine_)) return refusal;
  if (auto refusal = refuseEngineWithoutMagnetos(controls, engine_)) return refusal;
  const bool changed = compareAndSet(
      position_, [&] { return controls->getMagnetoState(engine_); },
      [&](magneto_pair_state position) { controls->setMagnetoState(engine_, position); });
  return fillResponse<SpeakableMagnetoPairState>(message(changed ? 257 : 258), position_);
}

std::unique_ptr<Speakable> ThrottleAllCommand::execute(AircraftControls* controls,
                                                       CommandExecutionContext*) const {
  const int percent = percentOf(share_);
  // The comparison is on percentOf's integer, so two shares that give the same percent count as
  // already set.
  if (controls->getThrottleAll() == percent) {
    return fillResponse<SpeakableFractionOrPercentage>(message(261), share_);
  }
  controls->setThrottleAll(percent);
  // After a change, 0 and 100 percent get the plain answers 263 and 262, and other values answer
  // 260 with the share; the already-set answer 261 is filled with the share even at 0 or 100.
  if (percent == 0) return textAnswer(263);
  if (percent == 100) return textAnswer(262);
  return fillResponse<SpeakableFractionOrPercentage>(message(260), share_);
}

std::unique_ptr<Speakable> MixtureAllCommand::execute(AircraftControls* controls,
                                                      CommandExecutionContext*) const {
  // Checked before engine 0's type is read, so an aircraft with no engines never has index 0
  // looked up.
  if (controls->getEngineCount() <= 0) return textAnswer(270);
  // Only the first engine decides whether the aircraft has a mixture to set.
  if (!isPiston(controls->getEngineType(0))) return textAnswer(271);
  const int percent = percentOf(share_);
  if (controls->getMixtureAll() == percent) {
    return fillResponse<SpeakableFractionOrPercentage>(message(266), share_);
  }
  controls->setMixtureAll(percent);
  // Mirrors the throttle: 268 at 0, 267 at 100, otherwise 265 with the share.
  if (percent == 0) return textAnswer(268);
  if (percent == 100) return textAnswer(267);
  return fillResponse<SpeakableFractionOrPercentage>(message(265), share_);
}
