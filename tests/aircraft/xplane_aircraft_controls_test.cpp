// The aircraft controls built from profiles against the headless host's aircraft.
#include "aircraft/xplane_aircraft_controls.h"

#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "controls_test_support.h"

namespace controls_test {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Fixture that builds the controls from its own profile and model and from the base's jobs. The
// controls are declared last, so they are destroyed first. That happens before the profile and
// model they were built from and before the base's host and jobs.
class ControlsTest : public HostTest {
 protected:
  // The new controls are constructed before the assignment. A constructor that throws therefore
  // leaves the previous value in place, and an empty fixture stays empty.
  XplaneAircraftControls& build() {
    controls = std::make_unique<XplaneAircraftControls>(profile, model, jobs);
    return *controls;
  }
  // The JSON is loaded into the fixture's profile before the controls bind, so its entries are in
  // place at construction.
  XplaneAircraftControls& build(std::string const& config) {
    ProfileFile const file(config);
    file.loadInto(profile);
    return build();
  }
  // The host's selected-radio index. The tests below see NAV2 select 1, COM1 select 2 and ADF1
  // select 4.
  int selectedRadio() { return host.readInt("sim/cockpit2/radios/actuators/nav_com_adf_mode").value(); }

  std::ostringstream profileLog;
  // Initialised from profileLog, which is declared just above and so is constructed first.
  AircraftProfile profile{profileLog};
  AircraftModel model;
  std::unique_ptr<XplaneAircraftControls> controls;
};

// With no profile file loaded, the default profile binds every control. The values read are the
// ones the headless host's aircraft starts with.
TEST_F(ControlsTest, DefaultProfileBindsEverything) {
  model.file.hasAPUSwitch = true;
  auto& c = build();
  EXPECT_EQ(c.getName(), "Default profile");
  EXPECT_TRUE(c.hasAPU());
  EXPECT_FALSE(c.hasAPSpdIntMode());
  EXPECT_EQ(c.getEngineCount(), 2);
  EXPECT_EQ(c.getFlapSettingCount(), 5);
  EXPECT_EQ(c.getFlapsPreferredReadbackType(), flaps_readback_type::Relative);
  EXPECT_EQ(c.getBaro(), 2992);
  EXPECT_EQ(c.getRadioFrequency(radio_t::COM1), 121500000);
  EXPECT_EQ(c.getRadioStandbyFrequency(radio_t::NAV1), 110100000);
  EXPECT_EQ(c.getRadioFrequency(radio_t::ADF2), 278000);
  EXPECT_EQ(c.getAPSpeedKnots(), 120);
  EXPECT_EQ(c.getTransponderCode(), 1200);
  EXPECT_EQ(c.getTransponderMode(), transponder_mode_type::Standby);
  EXPECT_TRUE(c.canSetTransponder());
  // Built and destroyed without a single command fired.
  EXPECT_TRUE(calls().empty());
  EXPECT_THAT(profileLog.str(), HasSubstr("Loading default engine profile"));
}

// An unknown command makes construction throw CommandrefError, and an unknown dataref makes it
// throw std::invalid_argument. Either way nothing is built.
TEST_F(ControlsTest, ABindingThatDoesNotResolveFailsTheWholeConstruction) {
  ProfileFile const file(R"({"landing_light": {"status": "sim/cockpit2/switches/landing_lights_on",
                                               "on": "sim/lights/no_such_command", "off": "sim/lights/landing_lights_off"}})");
  file.loadInto(profile);
  EXPECT_THROW(build(), CommandrefError);
  // build assigns only after construction succeeds, so the failed build leaves controls empty.
  EXPECT_FALSE(controls);
  ProfileFile const dataref(R"({"altimeter": {"value": "sim/no/such/dataref", "adjustments": []}})");
  // A second profile is used, so the fixture's profile with the bad command is left as it was
  // loaded.
  AircraftProfile other(profileLog);
  dataref.loadInto(other);
  EXPECT_THROW(XplaneAircraftControls(other, model, jobs), std::invalid_argument);
}

// Writes at offset -1 or past the array's end were bound without a word.
TEST_F(ControlsTest, BindingsWithElementIndicesTheArrayLacksAreRefused) {
  // Each profile is paired with a part of the message its refused construction must carry.
  struct Case {
    char const* config;
    char const* message;
  };
  for (auto const& c : {
           // The engine's status with [$] binds. What is refused is the shutdown write to
           // mixture_ratio, which names no element.
           Case{R"({"engine": {"startup_state": "sim/flightmodel/engine/ENGN_running[$]", "startup_threshold": 0.5,
                "timeout": 10, "shutdown_commands": ["sim/cockpit2/engine/actuators/mixture_ratio=1"]}})",
                "Dataref sim/cockpit2/engine/actuators/mixture_ratio is an array: name one element"},
           Case{R"({"engine": {"startup_state": "sim/flightmodel/engine/ENGN_running[-5]", "startup_threshold": 0.5,
                "timeout": 10}})",
                "Element index of dataref sim/flightmodel/engine/ENGN_running[-5] is negative"},
           Case{R"({"sync_heading": {"commands": ["sim/cockpit2/engine/actuators/mixture_ratio[99]=1"]}})",
                "Element 99 of dataref sim/cockpit2/engine/actuators/mixture_ratio is past its"},
           Case{R"({"landing_light": {"status": "sim/cockpit2/switches/landing_lights_switch[-2]",
                "on": "sim/lights/landing_lights_on", "off": "sim/lights/landing_lights_off"}})",
                "is negative"},
       }) {
    ProfileFile const file(c.config);
    AircraftProfile bad(profileLog);
    file.loadInto(bad);
    // A construction that returns reaches ADD_FAILURE, and one that throws must name the fault in
    // its message.
    try {
      XplaneAircraftControls refused(bad, model, jobs);
      ADD_FAILURE() << c.config << ": bound";
    } catch (std::exception const& error) {
      EXPECT_THAT(error.what(), HasSubstr(c.message)) << c.config;
    }
  }
}

