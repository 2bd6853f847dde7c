/*
 * Implements the aircraft-control interface on the simulator by answering each query from a
 * dataref and carrying out each request with a one-shot command, a dataref write or a subsystem
 * object. Switches go through OnOffSystem objects, and numeric settings go through knob-turning
 * ScalarSystem jobs that all register with the one command context passed to the constructor.
 * Radios go through RadioControls that share the simulator's radio-selection dataref, while the
 * transponder and engines go through objects picked or built from the aircraft model and profile.
 * Each profile lookup passes an entry name together with an AircraftProfile default.
 */
#include "aircraft/xplane_aircraft_controls.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "aircraft/aircraft_model.h"
#include "aircraft/aircraft_profile.h"
#include "sim/logging.h"

namespace {
using AP = AircraftProfile;

// XPLMCommandOnce begins and ends the command within the call, so every fire() is a single press.
void fire(Commandref const& command) { XPLMCommandOnce(command.ref); }

// Engine systems exist for indexes 0 to 7 only.
constexpr int maxEngineSystems = 8;
// getGearCount examines at most this many entries of the gear-type array.
constexpr int maxGearLegs = 10;
}  // namespace

// The ScalarSystem and RadioControls members register their knob jobs with `context`, which must
// outlive this object. apuSwitch copies the model file's flag that hasAPU reports, and the
// throttle and mixture systems for all engines are built from the AircraftProfile defaults rather
// than from a profile lookup. TransponderControls::create(model) always picks one of its four
// strategies, so `transponder` holds an object for every call below.
XplaneAircraftControls::XplaneAircraftControls(AircraftProfile const& profile, AircraftModel const& model,
                                               CommandExecutionContext& context)
    : profileName(profile.name),
      gearHandle("sim/cockpit2/controls/gear_handle_down"),
      gearUnsafe("sim/cockpit2/annunciators/gear_unsafe"),
      gearDeployRatios("sim/flightmodel2/gear/deploy_ratio"),
      gearTypes("sim/aircraft/parts/acf_gear_type"),
      gearRetractable("sim/aircraft/gear/acf_gear_retract"),
      gearNormalForce("sim/flightmodel/forces/fnrml_gear"),
      gearLimitSpeed("sim/aircraft/overflow/acf_Vle"),
      gearUp("sim/flight_controls/landing_gear_up"),
      gearDown("sim/flight_controls/landing_gear_down"),
      flaps(profile.getFlapsProfile()),
      transponder(TransponderControls::create(model)),
      speedBrakeRatio("sim/cockpit2/controls/speedbrake_ratio"),
      speedBrakesDownAll("sim/flight_controls/speed_brakes_down_all"),
      speedBrakesUpAll("sim/flight_controls/speed_brakes_up_all"),
      thrustReverser(profile.getOnOffProfile("thrust_reverser", AP::thrust_reverser_default)),
      brake(profile.getOnOffProfile("brake", AP::brake_default)),
      parkingBrake(profile.getOnOffProfile("parking_brake", AP::parking_brake_default)),
      altimeter(profile.getScalarControlProfile("altimeter", AP::altimeter_default), context),
      cabinAltitude(profile.getScalarControlProfile("cabin_altitude", AP::cabin_altitude_default), context),
      obs1(profile.getScalarControlProfile("obs1", AP::obs1_default), context),
      obs2(profile.getScalarControlProfile("obs2", AP::obs2_default), context),
      obsHsi(profile.getScalarControlProfile("obs_hsi", AP::obs_hsi_default), context),
      com1(makeRadio(profile, "com1", AP::radio_com1_active_default, AP::radio_com1_standby_default, context)),
      com2(makeRadio(profile, "com2", AP::radio_com2_active_default, AP::radio_com2_standby_default, context)),
      nav1(makeRadio(profile, "nav1", AP::radio_nav1_active_default, AP::radio_nav1_standby_default, context)),
      nav2(makeRadio(profile, "nav2", AP::radio_nav2_active_default, AP::radio_nav2_standby_default, context)),
      adf1(makeRadio(profile, "adf1", AP::radio_adf1_active_default, AP::radio_adf1_standby_default, context)),
      adf2(makeRadio(profile, "adf2", AP::radio_adf2_active_default, AP::radio_adf2_standby_default, context)),
      apHeading(profile.getScalarControlProfile("ap_heading", AP::ap_heading_default), context),
      apAltitude(profile.getScalarControlProfile("ap_altitude", AP::ap_altitude_default), context),
      apAirspeedKnots(profile.getScalarControlProfile("ap_airspeed_knots", AP::ap_airspeed_knots_default), context),
      apAirspeedMach(profile.getScalarControlProfile("ap_airspeed_mach", AP::ap_airspeed_mach_default), context),
      apVSpeed(profile.getScalarControlProfile("ap_vspeed", AP::ap_vspeed_default), context),
      decisionHeight(profile.getScalarControlProfile("decision_height", AP::decision_height_default), context),
      autopilot(profile.getOnOffProfile("autopilot", AP::autopilot_default)),
      flightDirector(profile.getOnOffProfile("flight_director", AP::flight_director_default)),
      autothrottle(profile.getOnOffProfile("autothrottle", AP::autothrottle_default)),
      apAltHold(profile.getOnOffProfile("ap_alt_hold", AP::ap_altitude_hold_default)),
      apSpeedHold(profile.getOnOffProfile("ap_speed_hold", AP::ap_speed_hold_default)),
      apLevelChange(profile.getOnOffProfile("ap_level_change", AP::ap_level_change_default)),
      apVertSpeedHold(profile.getOnOffProfile("ap_vert_speed_hold", AP::ap_vert_speed_hold_default)),
      apPitchHold(profile.getOnOffProfile("ap_pitch_hold", AP::ap_pitch_hold_default)),
      apHeadingHold(profile.getOnOffProfile("ap_heading_hold", AP::ap_heading_hold_default)),
      apApproachHold(profile.getOnOffProfile("ap_approach_hold", AP::ap_approach_default)),
      apVnav(profile.getOnOffProfile("ap_vnav", AP::ap_vnav_default)),
      apHnav(profile.getOnOffProfile("ap_hnav", AP::ap_hnav_default)),
      landingLight(profile.getOnOffProfile("landing_light", AP::landing_light_default)),
      taxiLight(profile.getOnOffProfile("taxi_light", AP::taxi_light_default)),
      strobeLight(profile.getOnOffProfile("strobe_light", AP::strobe_light_default)),
      beaconLight(profile.getOnOffProfile("beacon_light", AP::beacon_light_default)),
      navLight(profile.getOnOffProfile("nav_light", AP::nav_light_default)),
      smokingLight(profile.getOnOffProfile("smoking_light", AP::smoking_light_default)),
      seatbeltLight(profile.getOnOffProfile("seatbelt_light", AP::seatbelt_light_default)),
      batterySwitch(profile.getOnOffProfile("battery_switch", AP::battery_switch_default)),
      battery1Switch(profile.getOnOffProfile("battery1_switch", AP::battery1_switch_default)),
      battery2Switch(profile.getOnOffProfile("battery2_switch", AP::battery2_switch_default)),
      avionicsSwitch(profile.getOnOffProfile("avionics_switch", AP::avionics_switch_default)),
      masterSwitch(profile.getOnOffProfile("master_switch", AP::master_switch_default)),
      fuelPumpSwitch(profile.getOnOffProfile("fuel_pump_switch", AP::fuel_pump_switch_default)),
      generatorSwitch(profile.getOnOffProfile("generator_switch", AP::generator_switch_default)),
      pitotHeat(profile.getOnOffProfile("pitot_heat", AP::pitot_heat_default)),
      propHeat(profile.getOnOffProfile("prop_heat", AP::prop_heat_default)),
      carbHeat(profile.getOnOffProfile("carb_heat", AP::carb_heat_default)),
      propSync(profile.getOnOffProfile("prop_sync", AP::prop_sync_default)),
      yawDamper(profile.getOnOffProfile("yaw_damper", AP::yaw_damper_default)),
      apuGenerator(profile.getOnOffProfile("apu_generator", AP::apu_generator_default)),
      simPause(profile.getOnOffProfile("sim_pause", AP::sim_pause_default)),
      audioCom1(profile.getOnOffProfile("audio_com1", AP::audio_com1_default)),
      audioCom2(profile.getOnOffProfile("audio_com2", AP::audio_com2_default)),
      audioNav1(profile.getOnOffProfile("audio_nav1", AP::audio_nav1_default)),
      audioNav2(profile.getOnOffProfile("audio_nav2", AP::audio_nav2_default)),
      audioAdf1(profile.getOnOffProfile("audio_adf1", AP::audio_adf1_default)),
      audioAdf2(profile.getOnOffProfile("audio_adf2", AP::audio_adf2_default)),
      audioDme(profile.getOnOffProfile("audio_dme", AP::audio_dme_default)),
      audioMarker(profile.getOnOffProfile("audio_marker", AP::audio_marker_default)),
      airspeedIsMach(profile.getOnOffProfile("airspeed_is_mach", AP::airspeed_is_mach_default)),
      syncAirspeedAction(profile.getActionProfile("sync_airspeed", AP::sync_airspeed_default)),
      syncHeadingAction(profile.getActionProfile("sync_heading", AP::sync_heading_default)),
      syncPitchAction(profile.getActionProfile("sync_pitch", AP::sync_pitch_default)),
      syncVSpeedAction(profile.getActionProfile("sync_vspeed", AP::sync_vspeed_default)),
      syncAltitudeAction(profile.getActionProfile("sync_altitude", AP::sync_altitude_default)),
      viewBack("sim/view/back"),
      viewDefault("sim/view/default_view"),
      viewStraightUp("sim/view/straight_up"),
      viewStraightDown("sim/view/straight_down"),
      viewLeft135("sim/view/left_135"),
      viewLeft90("sim/view/left_90"),
      viewLeft45("sim/view/left_45"),
      viewRight45("sim/view/right_45"),
      viewRight90("sim/view/right_90"),
      viewRight135("sim/view/right_135"),
      viewChase("sim/view/chase"),
      viewCircle("sim/view/circle"),
      viewForwardWithHud("sim/view/forward_with_hud"),
      viewFreeCamera("sim/view/free_camera"),
      viewRidealong("sim/view/ridealong"),
      viewRunway("sim/view/runway"),
      viewStillSpot("sim/view/still_spot"),
      viewLinearSpot("sim/view/linear_spot"),
      viewTower("sim/view/tower"),
      fuelSelectorNone("sim/fuel/fuel_selector_none"),
      fuelSelectorLeft("sim/fuel/fuel_selector_lft"),
      fuelSelectorCenter("sim/fuel/fuel_selector_ctr"),
      fuelSelectorRight("sim/fuel/fuel_selector_rgt"),
      fuelSelectorAll("sim/fuel/fuel_selector_all"),
      fuelSelector("sim/cockpit2/fuel/fuel_tank_selector"),
      engineCount("sim/aircraft/engine/acf_num_engines"),
      engineTypes("sim/aircraft/prop/acf_en_type"),
      throttleAll(ScalarControlProfile(AP::throttle_default), context),
      mixtureAll(ScalarControlProfile(AP::mixture_default), context),
      apuRunning("sim/cockpit2/electrical/APU_running"),
      apuOff("sim/electrical/APU_off"),
      apuOn("sim/electrical/APU_on"),
      indicatedAirspeed("sim/flightmodel/position/indicated_airspeed"),
      apuSwitch(model.file.hasAPUSwitch) {
  // Speed intervention exists only when the profile describes it.
  OnOffProfile const intervention = profile.getOnOffProfile("speed_intervention", AP::ap_speed_intervention_default);
  // With status, on and off all empty, speedIntervention stays empty and hasAPSpdIntMode reports
  // false.
  if (!intervention.status.empty() || !intervention.on.empty() || !intervention.off.empty())
    speedIntervention.emplace(profile.getOnOffProfile("speed_intervention", AP::ap_speed_intervention_default));

  // The wildcards count every engine the simulator reports, even beyond the eight systems.
  int const count = getEngineCount();
  // With four engines reported, systems 0 to 3 are built and 4 to 7 stay empty; with twelve,
  // systems 0 to 7 are built and each is told the count is 12.
  for (int engine = 0; engine < std::min(count, maxEngineSystems); ++engine) {
    // entry is a local EngineProfile, so the wildcards filled in for one engine do not carry over
    // to the next.
    EngineProfile entry = profile.getEngineProfile();
    entry.replaceWildcards(engine, count);
    engines[static_cast<std::size_t>(engine)].emplace(entry, context);
  }
}

