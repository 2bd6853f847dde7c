/*
 * Turns autopilot, autothrottle, flight director and mode commands, and the targets for course,
 * heading, altitude, speed, vertical speed, altimeter and decision height, into AircraftControls
 * calls with a spoken readback. On/off commands go through switchOnOff with a getter/setter pair
 * and two message numbers. Value commands go through compareAndSet, whose result chooses between a
 * "set" message and an "already" message. Mode commands look up their pair and messages in a
 * switch keyed by mode. Sync commands call the matching sync method and read back the target it
 * left.
 */
#include "commands/autopilot_commands.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "commands/aircraft_controls.h"
#include "commands/command_steps.h"
#include "commands/enumeration_texts.h"
#include "commands/speakable_altitude.h"
#include "commands/speakable_aviation_digits.h"
#include "commands/speakable_mach.h"

namespace {

// Hectopascals to inches of mercury times 100 (2992 / 1013.25 per hectopascal, nearest,
// ties to even). Any unit but hectopascals is taken as inches times 100 already.
int altimeterTarget(int setting, pressure_unit_t unit) {
  if (unit != pressure_unit_t::Hectopascal) return setting;
  // For example, 1013 hPa gives 1013 * 2.95287... = 2991.26, which rounds to 2991, and 1000 hPa
  // gives 2952.87, which rounds to 2953. std::lrint uses the current rounding mode, which is
  // nearest by default.
  return static_cast<int>(std::lrint(setting * 2.9528744140143104));
}

// Standard pressure within the altimeter's reading: 2989 to 2995.
bool isStandardPressure(int hundredths_of_inch) { return std::abs(hundredths_of_inch - 2992) < 4; }

// Everything SetAPModeCommand needs for one mode: the getter and setter passed to switchOnOff,
// then the two message numbers passed after them, done first and already second.
struct ModeBinding {
  OnOffGetter get;
  OnOffSetter set;
  int done;
  int already;
};

// Holds no state: each call builds and returns a fresh ModeBinding by value.
ModeBinding modeBinding(ap_mode_t mode) {
  using AC = AircraftControls;
  switch (mode) {
    case ap_mode_t::APCH: return {&AC::getAPAPCHState, &AC::setAPAPCHState, 121, 122};
    case ap_mode_t::FLCH: return {&AC::getAPFLCHState, &AC::setAPFLCHState, 127, 128};
    case ap_mode_t::HSEL: return {&AC::getAPHSELState, &AC::setAPHSELState, 139, 140};
    case ap_mode_t::LNAV: return {&AC::getAPLNAVState, &AC::setAPLNAVState, 133, 134};
    case ap_mode_t::PITCH_HOLD:
      return {&AC::getAPPitchHoldState, &AC::setAPPitchHoldState, 142, 143};
    case ap_mode_t::SPD_HOLD:
      return {&AC::getAPSpeedHoldState, &AC::setAPSpeedHoldState, 148, 149};
    // Reached only after SetAPModeCommand has found hasAPSpdIntMode true.
    case ap_mode_t::SPD_INTV: return {&AC::getAPSpdIntState, &AC::setAPSpdIntState, 145, 146};
    case ap_mode_t::VNAV: return {&AC::getAPVNAVState, &AC::setAPVNAVState, 155, 156};
    case ap_mode_t::VSHLD:
      return {&AC::getAPVSpeedHoldState, &AC::setAPVSpeedHoldState, 158, 159};
    default:  // AHLD, and any value the list does not know
      return {&AC::getAPAHLDState, &AC::setAPAHLDState, 115, 116};
  }
}

}  // namespace

// --- text forms

std::string AutopilotCommand::to_string() const { return "Autopilot(" + ::to_string(state_) + ")"; }

std::string SetAPModeCommand::to_string() const {
  return "SetAPMode(" + ::to_string(mode_) + "," + ::to_string(state_) + ")";
}

std::string AutothrottleCommand::to_string() const {
  return "Autothrottle(" + ::to_string(state_) + ")";
}

std::string FlightDirectorCommand::to_string() const {
  return "FlightDirector(" + ::to_string(state_) + ")";
}

std::string SetCourseCommand::to_string() const {
  return "SetCourse(" + ::to_string(course_) + ", " + std::to_string(degrees_) + ")";
}

std::string SetHeadingCommand::to_string() const {
  return "SetHeading(" + std::to_string(degrees_) + ")";
}