TEST_F(ControlsTest, ProfileEntriesReplaceDefaultsButNeverTheAllEnginesLevers) {
  // The profile's speed intervention, landing light and flaps entries replace the defaults. The
  // landing light now writes the taxi-light dataref.
  auto& c = build(R"({
    "speed_intervention": {"status": "sim/cockpit2/autopilot/vnav_status", "on": "sim/autopilot/vnav", "off": "sim/autopilot/vnav"},
    "landing_light": {"status": "sim/cockpit2/switches/taxi_light_on", "on": "sim/lights/taxi_lights_on", "off": []},
    "flaps": {"settings": [0, 15, 30], "response": "degree"}})");
  EXPECT_EQ(c.getName(), "Test profile");
  ASSERT_TRUE(c.hasAPSpdIntMode());
  c.setAPSpdIntState(on_off_t::On);
  EXPECT_EQ(c.getAPSpdIntState(), on_off_t::On);
  c.setLandingLightState(on_off_t::On);
  EXPECT_EQ(host.readInt("sim/cockpit2/switches/taxi_light_on"), 1);
  EXPECT_EQ(c.getFlapsPreferredReadbackType(), flaps_readback_type::Degrees);
  // With settings 0, 15 and 30, 20 degrees lies between settings 1 and 2 and gives 1; setting 2 is
  // 30 degrees.
  EXPECT_EQ(c.getFlapsSettingFromDegrees(20), 1);
  EXPECT_EQ(c.getFlapsDegreesFromSetting(2), 30);
  // The all-engines throttle keeps its default binding, so reaching 3 takes 3 throttle_up clicks
  // over frames.
  c.setThrottleAll(3);
  framesUntilIdle();
  EXPECT_EQ(fired("sim/engines/throttle_up"), 3);
}

TEST_F(ControlsTest, EngineSystemsForTheFirstEightWithTheWholeCountInTheirNames) {
  // With 10 engines, the log shows systems up to index 7, each told the total of 10, and none for
  // index 8.
  host.writeInt("sim/aircraft/engine/acf_num_engines", 10);
  auto& c = build();
  EXPECT_EQ(c.getEngineCount(), 10);
  EXPECT_THAT(profileLog.str(), HasSubstr("Replace wildcards for engine 7 total engines 10\n"));
  EXPECT_THAT(profileLog.str(), Not(HasSubstr("Replace wildcards for engine 8")));
  c.startEngine(7);
  // Engine index 7 holds the starter command numbered 8.
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_8")->holds, 1);
  c.startEngine(8);  // no ninth system: nothing happens
  // Only engine 7's start job is queued.
  EXPECT_EQ(pendingJobs(), 1u);
  EXPECT_FALSE(c.isEngineRunning(9));
}

TEST_F(ControlsTest, AGliderHasNoEngineSystems) {
  // A copy of the host's aircraft with no engines. No engine profile is logged, and the engine
  // calls below neither queue nor fire anything.
  auto glider = host.options().aircraft;
  glider.engine_count = 0;
  host.setAircraft(glider);
  auto& c = build();
  EXPECT_EQ(c.getEngineCount(), 0);
  EXPECT_THAT(profileLog.str(), Not(HasSubstr("engine profile")));
  c.startEngine(0);
  c.setMagnetoState(0, magneto_pair_state::Both);
  EXPECT_EQ(pendingJobs(), 0u);
  EXPECT_TRUE(calls().empty());
}

TEST_F(ControlsTest, GearPositionLegsTransitAndLoad) {
  auto& c = build();
  EXPECT_TRUE(c.isGearRetractable());
  EXPECT_EQ(c.getGearPosition(), up_down_t::Down);
  // A handle value of 2 reads as Up; the next line puts it back to 1.
  host.writeInt("sim/cockpit2/controls/gear_handle_down", 2);
  EXPECT_EQ(c.getGearPosition(), up_down_t::Up);
  host.writeInt("sim/cockpit2/controls/gear_handle_down", 1);

  // The gear count is the run of nonzero types before the first 0. So {2,2,2,0,2} gives 3, {2,2,0}
  // gives 2, and ten 1s give 10.
  host.writeInts("sim/aircraft/parts/acf_gear_type", 0, {2, 2, 2, 0, 2});
  EXPECT_EQ(c.getGearCount(), 3);
  // With 3 counted gear, 0.995 still counts as deployed. With 2, a ratio of 0.98 is in transit.
  host.writeFloats("sim/flightmodel2/gear/deploy_ratio", 0, {1.0f, 0.995f, 1.0f, 0.0f});
  EXPECT_FALSE(c.isGearInTransit());
  host.writeInts("sim/aircraft/parts/acf_gear_type", 0, {2, 2, 0});
  host.writeFloats("sim/flightmodel2/gear/deploy_ratio", 0, {1.0f, 0.98f});
  EXPECT_TRUE(c.isGearInTransit());
  host.writeInts("sim/aircraft/parts/acf_gear_type", 0, std::vector<int>(10, 1));
  EXPECT_EQ(c.getGearCount(), 10);

  // On the normal gear force, 0.1 reads as unloaded and 0.11 as loaded.
  host.writeFloat("sim/flightmodel/forces/fnrml_gear", 0.1f);
  EXPECT_FALSE(c.areGearLoaded());
  host.writeFloat("sim/flightmodel/forces/fnrml_gear", 0.11f);
  EXPECT_TRUE(c.areGearLoaded());
  EXPECT_EQ(c.getGearMaximumExtensionSpeed(), 140.0f);

  // Puts the host's starting aircraft back, replacing the gear arrays written above, before the
  // gear is raised.
  host.setAircraft(host.options().aircraft);
  c.setGearPosition(up_down_t::Up);
  EXPECT_EQ(fired("sim/flight_controls/landing_gear_up"), 1);
  // One frame after the up command, the gear is moving and reads unsafe; 400 more frames finish
  // the travel.
  frames();
  EXPECT_TRUE(c.isGearInTransit());
  EXPECT_TRUE(c.isGearUnsafe());
  frames(400);
  EXPECT_FALSE(c.isGearInTransit());
  // A value outside the enumeration fires no gear command.
  c.setGearPosition(static_cast<up_down_t>(5));
  EXPECT_EQ(fired("sim/flight_controls/landing_gear_down"), 0);
}