// The destructor body runs before any member is destroyed, so an engaged APU start hold ends
// first.
XplaneAircraftControls::~XplaneAircraftControls() { apuStartHold.reset(); }

RadioControls XplaneAircraftControls::makeRadio(AircraftProfile const& profile, std::string const& name,
                                                ScalarControlProfile const& activeDefault,
                                                ScalarControlProfile const& standbyDefault,
                                                CommandExecutionContext& context) {
  // Read in this order: active, then standby.
  ScalarControlProfile active = profile.getScalarControlProfile("radio_" + name + "_active", activeDefault);
  ScalarControlProfile standby = profile.getScalarControlProfile("radio_" + name + "_standby", standbyDefault);
  // The prvalue return lets guaranteed copy elision build the radio directly in the member being
  // initialised; its ScalarSystem members have deleted copy operations and no move, and their jobs
  // refer to the address where they were built.
  return RadioControls(name, std::move(active), std::move(standby), context);
}

// Indexes outside 0 to 7, and those of engines the constructor did not build, give null; each
// engine method below that uses this lookup checks for it.
EngineSystem* XplaneAircraftControls::engineSystem(int engine) {
  if (engine < 0 || engine >= maxEngineSystems) return nullptr;
  auto& system = engines[static_cast<std::size_t>(engine)];
  return system ? &*system : nullptr;
}

