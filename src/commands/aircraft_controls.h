// The simulator-neutral interface through which every command reads and changes the
// aircraft. Units: on_off_t On == 0; frequencies in Hz; headings in degrees; altitudes
// in feet; vertical speed in ft/min; Mach in hundredths; altimeter in hundredths of
// inHg; throttle and mixture in percent; engines numbered from 0.
#pragma once
#include <string>

#include "commands/enumerations.h"

// Pure interface: each command's execute receives a pointer to an implementation and calls only
// these methods, so a simulator binding has to supply every one of them. Because On is 0, test an
// on_off_t result against on_off_t::On, as the commands do, and never as a bool.
class AircraftControls {
 public:
  // Identity
  virtual bool hasAPU() const = 0;
  // The name comes back as a reference, not a string value, so a caller that keeps it after the
  // implementation is gone needs its own copy.
  virtual std::string const& getName() const = 0;

  // Landing gear
  virtual bool isGearRetractable() const = 0;
  virtual bool isGearInTransit() const = 0;
  virtual bool isGearUnsafe() const = 0;
  virtual up_down_t getGearPosition() const = 0;
  virtual void setGearPosition(up_down_t position) = 0;
  virtual int getGearCount() const = 0;
  virtual bool areGearLoaded() const = 0;
  virtual float getGearMaximumExtensionSpeed() const = 0;

  // Flaps: notch 0 is up, getFlapSettingCount() - 1 is fully down.
  virtual int getFlapSetting() const = 0;
  virtual int getFlapSettingCount() const = 0;
  // Takes a notch index from 0 to getFlapSettingCount() - 1; with a count of 5 that is 0 (up) to 4
  // (fully down).
  virtual void setFlapsSetting(int notch) = 0;
  virtual void setFlapsIncrement(up_down_t direction) = 0;
  virtual void setFlapsFull(up_down_t direction) = 0;
  virtual float getFlapsMaximumExtensionSpeed() const = 0;
  // Turns a flap angle in degrees into a notch index in that same 0-based range;
  // getFlapsDegreesFromSetting goes the other way.
  virtual int getFlapsSettingFromDegrees(int degrees) const = 0;
  virtual int getFlapsDegreesFromSetting(int notch) const = 0;
  virtual flaps_readback_type getFlapsPreferredReadbackType() const = 0;

  // Transponder: the code's four octal digits as a decimal int (7700).
  virtual void setTransponderCode(int code) = 0;
  // Returns the code in the same form that setTransponderCode takes: 7700 is squawk 7-7-0-0. Each
  // digit of a valid code lies in 0..7, so 7777 is the highest code and 7800 is not a code.
  virtual int getTransponderCode() const = 0;
  virtual transponder_mode_type getTransponderMode() const = 0;
  virtual void setTransponderMode(transponder_mode_type mode) = 0;
  virtual bool canSetTransponder() const = 0;

  // Spoilers, reversers and brakes
  virtual up_down_armed_t getSpoilerState() const = 0;
  virtual void setSpoilerState(up_down_armed_t state) = 0;
  virtual on_off_t getThrustReverserState() const = 0;
  virtual void setThrustReverserState(on_off_t state) = 0;
  virtual on_off_t getBrakeState() const = 0;
  virtual void setBrakeState(on_off_t state) = 0;
  virtual on_off_t getParkingBrakeState() const = 0;
  virtual void setParkingBrakeState(on_off_t state) = 0;

  // Altimeter and cabin
  virtual int getBaro() const = 0;
  // Takes hundredths of inHg, so 29.92 is 2992. SetAltimeterCommand converts a hectopascal setting
  // into this unit first. SetAltitudeCommand reads getBaro to decide whether a flight level is
  // allowed.
  virtual void setBaro(int hundredthsInHg) = 0;
  virtual int getCabinAltitude() const = 0;
  virtual void setCabinAltitude(int feet) = 0;

  // Radios and courses
  virtual void setRadioFrequency(radio_t radio, int hertz) = 0;
  // Frequencies are whole hertz in an int: 121.5 MHz is 121500000, well below the 32-bit limit of
  // about 2.1 billion.
  virtual int getRadioFrequency(radio_t radio) const = 0;
  virtual void setRadioStandbyFrequency(radio_t radio, int hertz) = 0;
  virtual int getRadioStandbyFrequency(radio_t radio) const = 0;
  // Degrees for the chosen course; SetCourseCommand compares against getCourse first and writes
  // only when the values differ.
  virtual void setCourse(course_t course, int degrees) = 0;
  virtual int getCourse(course_t course) const = 0;
  virtual void flipRadio(radio_t radio) = 0;

