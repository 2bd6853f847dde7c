/*
 * Carries out on/off switch commands. execute sends batteries 1 and 2 to switchBattery, which puts
 * the battery number into the answer, and sends the pause switch to switchPause, which answers
 * with fixed texts. Every other switch is looked up in switchBinding for its getter, its setter
 * and two answer numbers, and then handed to switchOnOff. In switchBattery and switchPause, the
 * flag from compareAndSet chooses between two answers.
 */
#include "commands/switch_commands.h"

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"
#include "commands/speakable_aviation_digits.h"

namespace {

// Member-function pointers for reading and writing the switch on AircraftControls, plus the two
// answer numbers, which are passed to switchOnOff in this order.
struct SwitchBinding {
  OnOffGetter get;
  OnOffSetter set;
  int done;
  int already;
};

// The switches answered with their state alone; batteries 1 and 2 and the pause answer
// differently and are not looked up here.
SwitchBinding switchBinding(simple_switch_t which) {
  using AC = AircraftControls;
  using S = simple_switch_t;
  // Battery1, Battery2 and Pause have no case here and would get the taxi-light binding; execute
  // handles them before it calls this.
  switch (which) {
    case S::PitotHeat: return {&AC::getPitotHeatState, &AC::setPitotHeatState, 57, 58};
    case S::PropHeat: return {&AC::getPropHeatState, &AC::setPropHeatState, 61, 62};
    case S::CarbHeat: return {&AC::getCarbHeatState, &AC::setCarbHeatState, 59, 60};
    case S::YawDamper: return {&AC::getYawDamperSwitch, &AC::setYawDamperSwitch, 65, 66};
    case S::PropSync: return {&AC::getPropSyncSwitch, &AC::setPropSyncSwitch, 63, 64};
    case S::LandingLights: return {&AC::getLandingLightState, &AC::setLandingLightState, 67, 68};
    case S::NavLights: return {&AC::getNavLightState, &AC::setNavLightState, 76, 77};
    case S::StrobeLights: return {&AC::getStrobeLightState, &AC::setStrobeLightState, 71, 72};
    case S::BeaconLights: return {&AC::getBeaconLightState, &AC::setBeaconLightState, 73, 74};
    case S::SmokingSign: return {&AC::getSmokingLightState, &AC::setSmokingLight, 80, 81};
    case S::SeatBeltSign: return {&AC::getSeatbeltLightState, &AC::setSeatbeltLight, 78, 79};
    case S::BatteryAll: return {&AC::getBatterySwitch, &AC::setBatterySwitch, 205, 204};
    case S::Avionics: return {&AC::getAvionicsSwitch, &AC::setAvionicsSwitch, 209, 208};
    case S::GeneratorAll: return {&AC::getGeneratorSwitch, &AC::setGeneratorSwitch, 211, 210};
    case S::FuelPumpAll: return {&AC::getFuelPumpSwitch, &AC::setFuelPumpSwitch, 215, 214};
    case S::MasterSwitch: return {&AC::getMasterSwitch, &AC::setMasterSwitch, 213, 212};
    default:  // taxi lights, and any value the list does not know
      return {&AC::getTaxiLightState, &AC::setTaxiLightState, 69, 70};
  }
}

std::unique_ptr<Speakable> switchBattery(AircraftControls* controls, int battery, OnOffGetter get,
                                         OnOffSetter set, on_off_t requested) {
  // (controls->*get)() calls the chosen member getter on controls, and the setter lambda receives
  // the state to write.
  const bool changed = compareAndSet(
      requested, [&] { return (controls->*get)(); }, [&](on_off_t state) { (controls->*set)(state); });
  // The battery number goes in as a single aviation digit, so battery 2 is written "2" and spoken
  // "two".
  return fillResponse<SpeakableAviationDigit, SpeakableOnOff>(message(changed ? 207 : 206), battery,
                                                              requested);
}

std::unique_ptr<Speakable> switchPause(AircraftControls* controls, on_off_t requested) {
  const bool pause = requested == on_off_t::On;
  const bool changed = compareAndSet(
      requested, [&] { return controls->getSimPaused(); },
      [&](on_off_t state) { controls->setSimPaused(state); });
  // There are four fixed answers: 246 for pausing or 247 for resuming when the state changed, and
  // 244 or 245 when compareAndSet reports no change.
  if (changed) return textAnswer(pause ? 246 : 247);
  return textAnswer(pause ? 244 : 245);
}

}  // namespace

// Log text in the form SimpleSwitch(switch->state), with both words coming from
// enumeration_texts.h.
std::string SimpleSwitchCommand::to_string() const {
  return "SimpleSwitch(" + ::to_string(switch_) + "->" + ::to_string(state_) + ")";
}

std::unique_ptr<Speakable> SimpleSwitchCommand::execute(AircraftControls* controls,
                                                        CommandExecutionContext*) const {
  using AC = AircraftControls;
  switch (switch_) {
    case simple_switch_t::Battery1:
      return switchBattery(controls, 1, &AC::getBattery1Switch, &AC::setBattery1Switch, state_);
    case simple_switch_t::Battery2:
      return switchBattery(controls, 2, &AC::getBattery2Switch, &AC::setBattery2Switch, state_);
    case simple_switch_t::Pause: return switchPause(controls, state_);
    default: {
      const SwitchBinding binding = switchBinding(switch_);
      return switchOnOff(controls, state_, binding.get, binding.set, binding.done, binding.already);
    }
  }
}
