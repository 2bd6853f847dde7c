// The simulator implementation of the aircraft-control interface: built for the loaded
// aircraft from its profile and model, it binds every dataref and command that any operation
// uses at construction (a binding that fails makes the construction fail) and then acts on
// the simulator through the stored handles only.
#pragma once
#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aircraft/action_system.h"
#include "aircraft/engine_system.h"
#include "aircraft/flaps_system.h"
#include "aircraft/on_off_system.h"
#include "aircraft/radio_controls.h"
#include "aircraft/scalar_system.h"
#include "aircraft/transponder_controls.h"
#include "commands/aircraft_controls.h"
#include "commands/command_execution_context.h"
#include "sim/commandref.h"
#include "sim/dataref.h"

// Declares the simulator-backed AircraftControls, one object per loaded aircraft that keeps a
// binding for each control as a member. Gear, speed brakes, views, fuel selector, engine count and
// APU use raw Dataref and Commandref handles, and the rest use value-typed systems (OnOffSystem,
// the scalar systems, ActionSystem, RadioControls, FlapsSystem, EngineSystem). The single
// constructor builds these members in declaration order, so a throw from any binding unwinds only
// the members built so far and no object results. Engine operations are indexed into eight
// optional slots through the private engineSystem lookup, radio operations go through
// getRadioControls, and an APU start is split between beginStartingAPU and finishStartingAPU with
// the hold kept in between.
class AircraftModel;
// Both types appear only as const references in the constructor, so forward declarations are
// enough here.
class AircraftProfile;

class XplaneAircraftControls : public AircraftControls {
 public:
  // Neither the profile nor the model is referred to after construction; `context` takes the
  // knob-turning and engine-start jobs and must outlive the controls. Throws the binding's
  // error (CommandrefError, a DatarefError, std::invalid_argument...) when one cannot be made.
  XplaneAircraftControls(AircraftProfile const& profile, AircraftModel const& model,
                         CommandExecutionContext& context);
  // Copying is deleted, so each instance alone owns its bindings and any held APU start that its
  // destructor ends.
  XplaneAircraftControls(XplaneAircraftControls const&) = delete;
  XplaneAircraftControls& operator=(XplaneAircraftControls const&) = delete;

  // Identity
  bool hasAPU() const override;
  std::string const& getName() const override;

  // Landing gear
  bool isGearRetractable() const override;
  // Both gear-state queries are answered from the stored gear datarefs; gearDeployRatios is
  // per-gear, being a vector.
  bool isGearInTransit() const override;
  bool isGearUnsafe() const override;
  up_down_t getGearPosition() const override;
  void setGearPosition(up_down_t position) override;
  // Answered from stored handles only; gearDeployRatios and gearTypes are vector datarefs, one
  // element per gear.
  int getGearCount() const override;
  bool areGearLoaded() const override;
  float getGearMaximumExtensionSpeed() const override;

  // Flaps: notch 0 is up, getFlapSettingCount() - 1 is fully down.
  int getFlapSetting() const override;
  // With N settings, valid notches run from 0 to N - 1, so a three-setting aircraft accepts 0, 1
  // and 2.
  int getFlapSettingCount() const override;
  void setFlapsSetting(int notch) override;
  void setFlapsIncrement(up_down_t direction) override;
  void setFlapsFull(up_down_t direction) override;
  float getFlapsMaximumExtensionSpeed() const override;
  // Converts in the opposite direction to getFlapsDegreesFromSetting, so a caller can read back
  // flaps either as a notch or in degrees according to getFlapsPreferredReadbackType.
  int getFlapsSettingFromDegrees(int degrees) const override;
  int getFlapsDegreesFromSetting(int notch) const override;
  flaps_readback_type getFlapsPreferredReadbackType() const override;

  // Transponder: the code's four octal digits as a decimal int (7700).
  void setTransponderCode(int code) override;
  int getTransponderCode() const override;
  transponder_mode_type getTransponderMode() const override;
  void setTransponderMode(transponder_mode_type mode) override;
  bool canSetTransponder() const override;

  // Spoilers, reversers and brakes
  up_down_armed_t getSpoilerState() const override;
  void setSpoilerState(up_down_armed_t state) override;
  on_off_t getThrustReverserState() const override;
  void setThrustReverserState(on_off_t state) override;
  on_off_t getBrakeState() const override;
  void setBrakeState(on_off_t state) override;
  on_off_t getParkingBrakeState() const override;
  void setParkingBrakeState(on_off_t state) override;

  // Altimeter and cabin
  int getBaro() const override;
  // Takes the pressure as an int in hundredths of an inch of mercury, as the parameter name
  // states, so 29.92 is passed as 2992.
  void setBaro(int hundredthsInHg) override;
  int getCabinAltitude() const override;
  void setCabinAltitude(int feet) override;

