/*
 * Runs the four flap commands against AircraftControls and builds their spoken answers. The
 * wording comes from flapsResponse, flapsAlreadyResponse or numbered messages. Each command
 * refuses an aircraft without flaps and a speed above the flap extension limit. The relative and
 * notch paths test for flaps first, and the degree and fraction paths test speed first.
 * executeFull tests speed only when the flaps would move. Settings run from 0 (up) to
 * getFlapSettingCount() - 1 (full).
 */
#include "commands/flaps_commands.h"

#include <cmath>

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"
#include "commands/flaps_responses.h"
#include "commands/share_percent.h"
#include "commands/speakable_aviation_digits.h"
#include "commands/value_texts.h"

namespace {

// Answer number given when indicated airspeed is above the flap maximum extension speed.
constexpr int kTooFast = 20;

// One setting (flaps up) and no detent below it is no flaps at all.
bool hasNoFlaps(AircraftControls* controls) { return controls->getFlapSettingCount() <= 1; }

bool isTooFastForFlaps(AircraftControls* controls) {
  // The comparison is strict, so at exactly the limit the flaps may still move.
  return controls->getAirspeedIndicated() > controls->getFlapsMaximumExtensionSpeed();
}

}  // namespace

std::string SetFlapsRelativeCommand::to_string() const {
  return "FlapsRel(" + ::to_string(direction_) + ")";
}

std::string SetFlapsAbsoluteCommand::to_string() const {
  std::string setting = std::to_string(setting_);
  // -1 prints "Down" and 0 prints "Up"; any other setting prints its number, so 2 gives
  // "FlapsAbs(2)".
  if (setting_ == all_the_way_down) setting = "Down";
  if (setting_ == 0) setting = "Up";
  return "FlapsAbs(" + setting + ")";
}

std::string SetFlapsDegreeCommand::to_string() const {
  return "FlapsDeg(" + std::to_string(degrees_) + ")";
}

std::string SetFlapsFractionCommand::to_string() const {
  return "SetFlapsFraction(" + ::to_string(share_) + ")";
}

std::unique_ptr<Speakable> SetFlapsRelativeCommand::execute(AircraftControls* controls,
                                                            CommandExecutionContext*) const {
  if (hasNoFlaps(controls)) return textAnswer(kNoFlaps);
  if (isTooFastForFlaps(controls)) return textAnswer(kTooFast);
  // Any value other than Up is handled as Down.
  const up_down_t direction = direction_ == up_down_t::Up ? up_down_t::Up : up_down_t::Down;
  const int current = controls->getFlapSetting();
  // A lower number is further up. With current 2, Up wants 1 and Down wants 3.
  const int wanted = direction == up_down_t::Up ? current - 1 : current + 1;
  const flaps_readback_type readback = controls->getFlapsPreferredReadbackType();
  // At either end the flaps do not move. With 4 settings (0..3), current 3 and Down wants 4, which
  // is answered as already at 3.
  if (wanted < 0 || wanted >= controls->getFlapSettingCount()) {
    return flapsAlreadyResponse(current, readback, controls);
  }
  // Moves one step by increment; the answer reports wanted without reading the setting back.
  controls->setFlapsIncrement(direction);
  return flapsResponse(current, wanted, readback, controls);
}

std::unique_ptr<Speakable> SetFlapsAbsoluteCommand::execute(AircraftControls* controls,
                                                            CommandExecutionContext*) const {
  // Only 0 and -1 take the full path; every other value goes to executeNotch.
  if (setting_ == 0 || setting_ == all_the_way_down) return executeFull(controls);
  return executeNotch(controls);
}

std::unique_ptr<Speakable> SetFlapsAbsoluteCommand::executeFull(AircraftControls* controls) const {
  if (hasNoFlaps(controls)) return textAnswer(kNoFlaps);
  const bool up = setting_ == 0;
  // With 5 settings, down targets setting 4.
  const int target = up ? 0 : controls->getFlapSettingCount() - 1;
  const int current = controls->getFlapSetting();
  // Flaps already at the end need no speed check.
  if (current == target) {
    return flapsAlreadyResponse(current, controls->getFlapsPreferredReadbackType(), controls);
  }
  if (isTooFastForFlaps(controls)) return textAnswer(kTooFast);
  controls->setFlapsFull(up ? up_down_t::Up : up_down_t::Down);
  return flapsResponse(current, target, controls->getFlapsPreferredReadbackType(), controls);
}

std::unique_ptr<Speakable> SetFlapsAbsoluteCommand::executeNotch(AircraftControls* controls) const {
  if (hasNoFlaps(controls)) return textAnswer(kNoFlaps);
  const int count = controls->getFlapSettingCount();
  // Asking for setting 4 with 4 settings (0..3) is refused with message 18, and the count 4 is
  // spoken as a digit.
  if (setting_ >= count) return fillResponse<SpeakableAviationDigit>(message(18), count);
  const int current = controls->getFlapSetting();
  // Message 14 is the same already-at answer that flapsAlreadyResponse gives for Notch.
  if (setting_ == current) return fillResponse<SpeakableNumber>(message(14), current);
  if (isTooFastForFlaps(controls)) return textAnswer(kTooFast);
  controls->setFlapsSetting(setting_);
  // A current setting above the wanted one means raising, which gets message 5; lowering gets 4.
  // This is the same pairing as the Notch answer in flapsResponse.
  return fillResponse<SpeakableNumber>(message(current > setting_ ? 5 : 4), setting_);
}

std::unique_ptr<Speakable> SetFlapsDegreeCommand::execute(AircraftControls* controls,
                                                          CommandExecutionContext*) const {
  if (isTooFastForFlaps(controls)) return textAnswer(kTooFast);
  if (hasNoFlaps(controls)) return textAnswer(kNoFlaps);
  // The answer names the chosen setting's angle, which may differ from the one said.
  const int target = controls->getFlapsSettingFromDegrees(degrees_);
  const int current = controls->getFlapSetting();
  // Settings are compared, not angles. Any angle that maps to the current setting gets message 15
  // with that setting's angle.
  if (target == current) {
    return fillResponse<SpeakableNumber>(message(15), controls->getFlapsDegreesFromSetting(target));
  }
  controls->setFlapsSetting(target);
  const int degrees = controls->getFlapsDegreesFromSetting(target);
  // Message 7 is for raising and 6 for lowering, as in the Degrees answer of flapsResponse.
  return fillResponse<SpeakableNumber>(message(current > target ? 7 : 6), degrees);
}

std::unique_ptr<Speakable> SetFlapsFractionCommand::execute(AircraftControls* controls,
                                                            CommandExecutionContext*) const {
  if (isTooFastForFlaps(controls)) return textAnswer(kTooFast);
  if (hasNoFlaps(controls)) return textAnswer(kNoFlaps);
  const int last_setting = controls->getFlapSettingCount() - 1;
  // If percentOf gives 50 and there are five settings (last 4), then 50 × 0.01 × 4 = 2, so the
  // target is setting 2. lrint rounds to nearest, so results between settings land on the closer
  // one.
  const int target = static_cast<int>(std::lrint(percentOf(share_) * 0.01 * last_setting));
  // The answer follows how the amount was spoken, not the aircraft's preferred readback.
  const flaps_readback_type answer_type =
      share_.isFraction ? flaps_readback_type::Fraction : flaps_readback_type::Percentage;
  const int current = controls->getFlapSetting();
  // Here target equals current, so either one could be passed.
  if (target == current) return flapsAlreadyResponse(target, answer_type, controls);
  controls->setFlapsSetting(target);
  return flapsResponse(current, target, answer_type, controls);
}