TEST_F(ControlsTest, SpoilersFuelSelectorViewsAndAirspeed) {
  auto& c = build();
  // Ratio to state: 0.005 is Down, -0.495 is Armed, and -0.48 is already Up, as is 1.0.
  for (auto [ratio, state] : {std::pair{0.005f, up_down_armed_t::Down}, {-0.495f, up_down_armed_t::Armed},
                              {-0.48f, up_down_armed_t::Up}, {1.0f, up_down_armed_t::Up}}) {
    host.writeFloat("sim/cockpit2/controls/speedbrake_ratio", ratio);
    EXPECT_EQ(c.getSpoilerState(), state) << ratio;
  }
  c.setSpoilerState(up_down_armed_t::Up);
  c.setSpoilerState(up_down_armed_t::Down);
  EXPECT_EQ(calls(), (std::vector<std::string>{"once sim/flight_controls/speed_brakes_down_all",
                                               "once sim/flight_controls/speed_brakes_up_all"}));
  host.clearCommandLog();
  // Arming fires no command; it writes -0.5 to the ratio instead.
  c.setSpoilerState(up_down_armed_t::Armed);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(host.readFloat("sim/cockpit2/controls/speedbrake_ratio"), -0.5f);

  // Selector position to source: 0 is Off, 3 is Right, 4 is All, and -1 also reads All.
  for (auto [position, source] : {std::pair{0, fuel_source_type::Off}, {3, fuel_source_type::Right},
                                  {4, fuel_source_type::All}, {-1, fuel_source_type::All}}) {
    host.writeInt("sim/cockpit2/fuel/fuel_tank_selector", position);
    EXPECT_EQ(c.getFuelSource(), source) << position;
  }
  c.setFuelsource(fuel_source_type::Left);
  EXPECT_EQ(c.getFuelSource(), fuel_source_type::Left);
  // An unknown source fires the all-tanks command.
  c.setFuelsource(static_cast<fuel_source_type>(7));
  EXPECT_EQ(fired("sim/fuel/fuel_selector_all"), 1);

  // Forward and Default both fire default_view.
  c.setView(view_type::Forward);
  c.setView(view_type::Default);
  EXPECT_EQ(fired("sim/view/default_view"), 2);
  c.setView(view_type::Hud);
  EXPECT_EQ(host.aircraft().currentView(), "sim/view/forward_with_hud");
  host.clearCommandLog();
  // Views outside the enumeration fire nothing.
  c.setView(static_cast<view_type>(20));
  c.setView(static_cast<view_type>(-1));
  EXPECT_TRUE(calls().empty());

  host.writeFloat("sim/flightmodel/position/indicated_airspeed", 87.5f);
  EXPECT_EQ(c.getAirspeedIndicated(), 87.5f);
}