EngineSystem const* XplaneAircraftControls::engineSystem(int engine) const {
  // Reuses the non-const lookup, which only reads the engines array.
  return const_cast<XplaneAircraftControls*>(this)->engineSystem(engine);
}

void XplaneAircraftControls::switchWhenDifferent(OnOffSystem const& system, on_off_t requested) {
  // Only the thrust reverser and the two brakes go through this check, so a request for their
  // present state issues nothing; the other switches below call set directly whatever their state.
  if (system.state() != requested) system.set(requested);
}

// Identity

bool XplaneAircraftControls::hasAPU() const { return apuSwitch; }
// Returns the copy of the profile's name taken at construction, so the reference stays valid as
// long as this object does.
std::string const& XplaneAircraftControls::getName() const { return profileName; }

// Landing gear

bool XplaneAircraftControls::isGearRetractable() const { return gearRetractable.get() != 0; }

bool XplaneAircraftControls::isGearInTransit() const {
  // Each leg is judged against the handle: a down handle wants a ratio of 1 and an up handle 0, so
  // with the handle down a leg at 0.5 is in transit while one at 0.995 is within 0.01 and counts
  // as settled.
  float const target = getGearPosition() == up_down_t::Down ? 1.0f : 0.0f;
  std::vector<float> const ratios = gearDeployRatios.get();
  // A leg without a ratio (a short or unreadable array) cannot be judged and counts as settled.
  for (std::size_t leg = 0; static_cast<int>(leg) < getGearCount() && leg < ratios.size(); ++leg)
    if (std::fabs(ratios[leg] - target) > 0.01f) return true;
  return false;
}