  // Autopilot values
  virtual int getAPHeading() const = 0;
  virtual void setAPHeading(int degrees) = 0;
  virtual int getAPAltitude() const = 0;
  virtual void setAPAltitude(int feet) = 0;
  virtual int getDecisionHeight() const = 0;
  virtual void setDecisionHeight(int feet) = 0;
  // On means the speed window shows Mach. SetSpeedCommand switches it to the wanted unit before it
  // sets a target, and SyncCommand reads it to choose between getAPSpeedMach and getAPSpeedKnots.
  virtual on_off_t getAirspeedIsMach() const = 0;
  virtual void setAirspeedIsMach(on_off_t isMach) = 0;
  // Mach in hundredths, so M0.78 is 78 and M1.05 is 105.
  virtual int getAPSpeedMach() const = 0;
  virtual int getAPSpeedKnots() const = 0;
  virtual void setAPSpeedKnots(int knots) = 0;
  virtual void setAPSpeedMach(int machHundredths) = 0;
  virtual void setAPVSpeed(int feetPerMinute) = 0;
  // This getter is not const, unlike most, so it cannot be called through a const
  // AircraftControls. The same holds for the throttle, mixture and audio monitor getters.
  virtual int getAPVSpeed() = 0;

  // Autopilot modes
  virtual on_off_t getFlightDirectorState() const = 0;
  virtual void setFlightDirectorState(on_off_t state) = 0;
  virtual on_off_t getAPAutothrottleState() const = 0;
  virtual void setAPAutothrottleState(on_off_t state) = 0;
  virtual on_off_t getAutopilotState() const = 0;
  virtual void setAutopilotState(on_off_t state) = 0;
  virtual void setAPAHLDState(on_off_t state) = 0;
  virtual on_off_t getAPAHLDState() const = 0;
  virtual void setAPAPCHState(on_off_t state) = 0;
  virtual on_off_t getAPAPCHState() const = 0;
  virtual void setAPFLCHState(on_off_t state) = 0;
  virtual on_off_t getAPFLCHState() const = 0;
  virtual void setAPLNAVState(on_off_t state) = 0;
  virtual on_off_t getAPLNAVState() const = 0;
  virtual void setAPHSELState(on_off_t state) = 0;
  virtual on_off_t getAPHSELState() const = 0;
  virtual void setAPPitchHoldState(on_off_t state) = 0;
  virtual on_off_t getAPPitchHoldState() const = 0;
  virtual void setAPVNAVState(on_off_t state) = 0;
  virtual on_off_t getAPVNAVState() const = 0;
  virtual void setAPVSpeedHoldState(on_off_t state) = 0;
  virtual on_off_t getAPVSpeedHoldState() const = 0;
  virtual void setAPSpeedHoldState(on_off_t state) = 0;
  virtual on_off_t getAPSpeedHoldState() const = 0;
  // SetAPModeCommand checks this before it touches the SPD_INTV state and refuses the command when
  // it is false.
  virtual bool hasAPSpdIntMode() const = 0;
  virtual void setAPSpdIntState(on_off_t state) = 0;
  virtual on_off_t getAPSpdIntState() const = 0;