// Every on/off operation of the default profile switches its control on and off.
TEST_F(ControlsTest, EveryOnOffControlSwitchesBothWays) {
  using Getter = on_off_t (XplaneAircraftControls::*)() const;
  using Setter = void (XplaneAircraftControls::*)(on_off_t);
  using C = XplaneAircraftControls;
  // One getter and setter pair per control, called through member pointers.
  struct Case {
    char const* name;
    Getter get;
    Setter set;
  };
  auto& c = build();
  for (auto const& control : {
           Case{"flight director", &C::getFlightDirectorState, &C::setFlightDirectorState},
           Case{"autothrottle", &C::getAPAutothrottleState, &C::setAPAutothrottleState},
           Case{"autopilot", &C::getAutopilotState, &C::setAutopilotState},
           Case{"altitude hold", &C::getAPAHLDState, &C::setAPAHLDState},
           Case{"approach", &C::getAPAPCHState, &C::setAPAPCHState},
           Case{"level change", &C::getAPFLCHState, &C::setAPFLCHState},
           Case{"lnav", &C::getAPLNAVState, &C::setAPLNAVState},
           Case{"heading select", &C::getAPHSELState, &C::setAPHSELState},
           Case{"vnav", &C::getAPVNAVState, &C::setAPVNAVState},
           Case{"vertical speed", &C::getAPVSpeedHoldState, &C::setAPVSpeedHoldState},
           Case{"speed hold", &C::getAPSpeedHoldState, &C::setAPSpeedHoldState},
           Case{"taxi", &C::getTaxiLightState, &C::setTaxiLightState},
           Case{"landing", &C::getLandingLightState, &C::setLandingLightState},
           Case{"strobe", &C::getStrobeLightState, &C::setStrobeLightState},
           Case{"beacon", &C::getBeaconLightState, &C::setBeaconLightState},
           Case{"nav", &C::getNavLightState, &C::setNavLightState},
           Case{"no smoking", &C::getSmokingLightState, &C::setSmokingLight},
           Case{"seat belts", &C::getSeatbeltLightState, &C::setSeatbeltLight},
           Case{"batteries", &C::getBatterySwitch, &C::setBatterySwitch},
           Case{"battery 1", &C::getBattery1Switch, &C::setBattery1Switch},
           Case{"battery 2", &C::getBattery2Switch, &C::setBattery2Switch},
           Case{"avionics", &C::getAvionicsSwitch, &C::setAvionicsSwitch},
           Case{"generators", &C::getGeneratorSwitch, &C::setGeneratorSwitch},
           Case{"master", &C::getMasterSwitch, &C::setMasterSwitch},
           Case{"fuel pumps", &C::getFuelPumpSwitch, &C::setFuelPumpSwitch},
           Case{"prop sync", &C::getPropSyncSwitch, &C::setPropSyncSwitch},
           Case{"yaw damper", &C::getYawDamperSwitch, &C::setYawDamperSwitch},
           Case{"pitot heat", &C::getPitotHeatState, &C::setPitotHeatState},
           Case{"prop heat", &C::getPropHeatState, &C::setPropHeatState},
           Case{"carb heat", &C::getCarbHeatState, &C::setCarbHeatState},
           Case{"APU generator", &C::getAPUGenState, &C::setAPUGenState},
           Case{"pause", &C::getSimPaused, &C::setSimPaused},
           Case{"Mach", &C::getAirspeedIsMach, &C::setAirspeedIsMach},
           Case{"reversers", &C::getThrustReverserState, &C::setThrustReverserState},
       }) {
    // Each control must be off on the default aircraft before its turn, and must read On, then
    // Off, after each set.
    ASSERT_EQ((c.*control.get)(), on_off_t::Off) << control.name;
    (c.*control.set)(on_off_t::On);
    EXPECT_EQ((c.*control.get)(), on_off_t::On) << control.name;
    EXPECT_EQ(static_cast<int>((c.*control.get)()), 0) << control.name;
    (c.*control.set)(on_off_t::Off);
    EXPECT_EQ((c.*control.get)(), on_off_t::Off) << control.name;
  }
  // Pitch hold can only be switched off, by writing its status.
  host.writeInt("sim/cockpit2/autopilot/pitch_status", 1);
  EXPECT_EQ(c.getAPPitchHoldState(), on_off_t::On);
  c.setAPPitchHoldState(on_off_t::Off);
  EXPECT_EQ(c.getAPPitchHoldState(), on_off_t::Off);
}

TEST_F(ControlsTest, OnlyBrakesAndReversersCompareBeforeSwitching) {
  auto& c = build();  // parked: the brakes are set
  EXPECT_EQ(c.getBrakeState(), on_off_t::On);
  EXPECT_EQ(c.getParkingBrakeState(), on_off_t::On);
  // These setters read the state first. Asking for the state already held, or for the unknown
  // value 3, fires nothing.
  c.setBrakeState(on_off_t::On);
  c.setParkingBrakeState(on_off_t::On);
  c.setThrustReverserState(on_off_t::Off);
  c.setBrakeState(static_cast<on_off_t>(3));
  EXPECT_TRUE(calls().empty());
  // Releasing the parking brake presses the brake toggle once.
  c.setParkingBrakeState(on_off_t::Off);
  EXPECT_EQ(c.getParkingBrakeState(), on_off_t::Off);
  EXPECT_EQ(fired("sim/flight_controls/brakes_toggle_max"), 1);

  // The landing light does not compare first, so a second On fires its command again.
  c.setLandingLightState(on_off_t::On);
  c.setLandingLightState(on_off_t::On);
  EXPECT_EQ(fired("sim/lights/landing_lights_on"), 2);
}

TEST_F(ControlsTest, AudioPanelAndSynchronisation) {
  auto& c = build();
  c.setAudioMonitor(audio_t::DME, on_off_t::On);
  EXPECT_EQ(c.getAudioMonitor(audio_t::DME), on_off_t::On);
  EXPECT_EQ(fired("sim/audio_panel/monitor_audio_dme"), 1);
  c.setAudioMonitor(audio_t::COM1, on_off_t::On);
  // Value 12 is outside the enumeration and reads COM1's state, which was switched on just above.
  EXPECT_EQ(c.getAudioMonitor(static_cast<audio_t>(12)), on_off_t::On);
  EXPECT_EQ(c.getAudioMonitor(audio_t::Marker), on_off_t::Off);

  // Each sync fires its command once. Heading and altitude then read the host's 90 and 1000.
  c.syncHeading();
  EXPECT_EQ(c.getAPHeading(), 90);
  c.syncAltitude();
  EXPECT_EQ(c.getAPAltitude(), 1000);
  for (char const* command : {"sim/autopilot/heading_sync", "sim/autopilot/altitude_sync"}) EXPECT_EQ(fired(command), 1);
  c.syncAirspeed();
  c.syncVSpeed();
  c.syncPitch();
  for (char const* command : {"sim/autopilot/airspeed_sync", "sim/autopilot/vertical_speed_sync", "sim/autopilot/pitch_sync"})
    EXPECT_EQ(fired(command), 1) << command;
}