bool XplaneAircraftControls::isGearUnsafe() const { return gearUnsafe.get(); }

up_down_t XplaneAircraftControls::getGearPosition() const {
  // Only a handle value of exactly 1 reads Down.
  return gearHandle.get() == 1 ? up_down_t::Down : up_down_t::Up;
}

void XplaneAircraftControls::setGearPosition(up_down_t position) {
  // An up_down_t value other than Up and Down fires neither command.
  if (position == up_down_t::Up) fire(gearUp);
  if (position == up_down_t::Down) fire(gearDown);
}

// Also bounds the legs that isGearInTransit checks.
int XplaneAircraftControls::getGearCount() const {
  std::vector<int> const types = gearTypes.get();
  int const looked = std::min(maxGearLegs, static_cast<int>(types.size()));
  // The first type of 0 ends the count: types 2, 2, 2, 0 give three legs, and twelve nonzero types
  // give ten.
  for (int leg = 0; leg < looked; ++leg)
    if (types[static_cast<std::size_t>(leg)] == 0) return leg;
  // Ten legs without a 0, or every leg of a shorter array.
  return looked;
}

// The gear counts as loaded once the normal force on it exceeds 0.1 in the dataref's units.
bool XplaneAircraftControls::areGearLoaded() const { return gearNormalForce.get() > 0.1f; }
float XplaneAircraftControls::getGearMaximumExtensionSpeed() const { return gearLimitSpeed.get(); }

// Flaps

int XplaneAircraftControls::getFlapSetting() const { return flaps.getSetting(); }
int XplaneAircraftControls::getFlapSettingCount() const { return flaps.detentCount() + 1; }

void XplaneAircraftControls::setFlapsSetting(int notch) {
  xplog << "Requested flap setting: " << notch << "\n";
  // Logged through xplog, so every requested notch appears in the log before the flaps object acts
  // on it.
  flaps.setSetting(notch);
}

void XplaneAircraftControls::setFlapsIncrement(up_down_t direction) { flaps.setIncrement(direction); }
void XplaneAircraftControls::setFlapsFull(up_down_t direction) { flaps.setFull(direction); }
float XplaneAircraftControls::getFlapsMaximumExtensionSpeed() const { return static_cast<float>(flaps.getVfe()); }
int XplaneAircraftControls::getFlapsSettingFromDegrees(int degrees) const { return flaps.settingFromDegrees(degrees); }
int XplaneAircraftControls::getFlapsDegreesFromSetting(int notch) const { return flaps.degreesFromSetting(notch); }
flaps_readback_type XplaneAircraftControls::getFlapsPreferredReadbackType() const { return flaps.readbackType; }

// Transponder

void XplaneAircraftControls::setTransponderCode(int code) { transponder->tune(code); }
// The code dataref is read directly, whatever the strategy.
int XplaneAircraftControls::getTransponderCode() const { return transponder->code.get(); }
transponder_mode_type XplaneAircraftControls::getTransponderMode() const { return transponder->getMode(); }
// Mode, canSet and ident are the TransponderControls versions unless a strategy overrides them; of
// the four strategies, only the G1000 overrides one, ident.
void XplaneAircraftControls::setTransponderMode(transponder_mode_type mode) { transponder->setMode(mode); }
bool XplaneAircraftControls::canSetTransponder() const { return transponder->canSet(); }

// Spoilers, reversers and brakes

up_down_armed_t XplaneAircraftControls::getSpoilerState() const {
  float const ratio = speedBrakeRatio.get();
  // A ratio within 0.01 of 0 reads Down and one within 0.01 of -0.5 reads Armed; any other ratio,
  // such as 0.3 or 1, reads Up.
  if (std::fabs(ratio) < 0.01f) return up_down_armed_t::Down;
  if (std::fabs(ratio + 0.5f) < 0.01f) return up_down_armed_t::Armed;
  return up_down_armed_t::Up;
}

void XplaneAircraftControls::setSpoilerState(up_down_armed_t state) {
  // The simulator names its commands by the lever: "down all" deploys the spoilers.
  switch (state) {
    case up_down_armed_t::Up: fire(speedBrakesDownAll); break;
    case up_down_armed_t::Down: fire(speedBrakesUpAll); break;
    // Arming has no command; it writes -0.5, which getSpoilerState reads back as Armed.
    case up_down_armed_t::Armed: speedBrakeRatio.set(-0.5f); break;
  }
}