  // Radios and courses
  void setRadioFrequency(radio_t radio, int hertz) override;
  int getRadioFrequency(radio_t radio) const override;
  void setRadioStandbyFrequency(radio_t radio, int hertz) override;
  int getRadioStandbyFrequency(radio_t radio) const override;
  void setCourse(course_t course, int degrees) override;
  int getCourse(course_t course) const override;
  // Applies to the radio chosen by the same radio_t mapping that getRadioControls uses.
  void flipRadio(radio_t radio) override;

  // Autopilot values
  int getAPHeading() const override;
  void setAPHeading(int degrees) override;
  int getAPAltitude() const override;
  void setAPAltitude(int feet) override;
  int getDecisionHeight() const override;
  void setDecisionHeight(int feet) override;
  on_off_t getAirspeedIsMach() const override;
  void setAirspeedIsMach(on_off_t isMach) override;
  int getAPSpeedMach() const override;
  int getAPSpeedKnots() const override;
  void setAPSpeedKnots(int knots) override;
  // Takes Mach in hundredths as an int, so Mach 0.78 is passed as 78; the knots setter takes whole
  // knots instead.
  void setAPSpeedMach(int machHundredths) override;
  void setAPVSpeed(int feetPerMinute) override;
  // Unlike most getters this one is not const, so it cannot be called through a const reference to
  // the controls; getThrottleAll, getMixtureAll, getThrottle, getMixture and getAudioMonitor share
  // this.
  int getAPVSpeed() override;

  // Autopilot modes
  on_off_t getFlightDirectorState() const override;
  void setFlightDirectorState(on_off_t state) override;
  on_off_t getAPAutothrottleState() const override;
  void setAPAutothrottleState(on_off_t state) override;
  on_off_t getAutopilotState() const override;
  void setAutopilotState(on_off_t state) override;
  void setAPAHLDState(on_off_t state) override;
  on_off_t getAPAHLDState() const override;
  void setAPAPCHState(on_off_t state) override;
  on_off_t getAPAPCHState() const override;
  void setAPFLCHState(on_off_t state) override;
  on_off_t getAPFLCHState() const override;
  void setAPLNAVState(on_off_t state) override;
  on_off_t getAPLNAVState() const override;
  void setAPHSELState(on_off_t state) override;
  on_off_t getAPHSELState() const override;
  void setAPPitchHoldState(on_off_t state) override;
  on_off_t getAPPitchHoldState() const override;
  void setAPVNAVState(on_off_t state) override;
  on_off_t getAPVNAVState() const override;
  void setAPVSpeedHoldState(on_off_t state) override;
  on_off_t getAPVSpeedHoldState() const override;
  void setAPSpeedHoldState(on_off_t state) override;
  on_off_t getAPSpeedHoldState() const override;
  // Lets callers check whether the speed-intervention mode exists before using its getter and
  // setter; its control is held in an optional.
  bool hasAPSpdIntMode() const override;
  void setAPSpdIntState(on_off_t state) override;
  on_off_t getAPSpdIntState() const override;

  // Lights and signs, electrical, cabin systems
  on_off_t getTaxiLightState() const override;
  void setTaxiLightState(on_off_t state) override;
  on_off_t getLandingLightState() const override;
  void setLandingLightState(on_off_t state) override;
  on_off_t getStrobeLightState() const override;
  void setStrobeLightState(on_off_t state) override;
  on_off_t getBeaconLightState() const override;
  void setBeaconLightState(on_off_t state) override;
  on_off_t getNavLightState() const override;
  void setNavLightState(on_off_t state) override;
  on_off_t getSmokingLightState() const override;
  void setSmokingLight(on_off_t state) override;
  on_off_t getSeatbeltLightState() const override;
  void setSeatbeltLight(on_off_t state) override;
  on_off_t getBatterySwitch() const override;
  void setBatterySwitch(on_off_t state) override;
  on_off_t getBattery1Switch() const override;
  void setBattery1Switch(on_off_t state) override;
  on_off_t getBattery2Switch() const override;
  void setBattery2Switch(on_off_t state) override;
  on_off_t getAvionicsSwitch() const override;
  void setAvionicsSwitch(on_off_t state) override;
  on_off_t getGeneratorSwitch() const override;
  void setGeneratorSwitch(on_off_t state) override;
  on_off_t getMasterSwitch() const override;
  void setMasterSwitch(on_off_t state) override;
  on_off_t getFuelPumpSwitch() const override;
  void setFuelPumpSwitch(on_off_t state) override;
  on_off_t getPropSyncSwitch() const override;
  void setPropSyncSwitch(on_off_t state) override;
  on_off_t getYawDamperSwitch() const override;
  void setYawDamperSwitch(on_off_t state) override;
  on_off_t getPitotHeatState() const override;
  void setPitotHeatState(on_off_t state) override;
  on_off_t getPropHeatState() const override;
  void setPropHeatState(on_off_t state) override;
  on_off_t getCarbHeatState() const override;
  void setCarbHeatState(on_off_t state) override;
  on_off_t getAPUGenState() const override;
  void setAPUGenState(on_off_t state) override;
  on_off_t getSimPaused() const override;
  void setSimPaused(on_off_t state) override;