TEST_F(ControlsTest, ScalarTargetsAreReachedByTurningKnobsOverFrames) {
  auto& c = build();
  // Each setter queues a job and returns at once. The six values move only as frames run the jobs.
  c.setBaro(3010);
  c.setAPHeading(350);
  c.setAPAltitude(10000);
  c.setAPVSpeed(-700);
  c.setDecisionHeight(0);
  c.setCabinAltitude(8);
  EXPECT_EQ(c.getBaro(), 2992);  // nothing moves before the jobs' frames
  EXPECT_EQ(pendingJobs(), 6u);
  // framesUntilIdle returns the frames it ran, and all six targets must be reached in fewer than
  // 5000.
  EXPECT_LT(framesUntilIdle(), 5000);
  EXPECT_EQ(c.getBaro(), 3010);
  EXPECT_EQ(c.getAPHeading(), 350);
  EXPECT_EQ(fired("sim/autopilot/heading_down"), 10);  // from 0, the short way through 360
  EXPECT_EQ(c.getAPAltitude(), 10000);
  EXPECT_EQ(c.getAPVSpeed(), -700);
  EXPECT_EQ(c.getDecisionHeight(), 0);
  EXPECT_EQ(c.getCabinAltitude(), 8);
}

// Without "value_step" the heading read as 0 whatever the dial showed, and the job clicked
// for ever.
TEST_F(ControlsTest, AKnobBindingWithoutValueStepReadsTheValueUnscaled) {
  auto& c = build(R"({"ap_heading": {"value": "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot",
    "adjustments": [{"up": "sim/autopilot/heading_up", "down": "sim/autopilot/heading_down"}]}})");
  // From 0 to 270, going down takes 90 clicks and going up takes 270, so the job goes down.
  c.setAPHeading(270);
  EXPECT_LT(framesUntilIdle(), 5000);
  EXPECT_EQ(c.getAPHeading(), 270);
  EXPECT_EQ(fired("sim/autopilot/heading_down"), 90);
}

// A knob bound to commands that do not move its value: the job gives up and says so.
TEST_F(ControlsTest, AKnobJobWhoseValueStopsMovingEndsAndLogs) {
  // These commands have no effect, so the knob's clicks leave the dial at 0.
  defineCommand("test/dead_up");
  defineCommand("test/dead_down");
  auto& c = build(R"({"ap_heading": {"value": "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot",
    "value_step": 1, "adjustments": [{"up": "test/dead_up", "down": "test/dead_down"}]}})");
  // Reaching 90 from 0 takes up clicks, and those change nothing.
  c.setAPHeading(90);
  EXPECT_LT(framesUntilIdle(), 5000);
  EXPECT_EQ(c.getAPHeading(), 0);
  // The job fires at least kMaxClicksWithoutProgress clicks before giving up, and at most 30 more.
  EXPECT_GE(fired("test/dead_up"), LinearScalarSystem::kMaxClicksWithoutProgress);
  EXPECT_LE(fired("test/dead_up"), LinearScalarSystem::kMaxClicksWithoutProgress + 30);
  EXPECT_THAT(host.log(), HasSubstr("The knobs of sim/cockpit2/autopilot/heading_dial_deg_mag_pilot stopped moving "
                                    "it toward 90 (it stays at 0); giving up\n"));
  // A later target starts afresh.
  c.setAPHeading(45);
  // The new target queues a job of its own after the one that gave up.
  EXPECT_EQ(pendingJobs(), 1u);
  EXPECT_LT(framesUntilIdle(), 5000);
}

// Knots and Mach targets are turned by one knob. A new target of the other kind drops the pending
// one.
TEST_F(ControlsTest, KnotsAndMachTargetsNeverFightOverTheSharedKnob) {
  auto& c = build();
  // Five frames leave the knots target only part way reached.
  c.setAPSpeedKnots(250);
  frames(5);
  // The pilot switches to Mach before the knots are reached: only the Mach target remains.
  c.setAirspeedIsMach(on_off_t::On);
  c.setAPSpeedMach(78);
  EXPECT_LT(framesUntilIdle(), 5000);
  EXPECT_EQ(c.getAPSpeedMach(), 78);
  // The knots reading after Mach 78 is reached is below 250, so the knots job did not carry on.
  int const knots = c.getAPSpeedKnots();
  EXPECT_LT(knots, 250);

  // The same switch the other way round: the Mach job is dropped and knots + 5 is reached.
  c.setAPSpeedMach(60);
  frames(3);
  c.setAirspeedIsMach(on_off_t::Off);
  c.setAPSpeedKnots(knots + 5);
  EXPECT_LT(framesUntilIdle(), 5000);
  EXPECT_EQ(c.getAPSpeedKnots(), knots + 5);
}