on_off_t XplaneAircraftControls::getThrustReverserState() const { return thrustReverser.state(); }
void XplaneAircraftControls::setThrustReverserState(on_off_t state) { switchWhenDifferent(thrustReverser, state); }
on_off_t XplaneAircraftControls::getBrakeState() const { return brake.state(); }
void XplaneAircraftControls::setBrakeState(on_off_t state) { switchWhenDifferent(brake, state); }
on_off_t XplaneAircraftControls::getParkingBrakeState() const { return parkingBrake.state(); }
void XplaneAircraftControls::setParkingBrakeState(on_off_t state) { switchWhenDifferent(parkingBrake, state); }

// Altimeter and cabin

int XplaneAircraftControls::getBaro() const { return altimeter.value.get(); }
// setBaro, setCabinAltitude and the other setters below that call a ScalarSystem's set only record
// a target and register a knob job, which clicks on later frames; a getter called straight after
// its setter can still return the old value.
void XplaneAircraftControls::setBaro(int hundredthsInHg) { altimeter.set(hundredthsInHg); }
int XplaneAircraftControls::getCabinAltitude() const { return cabinAltitude.value.get(); }
void XplaneAircraftControls::setCabinAltitude(int feet) { cabinAltitude.set(feet); }

// Radios and courses

RadioControls const& XplaneAircraftControls::getRadioControls(radio_t radio) const {
  // COM1 and any radio_t value not listed return com1.
  switch (radio) {
    case radio_t::COM2: return com2;
    case radio_t::NAV1: return nav1;
    case radio_t::NAV2: return nav2;
    case radio_t::ADF1: return adf1;
    case radio_t::ADF2: return adf2;
    default: return com1;
  }
}

RadioControls& XplaneAircraftControls::getRadioControls(radio_t radio) {
  // Calls the const overload and casts its result back; the radio is a member of this object,
  // which is non-const here.
  return const_cast<RadioControls&>(std::as_const(*this).getRadioControls(radio));
}

// The setters select the radio in the shared radio-selection dataref when called, not on each
// frame of the job that follows.
void XplaneAircraftControls::setRadioFrequency(radio_t radio, int hertz) { getRadioControls(radio).setActive(hertz); }
int XplaneAircraftControls::getRadioFrequency(radio_t radio) const {
  // Reads the scaled active value without selecting the radio.
  return getRadioControls(radio).active.value.get();
}
void XplaneAircraftControls::setRadioStandbyFrequency(radio_t radio, int hertz) {
  getRadioControls(radio).setStandby(hertz);
}
int XplaneAircraftControls::getRadioStandbyFrequency(radio_t radio) const {
  return getRadioControls(radio).standby.value.get();
}
void XplaneAircraftControls::flipRadio(radio_t radio) { getRadioControls(radio).flipFrequencies(); }

void XplaneAircraftControls::setCourse(course_t course, int degrees) {
  // A course value outside the three listed starts no job.
  switch (course) {
    case course_t::NAV1: obs1.set(degrees); break;
    case course_t::NAV2: obs2.set(degrees); break;
    case course_t::HSI: obsHsi.set(degrees); break;
  }
}

int XplaneAircraftControls::getCourse(course_t course) const {
  switch (course) {
    case course_t::NAV1: return obs1.value.get();
    case course_t::NAV2: return obs2.value.get();
    case course_t::HSI: return obsHsi.value.get();
  }
  // Reached only for a course value outside the three listed.
  return 0;
}

// Autopilot values

int XplaneAircraftControls::getAPHeading() const { return apHeading.value.get(); }
void XplaneAircraftControls::setAPHeading(int degrees) { apHeading.set(degrees); }
int XplaneAircraftControls::getAPAltitude() const { return apAltitude.value.get(); }
void XplaneAircraftControls::setAPAltitude(int feet) { apAltitude.set(feet); }
int XplaneAircraftControls::getDecisionHeight() const { return decisionHeight.value.get(); }
void XplaneAircraftControls::setDecisionHeight(int feet) { decisionHeight.set(feet); }
on_off_t XplaneAircraftControls::getAirspeedIsMach() const { return airspeedIsMach.state(); }
// Switches the airspeed unit only; neither speed system's target changes.
void XplaneAircraftControls::setAirspeedIsMach(on_off_t isMach) { airspeedIsMach.set(isMach); }
int XplaneAircraftControls::getAPSpeedMach() const { return apAirspeedMach.value.get(); }
int XplaneAircraftControls::getAPSpeedKnots() const { return apAirspeedKnots.value.get(); }

// Knots and Mach turn the same knob: a pending target of the other unit would fight this one.
void XplaneAircraftControls::setAPSpeedKnots(int knots) {
  apAirspeedMach.dropTarget();
  // With a Mach target pending, a knots request leaves the Mach job with no target, so at its next
  // frame it ends without a click and the knots job has the knob alone.
  apAirspeedKnots.set(knots);
}

void XplaneAircraftControls::setAPSpeedMach(int machHundredths) {
  // The mirror case: a Mach request first ends any pending knots target.
  apAirspeedKnots.dropTarget();
  apAirspeedMach.set(machHundredths);
}