std::string SetAltitudeCommand::to_string() const {
  if (!flight_level_) return "SetAltitude(" + std::to_string(feet_) + ")";
  char level[16];
  // Flight levels are stored in feet, so dividing by 100 and padding to three digits turns 35000
  // into FL350 and 5000 into FL050. Any remainder below 100 feet is dropped from the text.
  std::snprintf(level, sizeof level, "%03d", feet_ / 100);
  return std::string("SetAltitude(FL") + level + ")";
}

std::string SetSpeedCommand::to_string() const {
  std::string form;
  switch (unit_) {
    case speed_type_t::Knots: form = std::to_string(speed_); break;
    case speed_type_t::N1Percent: form = std::to_string(speed_) + "%"; break;
    case speed_type_t::Mach:
      // Hundredths split into digits: 78 prints as M0.78 and 105 prints as M1.05.
      form = "M" + std::to_string(speed_ / 100) + "." + std::to_string((speed_ / 10) % 10) +
             std::to_string(speed_ % 10);
      break;
    // Any other unit leaves form empty, which gives SetSpeed().
    default: break;
  }
  return "SetSpeed(" + form + ")";
}

std::string SetVSpeedCommand::to_string() const {
  return "SetVSpeed(" + std::to_string(feet_per_minute_) + ")";
}

std::string SetAltimeterCommand::to_string() const {
  // Shows the setting as spoken and the value sent to the controls; 1013 hPa gives
  // SetAltimeter(1013,2991).
  return "SetAltimeter(" + std::to_string(setting_) + "," +
         std::to_string(altimeterTarget(setting_, unit_)) + ")";
}

std::string SetDecisionHeightCommand::to_string() const {
  return "SetDH(" + std::to_string(feet_) + ")";
}

std::string SyncCommand::to_string() const { return "Sync(" + ::to_string(target_) + ")"; }

// --- execution

std::unique_ptr<Speakable> AutopilotCommand::execute(AircraftControls* controls,
                                                     CommandExecutionContext*) const {
  return switchOnOff(controls, state_, &AircraftControls::getAutopilotState,
                     &AircraftControls::setAutopilotState, 108, 109);
}

std::unique_ptr<Speakable> SetAPModeCommand::execute(AircraftControls* controls,
                                                     CommandExecutionContext*) const {
  // Checked before the lookup, so an aircraft without speed intervention gets answer 144 and its
  // controls are left untouched.
  if (mode_ == ap_mode_t::SPD_INTV && !controls->hasAPSpdIntMode()) return textAnswer(144);
  const ModeBinding binding = modeBinding(mode_);
  return switchOnOff(controls, state_, binding.get, binding.set, binding.done, binding.already);
}

std::unique_ptr<Speakable> AutothrottleCommand::execute(AircraftControls* controls,
                                                        CommandExecutionContext*) const {
  return switchOnOff(controls, state_, &AircraftControls::getAPAutothrottleState,
                     &AircraftControls::setAPAutothrottleState, 105, 106);
}

std::unique_ptr<Speakable> FlightDirectorCommand::execute(AircraftControls* controls,
                                                          CommandExecutionContext*) const {
  return switchOnOff(controls, state_, &AircraftControls::getFlightDirectorState,
                     &AircraftControls::setFlightDirectorState, 102, 103);
}

std::unique_ptr<Speakable> SetCourseCommand::execute(AircraftControls* controls,
                                                     CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      degrees_, [&] { return controls->getCourse(course_); },
      [&](int degrees) { controls->setCourse(course_, degrees); });
  // The HSI course is read back with the heading only; every other course names its course type
  // before the degrees.
  if (course_ == course_t::HSI) {
    return fillResponse<SpeakableHeading>(message(changed ? 99 : 101), degrees_);
  }
  return fillResponse<SpeakableCourseType, SpeakableHeading>(message(changed ? 98 : 100), course_,
                                                             degrees_);
}

std::unique_ptr<Speakable> SetHeadingCommand::execute(AircraftControls* controls,
                                                      CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      degrees_, [&] { return controls->getAPHeading(); },
      [&](int degrees) { controls->setAPHeading(degrees); });
  return fillResponse<SpeakableHeading>(message(changed ? 87 : 88), degrees_);
}

std::unique_ptr<Speakable> SetAltitudeCommand::execute(AircraftControls* controls,
                                                       CommandExecutionContext*) const {
  // A flight level is refused with answer 86, leaving the target altitude as it was, unless baro
  // is standard. A baro of 2991 (1013 hPa converted) passes; 2980 is refused.
  if (flight_level_ && !isStandardPressure(controls->getBaro())) return textAnswer(86);
  const bool changed = compareAndSet(
      feet_, [&] { return controls->getAPAltitude(); },
      [&](int feet) { controls->setAPAltitude(feet); });
  // feet_ holds feet for a flight level as well (FL350 is 35000), and the flight-level speakable
  // receives it in that form.
  if (flight_level_) return fillResponse<SpeakableFlightLevel>(message(changed ? 84 : 85), feet_);
  return fillResponse<SpeakableAltitude>(message(changed ? 82 : 83), feet_);
}