  // Engines: the index must be below getEngineCount() and 8; it is not checked here.
  int getEngineCount() const override;
  engine_type getEngineType(int engine) const override;
  bool isEngineRunning(int engine) const override;
  void startEngine(int engine) override;
  void stopEngine(int engine) override;
  bool hasEngineFailed(int engine) const override;
  bool hasEngineMagnetos(int engine) const override;
  magneto_pair_state getMagnetoState(int engine) const override;
  void setMagnetoState(int engine, magneto_pair_state state) const override;
  // Sets every engine's throttle through throttleAll as one percentage; the per-engine form goes
  // through the engine slots.
  void setThrottleAll(int percent) override;
  int getThrottleAll() override;
  void setMixtureAll(int percent) override;
  int getMixtureAll() override;
  void setThrottle(int engine, int percent) override;
  int getThrottle(int engine) override;
  void setMixture(int engine, int percent) override;
  int getMixture(int engine) override;

  // APU
  on_off_t getAPUState() const override;
  // Starting the APU is two calls: this one begins holding the start command, and
  // finishStartingAPU must follow to release it.
  void beginStartingAPU() override;
  void finishStartingAPU() override;
  void stopAPU() const override;

  // Audio panel, synchronisation, view, airspeed and fuel
  void setAudioMonitor(audio_t receiver, on_off_t state) override;
  on_off_t getAudioMonitor(audio_t receiver) override;
  void syncHeading() override;
  void syncAirspeed() override;
  void syncVSpeed() override;
  void syncAltitude() override;
  void syncPitch() override;
  void setView(view_type view) override;
  float getAirspeedIndicated() const override;
  fuel_source_type getFuelSource() const override;
  void setFuelsource(fuel_source_type source) override;


  // Ends a held APU start before the command it presses is released.
  ~XplaneAircraftControls() override;

  // COM2, NAV1, NAV2, ADF1, ADF2 give their radio; COM1 and any other value COM1's.
  virtual RadioControls const& getRadioControls(radio_t radio) const;
  // Non-const overload with the same radio_t mapping as the const one.
  virtual RadioControls& getRadioControls(radio_t radio);

  // The audio-panel selection of a receiver; any value outside audio_t gives COM1's.
  OnOffSystem& getAudioChannel(audio_t receiver);

 private:
  // Being static, it touches no member, so it can build com1 through adf2 in the constructor's
  // initializer list before the object is complete; the two defaults feed the active and standby
  // controls.
  static RadioControls makeRadio(AircraftProfile const& profile, std::string const& name,
                                 ScalarControlProfile const& activeDefault,
                                 ScalarControlProfile const& standbyDefault,
                                 CommandExecutionContext& context);
  // Engine system `engine`, or null when the index has none.
  EngineSystem* engineSystem(int engine);
  // Const counterpart with the same rule: null when the index has no engine system.
  EngineSystem const* engineSystem(int engine) const;
  // Runs the switch only when the control is not already in the requested state.
  static void switchWhenDifferent(OnOffSystem const& system, on_off_t requested);