void XplaneAircraftControls::setAPVSpeed(int feetPerMinute) { apVSpeed.set(feetPerMinute); }
int XplaneAircraftControls::getAPVSpeed() { return apVSpeed.value.get(); }

// Autopilot modes

on_off_t XplaneAircraftControls::getFlightDirectorState() const { return flightDirector.state(); }
void XplaneAircraftControls::setFlightDirectorState(on_off_t state) { flightDirector.set(state); }
on_off_t XplaneAircraftControls::getAPAutothrottleState() const { return autothrottle.state(); }
void XplaneAircraftControls::setAPAutothrottleState(on_off_t state) { autothrottle.set(state); }
on_off_t XplaneAircraftControls::getAutopilotState() const { return autopilot.state(); }
void XplaneAircraftControls::setAutopilotState(on_off_t state) { autopilot.set(state); }
// The mode names map onto the profile's switches: AHLD to altitude hold, APCH to approach hold,
// FLCH to level change, LNAV to apHnav and HSEL to heading hold.
void XplaneAircraftControls::setAPAHLDState(on_off_t state) { apAltHold.set(state); }
on_off_t XplaneAircraftControls::getAPAHLDState() const { return apAltHold.state(); }
void XplaneAircraftControls::setAPAPCHState(on_off_t state) { apApproachHold.set(state); }
on_off_t XplaneAircraftControls::getAPAPCHState() const { return apApproachHold.state(); }
void XplaneAircraftControls::setAPFLCHState(on_off_t state) { apLevelChange.set(state); }
on_off_t XplaneAircraftControls::getAPFLCHState() const { return apLevelChange.state(); }
void XplaneAircraftControls::setAPLNAVState(on_off_t state) { apHnav.set(state); }
on_off_t XplaneAircraftControls::getAPLNAVState() const { return apHnav.state(); }
void XplaneAircraftControls::setAPHSELState(on_off_t state) { apHeadingHold.set(state); }
on_off_t XplaneAircraftControls::getAPHSELState() const { return apHeadingHold.state(); }
void XplaneAircraftControls::setAPPitchHoldState(on_off_t state) { apPitchHold.set(state); }
on_off_t XplaneAircraftControls::getAPPitchHoldState() const { return apPitchHold.state(); }
void XplaneAircraftControls::setAPVNAVState(on_off_t state) { apVnav.set(state); }
on_off_t XplaneAircraftControls::getAPVNAVState() const { return apVnav.state(); }
void XplaneAircraftControls::setAPVSpeedHoldState(on_off_t state) { apVertSpeedHold.set(state); }
on_off_t XplaneAircraftControls::getAPVSpeedHoldState() const { return apVertSpeedHold.state(); }
void XplaneAircraftControls::setAPSpeedHoldState(on_off_t state) { apSpeedHold.set(state); }
on_off_t XplaneAircraftControls::getAPSpeedHoldState() const { return apSpeedHold.state(); }
bool XplaneAircraftControls::hasAPSpdIntMode() const { return speedIntervention.has_value(); }

// Callers ask hasAPSpdIntMode first; without the mode nothing switches and it reads Off.
void XplaneAircraftControls::setAPSpdIntState(on_off_t state) {
  if (speedIntervention) speedIntervention->set(state);
}
on_off_t XplaneAircraftControls::getAPSpdIntState() const {
  return speedIntervention ? speedIntervention->state() : on_off_t::Off;
}

// Lights and signs, electrical, cabin systems