TEST_F(ControlsTest, RadiosSelectThemselvesThenTuneAndFlip) {
  auto& c = build();
  // Setting a frequency selects the radio at once, while the tuning waits for frames.
  c.setRadioFrequency(radio_t::NAV2, 113900000);
  EXPECT_EQ(selectedRadio(), 1);
  EXPECT_EQ(c.getRadioFrequency(radio_t::NAV2), 108500000);  // the knobs have not turned yet
  c.setRadioStandbyFrequency(radio_t::COM1, 118275000);
  EXPECT_EQ(selectedRadio(), 2);
  c.setRadioStandbyFrequency(radio_t::ADF1, 415000);
  EXPECT_EQ(selectedRadio(), 4);
  EXPECT_LT(framesUntilIdle(), 5000);
  EXPECT_EQ(selectedRadio(), 4);  // the jobs do not select again
  EXPECT_EQ(c.getRadioFrequency(radio_t::NAV2), 113900000);
  EXPECT_EQ(c.getRadioStandbyFrequency(radio_t::COM1), 118275000);
  EXPECT_EQ(c.getRadioStandbyFrequency(radio_t::ADF1), 415000);

  // Flipping ADF1 selects it again and fires only its flip command.
  host.writeInt("sim/cockpit2/radios/actuators/nav_com_adf_mode", 0);
  host.clearCommandLog();
  c.flipRadio(radio_t::ADF1);
  EXPECT_EQ(selectedRadio(), 4);
  EXPECT_EQ(calls(), std::vector<std::string>{"once sim/radios/adf1_standy_flip"});
  EXPECT_EQ(c.getRadioFrequency(radio_t::ADF1), 415000);

  // Radio value 9 is outside the enumeration and acts on COM1: it selects mode 2 and fires COM1's
  // flip.
  c.flipRadio(static_cast<radio_t>(9));
  EXPECT_EQ(selectedRadio(), 2);
  EXPECT_EQ(fired("sim/radios/com1_standy_flip"), 1);
  // Value -3 also gives COM1's controls, the very same object.
  EXPECT_EQ(&c.getRadioControls(static_cast<radio_t>(-3)), &c.getRadioControls(radio_t::COM1));
  EXPECT_EQ(c.getRadioFrequency(static_cast<radio_t>(9)), 118275000);
}

TEST_F(ControlsTest, ARadioWithAnotherNameSelectsNothing) {
  defineCommand("sim/radios/com3_standy_flip");
  defineCommand("sim/radios/com10_standy_flip");
  // A radio named com3 has no mode index (-1), so using it writes no mode.
  RadioControls radio("com3", AircraftProfile::radio_com1_active_default, AircraftProfile::radio_com1_standby_default, jobs);
  EXPECT_EQ(radio.modeIndex, -1);
  // Mode 5 stays after the flip and the tune, while com3's own flip command fires.
  host.writeInt("sim/cockpit2/radios/actuators/nav_com_adf_mode", 5);
  radio.flipFrequencies();
  radio.setActive(122000000);
  EXPECT_EQ(selectedRadio(), 5);
  EXPECT_EQ(fired("sim/radios/com3_standy_flip"), 1);
  // com10 has no mode index either.
  EXPECT_EQ(RadioControls("com10", AircraftProfile::radio_com1_active_default,
                          AircraftProfile::radio_com1_standby_default, jobs).modeIndex, -1);
  // Unlike com3 and com10, comX has no flip command defined here, and its construction throws.
  EXPECT_THROW(RadioControls("comX", AircraftProfile::radio_com1_active_default,
                             AircraftProfile::radio_com1_standby_default, jobs),
               CommandrefError);
  jobs.callbacks.clear();  // the radio's job goes before the radio
}

TEST_F(ControlsTest, CoursesTurnTheirOwnSelector) {
  auto& c = build();
  // Value 3 is outside the course enumeration and queues nothing, so two jobs wait.
  c.setCourse(course_t::NAV1, 350);
  c.setCourse(course_t::HSI, 45);
  c.setCourse(static_cast<course_t>(3), 100);
  EXPECT_EQ(pendingJobs(), 2u);
  framesUntilIdle();
  EXPECT_EQ(c.getCourse(course_t::NAV1), 350);
  EXPECT_EQ(c.getCourse(course_t::NAV2), 0);
  EXPECT_EQ(c.getCourse(course_t::HSI), 45);
  // NAV1 goes from 0 to 350 in 10 clicks down, the short way past 360.
  EXPECT_EQ(fired("sim/radios/obs1_down"), 10);
}

TEST_F(ControlsTest, FlapsAreLoggedAndMoved) {
  auto& c = build();
  // The request is logged and applied at once: the setting reads 2 without running any frames.
  c.setFlapsSetting(2);
  EXPECT_THAT(host.log(), HasSubstr("Requested flap setting: 2\n"));
  EXPECT_EQ(c.getFlapSetting(), 2);
  c.setFlapsSetting(2);
  EXPECT_EQ(fired("sim/flight_controls/flaps_down"), 2);
  // Full down goes to the last of the five default settings, 4; one increment up then gives 3.
  c.setFlapsFull(up_down_t::Down);
  EXPECT_EQ(c.getFlapSetting(), 4);
  EXPECT_EQ(fired("sim/flight_controls/flaps_down"), 2 + 4);
  c.setFlapsIncrement(up_down_t::Up);
  EXPECT_EQ(c.getFlapSetting(), 3);
  c.setFlapsFull(up_down_t::Up);
  EXPECT_EQ(c.getFlapSetting(), 0);
  EXPECT_EQ(c.getFlapsMaximumExtensionSpeed(), 110.0f);
  EXPECT_EQ(c.getFlapsDegreesFromSetting(3), 30);
  EXPECT_EQ(c.getFlapsSettingFromDegrees(12), 1);
}

