/*
 * Tunes radios and swaps their frequencies. TuneRadioCommand refuses some COM frequencies with
 * message 167. Otherwise it writes the standby or active frequency through compareAndSet and
 * answers with that window's done or already message. SwitchRadioCommand flips active and standby
 * and reads back the frequency now active. to_string formats ADF frequencies and VHF ones with
 * different helpers.
 */
#include "commands/radio_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"
#include "commands/speakable_frequency.h"
#include "commands/value_texts.h"

namespace {

bool isAdf(radio_t radio) { return radio == radio_t::ADF1 || radio == radio_t::ADF2; }
bool isCom(radio_t radio) { return radio == radio_t::COM1 || radio == radio_t::COM2; }

// COM radios cannot take a frequency of the form x.x20 MHz (118.020).
bool isInvalidComFrequency(int hertz) { return (hertz / 1000) % 100 == 20; }

}  // namespace

std::string SwitchRadioCommand::to_string() const {
  return "RadioSwitch(" + ::to_string(radio_) + ")";
}

std::string TuneRadioCommand::to_string() const {
  const std::string frequency =
      isAdf(radio_) ? adf_frequency_to_string(hertz_) : vhf_frequency_to_string(hertz_);
  return "TuneRadio(" + ::to_string(radio_) + "->" + frequency + "," + ::to_string(window_) + ")";
}

std::unique_ptr<Speakable> SwitchRadioCommand::execute(AircraftControls* controls,
                                                       CommandExecutionContext*) const {
  controls->flipRadio(radio_);
  // The frequency is read after the flip, so the answer names the new active one. Message 163 is
  // also TuneRadio's done answer for the active window.
  return fillResponse<SpeakableRadio, SpeakableFrequency>(message(163), radio_,
                                                          controls->getRadioFrequency(radio_));
}

std::unique_ptr<Speakable> TuneRadioCommand::execute(AircraftControls* controls,
                                                     CommandExecutionContext*) const {
  // 118020000 Hz gives 118020, and 118020 % 100 = 20, so it is refused. 118025000 gives 25 and is
  // accepted.
  if (isCom(radio_) && isInvalidComFrequency(hertz_)) {
    return fillResponse<SpeakableFrequency, SpeakableRadio>(message(167), hertz_, radio_);
  }
  // These are the active-window messages, replaced by 164 and 166 for standby.
  int done = 163;
  int already = 165;
  bool changed = false;
  // Only Standby writes the standby frequency; Active and Default both tune the active one.
  if (window_ == active_standby_default_t::Standby) {
    done = 164;
    already = 166;
    changed = compareAndSet(
        hertz_, [&] { return controls->getRadioStandbyFrequency(radio_); },
        [&](int hertz) { controls->setRadioStandbyFrequency(radio_, hertz); });
  } else {
    changed = compareAndSet(
        hertz_, [&] { return controls->getRadioFrequency(radio_); },
        [&](int hertz) { controls->setRadioFrequency(radio_, hertz); });
  }
  // The answer names the requested hertz_, not a value read back from the radio.
  return fillResponse<SpeakableRadio, SpeakableFrequency>(message(changed ? done : already),
                                                          radio_, hertz_);
}