on_off_t XplaneAircraftControls::getTaxiLightState() const { return taxiLight.state(); }
void XplaneAircraftControls::setTaxiLightState(on_off_t state) { taxiLight.set(state); }
on_off_t XplaneAircraftControls::getLandingLightState() const { return landingLight.state(); }
void XplaneAircraftControls::setLandingLightState(on_off_t state) { landingLight.set(state); }
on_off_t XplaneAircraftControls::getStrobeLightState() const { return strobeLight.state(); }
void XplaneAircraftControls::setStrobeLightState(on_off_t state) { strobeLight.set(state); }
on_off_t XplaneAircraftControls::getBeaconLightState() const { return beaconLight.state(); }
void XplaneAircraftControls::setBeaconLightState(on_off_t state) { beaconLight.set(state); }
on_off_t XplaneAircraftControls::getNavLightState() const { return navLight.state(); }
void XplaneAircraftControls::setNavLightState(on_off_t state) { navLight.set(state); }
on_off_t XplaneAircraftControls::getSmokingLightState() const { return smokingLight.state(); }
void XplaneAircraftControls::setSmokingLight(on_off_t state) { smokingLight.set(state); }
on_off_t XplaneAircraftControls::getSeatbeltLightState() const { return seatbeltLight.state(); }
void XplaneAircraftControls::setSeatbeltLight(on_off_t state) { seatbeltLight.set(state); }
on_off_t XplaneAircraftControls::getBatterySwitch() const { return batterySwitch.state(); }
void XplaneAircraftControls::setBatterySwitch(on_off_t state) { batterySwitch.set(state); }
on_off_t XplaneAircraftControls::getBattery1Switch() const { return battery1Switch.state(); }
void XplaneAircraftControls::setBattery1Switch(on_off_t state) { battery1Switch.set(state); }
on_off_t XplaneAircraftControls::getBattery2Switch() const { return battery2Switch.state(); }
void XplaneAircraftControls::setBattery2Switch(on_off_t state) { battery2Switch.set(state); }
on_off_t XplaneAircraftControls::getAvionicsSwitch() const { return avionicsSwitch.state(); }
void XplaneAircraftControls::setAvionicsSwitch(on_off_t state) { avionicsSwitch.set(state); }
on_off_t XplaneAircraftControls::getGeneratorSwitch() const { return generatorSwitch.state(); }
void XplaneAircraftControls::setGeneratorSwitch(on_off_t state) { generatorSwitch.set(state); }
on_off_t XplaneAircraftControls::getMasterSwitch() const { return masterSwitch.state(); }
void XplaneAircraftControls::setMasterSwitch(on_off_t state) { masterSwitch.set(state); }
on_off_t XplaneAircraftControls::getFuelPumpSwitch() const { return fuelPumpSwitch.state(); }
void XplaneAircraftControls::setFuelPumpSwitch(on_off_t state) { fuelPumpSwitch.set(state); }
on_off_t XplaneAircraftControls::getPropSyncSwitch() const { return propSync.state(); }
void XplaneAircraftControls::setPropSyncSwitch(on_off_t state) { propSync.set(state); }
on_off_t XplaneAircraftControls::getYawDamperSwitch() const { return yawDamper.state(); }
void XplaneAircraftControls::setYawDamperSwitch(on_off_t state) { yawDamper.set(state); }
on_off_t XplaneAircraftControls::getPitotHeatState() const { return pitotHeat.state(); }
void XplaneAircraftControls::setPitotHeatState(on_off_t state) { pitotHeat.set(state); }
on_off_t XplaneAircraftControls::getPropHeatState() const { return propHeat.state(); }
void XplaneAircraftControls::setPropHeatState(on_off_t state) { propHeat.set(state); }
on_off_t XplaneAircraftControls::getCarbHeatState() const { return carbHeat.state(); }
void XplaneAircraftControls::setCarbHeatState(on_off_t state) { carbHeat.set(state); }
on_off_t XplaneAircraftControls::getAPUGenState() const { return apuGenerator.state(); }
void XplaneAircraftControls::setAPUGenState(on_off_t state) { apuGenerator.set(state); }
on_off_t XplaneAircraftControls::getSimPaused() const { return simPause.state(); }
void XplaneAircraftControls::setSimPaused(on_off_t state) { simPause.set(state); }

// Engines: an index without an engine system reads as a stopped, unfailed engine and
// changes nothing (callers stay below min(getEngineCount(), 8)).

int XplaneAircraftControls::getEngineCount() const { return engineCount.get(); }

// Reads the simulator's engine-type code without going through an engine system, so it also
// answers for indexes of 8 and above.
engine_type XplaneAircraftControls::getEngineType(int engine) const {
  int type = -1;  // an element the host cannot read counts as Unknown
  // XPLMGetDatavi copies the one element at offset `engine` of the engine-type array into `type`.
  XPLMGetDatavi(engineTypes.ref, &type, engine, 1);
  // Three simulator codes, 2, 4 and 5, all report Turbine; codes outside 0 to 5 report Unknown.
  switch (type) {
    case 0: return engine_type::RecipCarbureted;
    case 1: return engine_type::RecipInjected;
    case 2:
    case 4:
    case 5: return engine_type::Turbine;
    case 3: return engine_type::Electric;
    default: return engine_type::Unknown;
  }
}

bool XplaneAircraftControls::isEngineRunning(int engine) const {
  auto const* system = engineSystem(engine);
  return system && system->running.get();
}

void XplaneAircraftControls::startEngine(int engine) {
  if (auto* system = engineSystem(engine)) system->start();
}

void XplaneAircraftControls::stopEngine(int engine) {
  if (auto* system = engineSystem(engine)) system->shutdown();
}

bool XplaneAircraftControls::hasEngineFailed(int engine) const {
  auto const* system = engineSystem(engine);
  return system && system->isFailed();
}

bool XplaneAircraftControls::hasEngineMagnetos(int engine) const {
  auto const* system = engineSystem(engine);
  return system && system->hasMagnetos();
}

magneto_pair_state XplaneAircraftControls::getMagnetoState(int engine) const {
  auto const* system = engineSystem(engine);
  return system ? system->getMagnetoState() : magneto_pair_state::Off;
}

void XplaneAircraftControls::setMagnetoState(int engine, magneto_pair_state state) const {
  if (auto const* system = engineSystem(engine)) system->setMagnetoState(state);
}

// These drive their own knob systems, separate from the per-engine setters below.
void XplaneAircraftControls::setThrottleAll(int percent) { throttleAll.set(percent); }
// Reads the value of throttleAll's own dataref, not any single engine's.
int XplaneAircraftControls::getThrottleAll() { return throttleAll.value.get(); }
void XplaneAircraftControls::setMixtureAll(int percent) { mixtureAll.set(percent); }
int XplaneAircraftControls::getMixtureAll() { return mixtureAll.value.get(); }