  // Lights and signs, electrical, cabin systems
  virtual on_off_t getTaxiLightState() const = 0;
  virtual void setTaxiLightState(on_off_t state) = 0;
  virtual on_off_t getLandingLightState() const = 0;
  virtual void setLandingLightState(on_off_t state) = 0;
  virtual on_off_t getStrobeLightState() const = 0;
  virtual void setStrobeLightState(on_off_t state) = 0;
  virtual on_off_t getBeaconLightState() const = 0;
  virtual void setBeaconLightState(on_off_t state) = 0;
  virtual on_off_t getNavLightState() const = 0;
  virtual void setNavLightState(on_off_t state) = 0;
  virtual on_off_t getSmokingLightState() const = 0;
  virtual void setSmokingLight(on_off_t state) = 0;
  virtual on_off_t getSeatbeltLightState() const = 0;
  virtual void setSeatbeltLight(on_off_t state) = 0;
  virtual on_off_t getBatterySwitch() const = 0;
  virtual void setBatterySwitch(on_off_t state) = 0;
  virtual on_off_t getBattery1Switch() const = 0;
  virtual void setBattery1Switch(on_off_t state) = 0;
  virtual on_off_t getBattery2Switch() const = 0;
  virtual void setBattery2Switch(on_off_t state) = 0;
  virtual on_off_t getAvionicsSwitch() const = 0;
  virtual void setAvionicsSwitch(on_off_t state) = 0;
  virtual on_off_t getGeneratorSwitch() const = 0;
  virtual void setGeneratorSwitch(on_off_t state) = 0;
  virtual on_off_t getMasterSwitch() const = 0;
  virtual void setMasterSwitch(on_off_t state) = 0;
  virtual on_off_t getFuelPumpSwitch() const = 0;
  virtual void setFuelPumpSwitch(on_off_t state) = 0;
  virtual on_off_t getPropSyncSwitch() const = 0;
  virtual void setPropSyncSwitch(on_off_t state) = 0;
  virtual on_off_t getYawDamperSwitch() const = 0;
  virtual void setYawDamperSwitch(on_off_t state) = 0;
  virtual on_off_t getPitotHeatState() const = 0;
  virtual void setPitotHeatState(on_off_t state) = 0;
  virtual on_off_t getPropHeatState() const = 0;
  virtual void setPropHeatState(on_off_t state) = 0;
  virtual on_off_t getCarbHeatState() const = 0;
  virtual void setCarbHeatState(on_off_t state) = 0;
  virtual on_off_t getAPUGenState() const = 0;
  virtual void setAPUGenState(on_off_t state) = 0;
  virtual on_off_t getSimPaused() const = 0;
  virtual void setSimPaused(on_off_t state) = 0;

  // Engines: the index must be below getEngineCount() and 8; it is not checked here.
  virtual int getEngineCount() const = 0;
  virtual engine_type getEngineType(int engine) const = 0;
  virtual bool isEngineRunning(int engine) const = 0;
  virtual void startEngine(int engine) = 0;
  virtual void stopEngine(int engine) = 0;
  virtual bool hasEngineFailed(int engine) const = 0;
  virtual bool hasEngineMagnetos(int engine) const = 0;
  virtual magneto_pair_state getMagnetoState(int engine) const = 0;
  // Declared const although it changes the aircraft, so it can be called on a const object;
  // stopAPU is declared the same way.
  virtual void setMagnetoState(int engine, magneto_pair_state state) const = 0;
  // Applies one percentage to all engines at once; setThrottle is the form for a single engine.
  virtual void setThrottleAll(int percent) = 0;
  virtual int getThrottleAll() = 0;
  virtual void setMixtureAll(int percent) = 0;
  virtual int getMixtureAll() = 0;
  virtual void setThrottle(int engine, int percent) = 0;
  virtual int getThrottle(int engine) = 0;
  virtual void setMixture(int engine, int percent) = 0;
  virtual int getMixture(int engine) = 0;

  // APU
  virtual on_off_t getAPUState() const = 0;
  // Holds the start control. APUStartCommand pairs each call with a later finishStartingAPU, made
  // from its per-frame job when the APU runs or when ten seconds of simulator time have passed.
  virtual void beginStartingAPU() = 0;
  virtual void finishStartingAPU() = 0;
  virtual void stopAPU() const = 0;

  // Audio panel, synchronisation, view, airspeed and fuel
  virtual void setAudioMonitor(audio_t receiver, on_off_t state) = 0;
  virtual on_off_t getAudioMonitor(audio_t receiver) = 0;
  // SyncCommand calls one of these and then reads the matching target getter for its answer, so
  // the target must already be updated when the sync call returns.
  virtual void syncHeading() = 0;
  virtual void syncAirspeed() = 0;
  virtual void syncVSpeed() = 0;
  virtual void syncAltitude() = 0;
  virtual void syncPitch() = 0;
  virtual void setView(view_type view) = 0;
  virtual float getAirspeedIndicated() const = 0;
  virtual fuel_source_type getFuelSource() const = 0;
  virtual void setFuelsource(fuel_source_type source) = 0;

  // Virtual so that an implementation can be deleted through an AircraftControls pointer.
  virtual ~AircraftControls() = default;
};