TEST_F(ControlsTest, EnginesStartRunAndTakeTheirLevers) {
  auto& c = build();
  for (auto [type, expected] : {std::pair{0, engine_type::RecipCarbureted}, {1, engine_type::RecipInjected},
                                {2, engine_type::Turbine}, {3, engine_type::Electric}, {4, engine_type::Turbine},
                                {5, engine_type::Turbine}, {6, engine_type::Unknown}, {-2, engine_type::Unknown}}) {
    // Writes only engine 1's entry, starting at offset 1.
    host.writeInts("sim/aircraft/prop/acf_en_type", 1, {type});
    EXPECT_EQ(c.getEngineType(1), expected) << type;
  }
  // Back to type 1, injected, which has magnetos.
  host.writeInts("sim/aircraft/prop/acf_en_type", 1, {1});
  EXPECT_TRUE(c.hasEngineMagnetos(1));
  EXPECT_FALSE(c.isEngineRunning(1));
  // startEngine queues a job. The engine runs once frames have run that job, and engine 0 stays
  // off.
  c.startEngine(1);
  framesUntilIdle();
  EXPECT_TRUE(c.isEngineRunning(1));
  EXPECT_FALSE(c.isEngineRunning(0));
  // A started engine's magnetos read Both.
  EXPECT_EQ(c.getMagnetoState(1), magneto_pair_state::Both);
  c.setMagnetoState(1, magneto_pair_state::Left);
  EXPECT_EQ(c.getMagnetoState(1), magneto_pair_state::Left);
  EXPECT_FALSE(c.hasEngineFailed(1));

  // setThrottleAll moves each lever, so engine 0 also reads 40. setThrottle(0, 25) then moves only
  // engine 0.
  c.setThrottleAll(40);
  framesUntilIdle();
  EXPECT_EQ(c.getThrottleAll(), 40);
  EXPECT_EQ(c.getThrottle(0), 40);
  c.setThrottle(0, 25);
  c.setMixture(0, 80);
  framesUntilIdle();
  EXPECT_EQ(c.getThrottle(0), 25);
  EXPECT_EQ(c.getThrottle(1), 40);
  EXPECT_EQ(c.getMixture(0), 80);
  EXPECT_EQ(c.getMixtureAll(), 80);  // the host shows engine 1's lever as "all"

  // One frame after stopEngine, the engine no longer runs.
  c.stopEngine(1);
  frames();
  EXPECT_FALSE(c.isEngineRunning(1));
  c.setMixtureAll(0);
  framesUntilIdle();
  EXPECT_EQ(c.getMixture(1), 0);
}

TEST_F(ControlsTest, TransponderFollowsTheModel) {
  // With the four-knob transponder, 7000 from the starting 1200 takes 6 thousands-up clicks, and
  // the code reads 7000 without running frames.
  model.hasTransponder4Knob = true;
  auto& c = build();
  c.setTransponderCode(7000);
  EXPECT_EQ(c.getTransponderCode(), 7000);
  EXPECT_EQ(fired("sim/transponder/transponder_thousands_up"), 6);
  c.setTransponderMode(transponder_mode_type::Alt);
  EXPECT_EQ(c.getTransponderMode(), transponder_mode_type::Alt);
  // Mode Off leaves the transponder not settable.
  c.setTransponderMode(transponder_mode_type::Off);
  EXPECT_FALSE(c.canSetTransponder());
}

TEST_F(ControlsTest, APUStartHoldBeginsEndsAndEndsWithTheControls) {
  model.file.hasAPUSwitch = true;
  auto& c = build();
  // Two begins and two finishes still give paired begin and end calls, two of each.
  c.beginStartingAPU();
  c.beginStartingAPU();
  c.finishStartingAPU();
  c.finishStartingAPU();
  EXPECT_EQ(calls(), (std::vector<std::string>{"begin sim/electrical/APU_on", "end sim/electrical/APU_on",
                                               "begin sim/electrical/APU_on", "end sim/electrical/APU_on"}));
  c.beginStartingAPU();
  // After 200 frames of holding, the APU reads On. stopAPU turns it off while the start command is
  // still held.
  frames(200);
  EXPECT_EQ(c.getAPUState(), on_off_t::On);
  c.stopAPU();
  EXPECT_EQ(c.getAPUState(), on_off_t::Off);
  EXPECT_EQ(host.commandCounts("sim/electrical/APU_on")->holds, 1);
  // Destroying the controls ends the hold left from the third begin, which makes the third end in
  // all.
  controls.reset();
  EXPECT_EQ(host.commandCounts("sim/electrical/APU_on")->holds, 0);
  EXPECT_EQ(host.commandCounts("sim/electrical/APU_on")->end, 3);
}

