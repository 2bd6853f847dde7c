/*
 * Words a flap answer in the form its readback type asks for. Degrees and Notch fill a message
 * with the setting's angle or number. Fraction and Percentage express the setting as a share of
 * the last setting. Any other type picks a fixed answer. Message numbers come in pairs: the lower
 * one is for lowering, the next one up for raising. With fewer than two settings there is no
 * travel to share, so the share forms give the no-flaps answer.
 */
#include "commands/flaps_responses.h"

#include <cmath>
#include <numeric>

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/speakable_fractions.h"

namespace {

// The share of full travel that a setting is, in whole percent.
int settingPercent(int setting, int last_setting) {
  // Setting 1 of last 3 gives 33.33, which rounds to 33; setting 2 of 3 gives 67.
  return static_cast<int>(std::lrint(setting * 100.0 / last_setting));
}

// In lowest terms; a setting of 0 keeps its denominator (0/4).
Fraction reducedShare(int setting, int last_setting) {
  // Setting 0 keeps the denominator: 0/4 stays 0/4, which the gcd path would turn into 0/1.
  if (setting <= 0) return Fraction{setting, last_setting};
  // Setting 2 of 4 has a gcd of 2 and becomes 1/2.
  const int divisor = std::gcd(setting, last_setting);
  return Fraction{setting / divisor, last_setting / divisor};
}

}  // namespace

std::unique_ptr<Speakable> flapsResponse(int from, int to, flaps_readback_type type,
                                         AircraftControls* controls) {
  // Higher numbers are further down, so moving to a lower number is raising.
  const bool up = from > to;
  switch (type) {
    case flaps_readback_type::Degrees:
      return fillResponse<SpeakableNumber>(message(up ? 7 : 6),
                                           controls->getFlapsDegreesFromSetting(to));
    case flaps_readback_type::Notch:
      return fillResponse<SpeakableNumber>(message(up ? 5 : 4), to);
    case flaps_readback_type::Fraction: {
      const int last_setting = controls->getFlapSettingCount() - 1;
      // This check keeps the fraction's denominator and settingPercent's divisor above 0.
      if (last_setting <= 0) return textAnswer(kNoFlaps);
      return fillResponse<SpeakableFraction>(message(up ? 11 : 10), reducedShare(to, last_setting));
    }
    case flaps_readback_type::Percentage: {
      const int last_setting = controls->getFlapSettingCount() - 1;
      if (last_setting <= 0) return textAnswer(kNoFlaps);
      return fillResponse<SpeakablePercentage>(message(up ? 9 : 8), settingPercent(to, last_setting));
    }
    default: {  // in words, for the relative type and any value the list does not know
      // Reaching setting 0 gives answer 3 and reaching the last setting gives 2. This order means
      // that with one setting the up answer wins; otherwise raising gets 1 and lowering gets 0.
      if (to == 0) return textAnswer(3);
      if (to == controls->getFlapSettingCount() - 1) return textAnswer(2);
      return textAnswer(up ? 1 : 0);
    }
  }
}

std::unique_ptr<Speakable> flapsAlreadyResponse(int setting, flaps_readback_type type,
                                                AircraftControls* controls) {
  switch (type) {
    case flaps_readback_type::Degrees:
      return fillResponse<SpeakableNumber>(message(15), controls->getFlapsDegreesFromSetting(setting));
    case flaps_readback_type::Notch: return fillResponse<SpeakableNumber>(message(14), setting);
    case flaps_readback_type::Fraction: {
      const int last_setting = controls->getFlapSettingCount() - 1;
      if (last_setting <= 0) return textAnswer(kNoFlaps);
      // As the pilot said it: two quarters stay two quarters.
      return fillResponse<SpeakableFraction>(message(16), Fraction{setting, last_setting});
    }
    case flaps_readback_type::Percentage: {
      const int last_setting = controls->getFlapSettingCount() - 1;
      if (last_setting <= 0) return textAnswer(kNoFlaps);
      return fillResponse<SpeakablePercentage>(message(17), settingPercent(setting, last_setting));
    }
    default: {
      // Answer 13 is for already up and 12 for already at the last setting.
      if (setting == 0) return textAnswer(13);
      if (setting == controls->getFlapSettingCount() - 1) return textAnswer(12);
      // Only a setting the controls report outside the aircraft's range gets here.
      return fillResponse<SpeakableNumber>(message(14), setting);
    }
  }
}