void XplaneAircraftControls::setThrottle(int engine, int percent) {
  if (auto* system = engineSystem(engine)) system->setThrottle(percent);
}

int XplaneAircraftControls::getThrottle(int engine) {
  auto const* system = engineSystem(engine);
  return system ? system->getThrottle() : 0;
}

void XplaneAircraftControls::setMixture(int engine, int percent) {
  if (auto* system = engineSystem(engine)) system->setMixture(percent);
}

int XplaneAircraftControls::getMixture(int engine) {
  auto const* system = engineSystem(engine);
  return system ? system->getMixture() : 0;
}

// APU

on_off_t XplaneAircraftControls::getAPUState() const { return apuRunning.get() ? on_off_t::On : on_off_t::Off; }

void XplaneAircraftControls::beginStartingAPU() {
  // A hold still engaged ends before the new one begins.
  apuStartHold.reset();
  // The hold lives in the optional until finishStartingAPU, another beginStartingAPU or the
  // destructor resets it.
  apuStartHold.emplace(apuOn);
}

void XplaneAircraftControls::finishStartingAPU() { apuStartHold.reset(); }
// Fires apuOff once and leaves apuStartHold as it is.
void XplaneAircraftControls::stopAPU() const { fire(apuOff); }

// Audio panel, synchronisation, view, airspeed and fuel

OnOffSystem& XplaneAircraftControls::getAudioChannel(audio_t receiver) {
  // COM1 and any receiver not listed use audioCom1.
  switch (receiver) {
    case audio_t::COM2: return audioCom2;
    case audio_t::NAV1: return audioNav1;
    case audio_t::NAV2: return audioNav2;
    case audio_t::ADF1: return audioAdf1;
    case audio_t::ADF2: return audioAdf2;
    case audio_t::DME: return audioDme;
    case audio_t::Marker: return audioMarker;
    default: return audioCom1;
  }
}

void XplaneAircraftControls::setAudioMonitor(audio_t receiver, on_off_t state) { getAudioChannel(receiver).set(state); }
on_off_t XplaneAircraftControls::getAudioMonitor(audio_t receiver) { return getAudioChannel(receiver).state(); }

// Each sync runs the action profile read at construction for its entry.
void XplaneAircraftControls::syncHeading() { syncHeadingAction.run(); }
void XplaneAircraftControls::syncAirspeed() { syncAirspeedAction.run(); }
void XplaneAircraftControls::syncVSpeed() { syncVSpeedAction.run(); }
void XplaneAircraftControls::syncAltitude() { syncAltitudeAction.run(); }
void XplaneAircraftControls::syncPitch() { syncPitchAction.run(); }

void XplaneAircraftControls::setView(view_type view) {
  Commandref const* command = nullptr;
  switch (view) {
    case view_type::Chase: command = &viewChase; break;
    case view_type::Circle: command = &viewCircle; break;
    case view_type::Default: command = &viewDefault; break;
    case view_type::Hud: command = &viewForwardWithHud; break;
    case view_type::Free: command = &viewFreeCamera; break;
    case view_type::Ridealong: command = &viewRidealong; break;
    case view_type::Runway: command = &viewRunway; break;
    case view_type::StillSpot: command = &viewStillSpot; break;
    case view_type::LinearSpot: command = &viewLinearSpot; break;
    case view_type::Tower: command = &viewTower; break;
    case view_type::Up: command = &viewStraightUp; break;
    case view_type::Down: command = &viewStraightDown; break;
    // Forward and Default fire the same command.
    case view_type::Forward: command = &viewDefault; break;
    case view_type::Back: command = &viewBack; break;
    case view_type::Left135: command = &viewLeft135; break;
    case view_type::Left90: command = &viewLeft90; break;
    case view_type::Left45: command = &viewLeft45; break;
    case view_type::Right45: command = &viewRight45; break;
    case view_type::Right90: command = &viewRight90; break;
    case view_type::Right135: command = &viewRight135; break;
  }
  // A view value not listed leaves command null, and nothing fires.
  if (command) fire(*command);
}

float XplaneAircraftControls::getAirspeedIndicated() const { return indicatedAirspeed.get(); }

fuel_source_type XplaneAircraftControls::getFuelSource() const {
  int const position = fuelSelector.get();
  // A position such as 4 or -1 reads All.
  return position >= 0 && position <= 3 ? static_cast<fuel_source_type>(position) : fuel_source_type::All;
}

void XplaneAircraftControls::setFuelsource(fuel_source_type source) {
  switch (source) {
    case fuel_source_type::Off: fire(fuelSelectorNone); break;
    case fuel_source_type::Left: fire(fuelSelectorLeft); break;
    case fuel_source_type::Center: fire(fuelSelectorCenter); break;
    case fuel_source_type::Right: fire(fuelSelectorRight); break;
    // All, and any value not listed, fire the all-tanks command.
    default: fire(fuelSelectorAll); break;
  }
}