std::unique_ptr<Speakable> SetSpeedCommand::execute(AircraftControls* controls,
                                                    CommandExecutionContext*) const {
  const bool mach = unit_ == speed_type_t::Mach;
  // The controls have no N1 target: such a speed is refused rather than set as knots.
  if (!mach && unit_ != speed_type_t::Knots) return textAnswer(97);

  // The speed window shows the wanted unit before the speed is compared.
  const on_off_t wanted_mach = mach ? on_off_t::On : on_off_t::Off;
  // Written only when it differs, so a window already showing the wanted unit sees no set call.
  if (controls->getAirspeedIsMach() != wanted_mach) controls->setAirspeedIsMach(wanted_mach);

  // Here speed_ is hundredths of Mach; below it is knots, matching the unit the window was just
  // switched to.
  if (mach) {
    const bool changed = compareAndSet(
        speed_, [&] { return controls->getAPSpeedMach(); },
        [&](int hundredths) { controls->setAPSpeedMach(hundredths); });
    return fillResponse<SpeakableMach>(message(changed ? 95 : 96), speed_);
  }
  const bool changed = compareAndSet(
      speed_, [&] { return controls->getAPSpeedKnots(); },
      [&](int knots) { controls->setAPSpeedKnots(knots); });
  return fillResponse<SpeakableAirspeed>(message(changed ? 93 : 94), speed_);
}

std::unique_ptr<Speakable> SetVSpeedCommand::execute(AircraftControls* controls,
                                                     CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      feet_per_minute_, [&] { return controls->getAPVSpeed(); },
      [&](int feet_per_minute) { controls->setAPVSpeed(feet_per_minute); });
  // Zero is answered with a plain text and no number; any other rate is read back as a number of
  // feet per minute.
  if (feet_per_minute_ == 0) return textAnswer(changed ? 91 : 92);
  return fillResponse<SpeakableAltitude>(message(changed ? 89 : 90), feet_per_minute_);
}

std::unique_ptr<Speakable> SetAltimeterCommand::execute(AircraftControls* controls,
                                                        CommandExecutionContext*) const {
  // The comparison is in hundredths of inHg, so a hectopascal setting that converts to the current
  // baro counts as already set. For example, 1013 hPa against a reading of 2991 answers 169 and
  // calls no setter.
  const bool changed = compareAndSet(
      altimeterTarget(setting_, unit_), [&] { return controls->getBaro(); },
      [&](int target) { controls->setBaro(target); });
  // Read back as said: hectopascals stay hectopascals.
  return fillResponse<SpeakableAltimeter>(message(changed ? 168 : 169), setting_);
}

std::unique_ptr<Speakable> SetDecisionHeightCommand::execute(AircraftControls* controls,
                                                             CommandExecutionContext*) const {
  const bool changed = compareAndSet(
      feet_, [&] { return controls->getDecisionHeight(); },
      [&](int feet) { controls->setDecisionHeight(feet); });
  return fillResponse<SpeakableAltitude>(message(changed ? 276 : 277), feet_);
}

std::unique_ptr<Speakable> SyncCommand::execute(AircraftControls* controls,
                                                CommandExecutionContext*) const {
  // Each branch calls its sync method before reading the target, so the answer reports the target
  // as it is after the sync.
  switch (target_) {
    case sync_type::PITCH:
      controls->syncPitch();
      return textAnswer(221);
    case sync_type::VSPEED:
      controls->syncVSpeed();
      // Level is read back as a number here, unlike a vertical speed that was set.
      return fillResponse<SpeakableAltitude>(message(89), controls->getAPVSpeed());
    case sync_type::ALTITUDE:
      controls->syncAltitude();
      return fillResponse<SpeakableAltitude>(message(82), controls->getAPAltitude());
    case sync_type::SPEED:
      controls->syncAirspeed();
      // The readback follows the unit the speed window shows at this moment.
      if (controls->getAirspeedIsMach() == on_off_t::On) {
        return fillResponse<SpeakableMach>(message(95), controls->getAPSpeedMach());
      }
      return fillResponse<SpeakableAirspeed>(message(93), controls->getAPSpeedKnots());
    default:  // HEADING, and any value the list does not know
      controls->syncHeading();
      return fillResponse<SpeakableHeading>(message(87), controls->getAPHeading());
  }
}