  // Members below are initialized in exactly this order; any initializer that reads another member
  // must come after it.
  std::string profileName;
  Dataref<int> gearHandle;
  Dataref<bool> gearUnsafe;
  // One deploy ratio per gear, read as a float vector.
  Dataref<std::vector<float>> gearDeployRatios;
  Dataref<std::vector<int>> gearTypes;
  Dataref<int> gearRetractable;
  Dataref<float> gearNormalForce;
  Dataref<float> gearLimitSpeed;
  Commandref gearUp;
  Commandref gearDown;
  FlapsSystem flaps;
  // Held by pointer, the only subsystem here not stored by value.
  std::unique_ptr<TransponderControls> transponder;
  Dataref<float> speedBrakeRatio;
  Commandref speedBrakesDownAll;
  Commandref speedBrakesUpAll;
  OnOffSystem thrustReverser;
  OnOffSystem brake;
  OnOffSystem parkingBrake;
  // Backs getBaro and setBaro in hundredths of an inch of mercury.
  LinearScalarSystem altimeter;
  LinearScalarSystem cabinAltitude;
  CompassScalarSystem obs1;
  CompassScalarSystem obs2;
  CompassScalarSystem obsHsi;
  // Six radios, one per radio_t value that getRadioControls maps; COM1 also serves as its
  // fallback.
  RadioControls com1;
  RadioControls com2;
  RadioControls nav1;
  RadioControls nav2;
  RadioControls adf1;
  RadioControls adf2;
  CompassScalarSystem apHeading;
  LinearScalarSystem apAltitude;
  LinearScalarSystem apAirspeedKnots;
  LinearScalarSystem apAirspeedMach;
  LinearScalarSystem apVSpeed;
  LinearScalarSystem decisionHeight;
  OnOffSystem autopilot;
  OnOffSystem flightDirector;
  OnOffSystem autothrottle;
  OnOffSystem apAltHold;
  OnOffSystem apSpeedHold;
  OnOffSystem apLevelChange;
  // Kept in an optional, so among the autopilot modes only speed intervention may be absent.
  std::optional<OnOffSystem> speedIntervention;
  OnOffSystem apVertSpeedHold;
  OnOffSystem apPitchHold;
  OnOffSystem apHeadingHold;
  OnOffSystem apApproachHold;
  OnOffSystem apVnav;
  OnOffSystem apHnav;
  OnOffSystem landingLight;
  OnOffSystem taxiLight;
  OnOffSystem strobeLight;
  OnOffSystem beaconLight;
  OnOffSystem navLight;
  OnOffSystem smokingLight;
  OnOffSystem seatbeltLight;
  OnOffSystem batterySwitch;
  OnOffSystem battery1Switch;
  OnOffSystem battery2Switch;
  OnOffSystem avionicsSwitch;
  OnOffSystem masterSwitch;
  OnOffSystem fuelPumpSwitch;
  OnOffSystem generatorSwitch;
  OnOffSystem pitotHeat;
  OnOffSystem propHeat;
  OnOffSystem carbHeat;
  OnOffSystem propSync;
  OnOffSystem yawDamper;
  OnOffSystem apuGenerator;
  OnOffSystem simPause;
  // Eight audio-panel channels; getAudioChannel selects among them and returns audioCom1 for any
  // value outside audio_t.
  OnOffSystem audioCom1;
  OnOffSystem audioCom2;
  OnOffSystem audioNav1;
  OnOffSystem audioNav2;
  OnOffSystem audioAdf1;
  OnOffSystem audioAdf2;
  OnOffSystem audioDme;
  OnOffSystem audioMarker;
  OnOffSystem airspeedIsMach;
  // One action per sync* method: airspeed, heading, pitch, vertical speed and altitude.
  ActionSystem syncAirspeedAction;
  ActionSystem syncHeadingAction;
  ActionSystem syncPitchAction;
  ActionSystem syncVSpeedAction;
  ActionSystem syncAltitudeAction;
  // Nineteen view commands, each bound at construction like every other handle.
  Commandref viewBack;
  Commandref viewDefault;
  Commandref viewStraightUp;
  Commandref viewStraightDown;
  Commandref viewLeft135;
  Commandref viewLeft90;
  Commandref viewLeft45;
  Commandref viewRight45;
  Commandref viewRight90;
  Commandref viewRight135;
  Commandref viewChase;
  Commandref viewCircle;
  Commandref viewForwardWithHud;
  Commandref viewFreeCamera;
  Commandref viewRidealong;
  Commandref viewRunway;
  Commandref viewStillSpot;
  Commandref viewLinearSpot;
  Commandref viewTower;
  // Five selector positions as commands, next to the selector's current value as an int dataref.
  Commandref fuelSelectorNone;
  Commandref fuelSelectorLeft;
  Commandref fuelSelectorCenter;
  Commandref fuelSelectorRight;
  Commandref fuelSelectorAll;
  Dataref<int> fuelSelector;
  // Engine count and per-engine types are read from these datarefs; engineTypes holds one int per
  // engine.
  Dataref<int> engineCount;
  Dataref<std::vector<int>> engineTypes;
  // Eight slots, the limit that engine indexes must stay under; a slot without a system makes
  // engineSystem return null.
  std::array<std::optional<EngineSystem>, 8> engines;
  // Throttle and mixture for all engines together, set and read as percentages.
  LinearScalarSystem throttleAll;
  LinearScalarSystem mixtureAll;
  Dataref<bool> apuRunning;
  Commandref apuOff;
  // Set between beginStartingAPU and finishStartingAPU. It is declared before apuOn, so
  // reverse-order member destruction would destroy apuOn first; the destructor's explicit end of
  // the hold runs before any member is destroyed.
  std::optional<CommandHeld> apuStartHold;
  Commandref apuOn;
  // Source of getAirspeedIndicated, which returns the float as read.
  Dataref<float> indicatedAirspeed;
  bool apuSwitch;
};