// Each choice of an enumeration reaches its own command, and only that one.
TEST_F(ControlsTest, EveryEnumeratedChoiceFiresItsOwnCommand) {
  using C = XplaneAircraftControls;
  struct Case {
    char const* what;
    std::function<void(C&)> act;
    char const* command;  // every call the choice makes, at least one
  };
  // Helpers build one action per choice for the rows below.
  auto view = [](view_type v) { return [v](C& c) { c.setView(v); }; };
  // Switched to the other state: a channel may be on already.
  auto listen = [](audio_t a) {
    return [a](C& c) { c.setAudioMonitor(a, c.getAudioMonitor(a) == on_off_t::On ? on_off_t::Off : on_off_t::On); };
  };
  auto fuel = [](fuel_source_type f) { return [f](C& c) { c.setFuelsource(f); }; };
  // These are the magnetos of engine 0, whose commands end in _1.
  auto magnetos = [](magneto_pair_state m) { return [m](C& c) { c.setMagnetoState(0, m); }; };
  auto& c = build();
  for (Case const& row : {
           Case{"view chase", view(view_type::Chase), "sim/view/chase"},
           Case{"view circle", view(view_type::Circle), "sim/view/circle"},
           Case{"view default", view(view_type::Default), "sim/view/default_view"},
           Case{"view hud", view(view_type::Hud), "sim/view/forward_with_hud"},
           Case{"view free", view(view_type::Free), "sim/view/free_camera"},
           Case{"view ride-along", view(view_type::Ridealong), "sim/view/ridealong"},
           Case{"view runway", view(view_type::Runway), "sim/view/runway"},
           Case{"view still spot", view(view_type::StillSpot), "sim/view/still_spot"},
           Case{"view linear spot", view(view_type::LinearSpot), "sim/view/linear_spot"},
           Case{"view tower", view(view_type::Tower), "sim/view/tower"},
           Case{"view up", view(view_type::Up), "sim/view/straight_up"},
           Case{"view down", view(view_type::Down), "sim/view/straight_down"},
           Case{"view forward", view(view_type::Forward), "sim/view/default_view"},
           Case{"view back", view(view_type::Back), "sim/view/back"},
           Case{"view left 135", view(view_type::Left135), "sim/view/left_135"},
           Case{"view left 90", view(view_type::Left90), "sim/view/left_90"},
           Case{"view left 45", view(view_type::Left45), "sim/view/left_45"},
           Case{"view right 45", view(view_type::Right45), "sim/view/right_45"},
           Case{"view right 90", view(view_type::Right90), "sim/view/right_90"},
           Case{"view right 135", view(view_type::Right135), "sim/view/right_135"},
           Case{"audio com 1", listen(audio_t::COM1), "sim/audio_panel/monitor_audio_com1"},
           Case{"audio com 2", listen(audio_t::COM2), "sim/audio_panel/monitor_audio_com2"},
           Case{"audio nav 1", listen(audio_t::NAV1), "sim/audio_panel/monitor_audio_nav1"},
           Case{"audio nav 2", listen(audio_t::NAV2), "sim/audio_panel/monitor_audio_nav2"},
           Case{"audio adf 1", listen(audio_t::ADF1), "sim/audio_panel/monitor_audio_adf1"},
           Case{"audio adf 2", listen(audio_t::ADF2), "sim/audio_panel/monitor_audio_adf2"},
           Case{"audio dme", listen(audio_t::DME), "sim/audio_panel/monitor_audio_dme"},
           Case{"audio marker", listen(audio_t::Marker), "sim/audio_panel/monitor_audio_mkr"},
           Case{"fuel off", fuel(fuel_source_type::Off), "sim/fuel/fuel_selector_none"},
           Case{"fuel left", fuel(fuel_source_type::Left), "sim/fuel/fuel_selector_lft"},
           Case{"fuel center", fuel(fuel_source_type::Center), "sim/fuel/fuel_selector_ctr"},
           Case{"fuel right", fuel(fuel_source_type::Right), "sim/fuel/fuel_selector_rgt"},
           Case{"fuel all", fuel(fuel_source_type::All), "sim/fuel/fuel_selector_all"},
           Case{"course nav 1", [](C& c) { c.setCourse(course_t::NAV1, 3); }, "sim/radios/obs1_up"},
           Case{"course nav 2", [](C& c) { c.setCourse(course_t::NAV2, 3); }, "sim/radios/obs2_up"},
           Case{"course hsi", [](C& c) { c.setCourse(course_t::HSI, 3); }, "sim/radios/obs_HSI_up"},
           Case{"flip com 1", [](C& c) { c.flipRadio(radio_t::COM1); }, "sim/radios/com1_standy_flip"},
           Case{"flip com 2", [](C& c) { c.flipRadio(radio_t::COM2); }, "sim/radios/com2_standy_flip"},
           Case{"flip nav 1", [](C& c) { c.flipRadio(radio_t::NAV1); }, "sim/radios/nav1_standy_flip"},
           Case{"flip nav 2", [](C& c) { c.flipRadio(radio_t::NAV2); }, "sim/radios/nav2_standy_flip"},
           Case{"flip adf 1", [](C& c) { c.flipRadio(radio_t::ADF1); }, "sim/radios/adf1_standy_flip"},
           Case{"flip adf 2", [](C& c) { c.flipRadio(radio_t::ADF2); }, "sim/radios/adf2_standy_flip"},
           Case{"magnetos off", magnetos(magneto_pair_state::Off), "sim/magnetos/magnetos_off_1"},
           Case{"magnetos right", magnetos(magneto_pair_state::Right), "sim/magnetos/magnetos_right_1"},
           Case{"magnetos left", magnetos(magneto_pair_state::Left), "sim/magnetos/magnetos_left_1"},
           Case{"magnetos both", magnetos(magneto_pair_state::Both), "sim/magnetos/magnetos_both_1"},
       }) {
    // Each row starts from an empty log and runs its jobs to the end. Every call recorded must be
    // a single fire of the row's command.
    host.clearCommandLog();
    row.act(c);
    framesUntilIdle();
    std::vector<std::string> const made = calls();
    EXPECT_FALSE(made.empty()) << row.what;
    for (auto const& call : made) EXPECT_EQ(call, std::string("once ") + row.command) << row.what;
  }
}

TEST_F(ControlsTest, DestroyingTheControlsReleasesAStartingEngine) {
  auto& c = build();
  // Clearing the jobs removes the start job, so only the controls' destructor is left to let go of
  // the held starter.
  c.startEngine(0);
  jobs.callbacks.clear();
  controls.reset();
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_1")->holds, 0);
}

}  // namespace
}  // namespace controls_test
