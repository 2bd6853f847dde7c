// The simulated aircraft's behaviour as the plug-in relies on it.
#include <gtest/gtest.h>

#include <sstream>

#include "host/headless_host.h"

namespace aerolocution::host {
namespace {

// Prefix shared by the radio actuator datarefs below.
const std::string kActuators = "sim/cockpit2/radios/actuators/";

// A default host and aircraft per test; the helpers read through value() and at(), so a missing
// dataref or index is not replaced by a default.
class SimulatedAircraftTest : public ::testing::Test {
 protected:
  // An ASSERT in a helper returns only from the helper: a refused command skips the remaining
  // presses but the test goes on.
  void press(const std::string& command, int times = 1) {
    for (int i = 0; i < times; ++i) ASSERT_TRUE(host_.commandOnce(command)) << command;
  }
  int i(const std::string& name) { return host_.readInt(name).value(); }
  float f(const std::string& name) { return host_.readFloat(name).value(); }
  int element(const std::string& name, int index) { return host_.readInts(name).value().at(index); }
  float floatElement(const std::string& name, int index) { return host_.readFloats(name).value().at(index); }

  HeadlessHost host_;
};

// All cases share one host, so each starts from the state the previous one left, and exact float
// equality means any rounding accumulated over many presses fails.
TEST_F(SimulatedAircraftTest, KnobsMoveByExactStepsWithoutDrift) {
  struct Case {
    const char* up;
    const char* dataref;
    int presses;
    float expected;
  };
  for (const Case& c : {
           // 100 presses up from 29.92 give 30.92 and 100 down return exactly to 29.92; the
           // heading wraps, 359 plus two steps up being 1; 37 throttle presses give 0.37 and 100
           // more stop at 1.0.
           Case{"sim/instruments/barometer_up", "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot", 100, 30.92f},
           Case{"sim/instruments/barometer_down", "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot", 100, 29.92f},
           Case{"sim/autopilot/heading_down", "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot", 1, 359},
           Case{"sim/autopilot/heading_up", "sim/cockpit2/autopilot/heading_dial_deg_mag_pilot", 2, 1},
           Case{"sim/radios/obs_HSI_down", "sim/cockpit2/radios/actuators/hsi_obs_deg_mag_pilot", 361, 359},
           Case{"sim/autopilot/altitude_up", "sim/cockpit2/autopilot/altitude_dial_ft", 3, 5030},
           Case{"sim/autopilot/vertical_speed_down", "sim/cockpit2/autopilot/vvi_dial_fpm", 7, -700},
           Case{"sim/instruments/dh_ref_up", "sim/cockpit2/gauges/actuators/radio_altimeter_bug_ft_pilot", 2, 400},
           Case{"sim/pressurization/cabin_alt_up", "sim/cockpit2/pressurization/actuators/cabin_altitude_ft", 25, 25},
           Case{"sim/autopilot/airspeed_up", "sim/cockpit2/autopilot/airspeed_dial_kts", 5, 125},
           Case{"sim/engines/throttle_up", "sim/cockpit2/engine/actuators/throttle_ratio_all", 37, 0.37f},
           Case{"sim/engines/throttle_up", "sim/cockpit2/engine/actuators/throttle_ratio_all", 100, 1.0f},
       }) {
    press(c.up, c.presses);
    EXPECT_EQ(f(c.dataref), c.expected) << c.up;
  }
  // The per-engine throttle array follows the all-engines value, element 1 also reading 1.0.
  EXPECT_EQ(host_.readFloats("sim/cockpit2/engine/actuators/throttle_ratio")->at(1), 1.0f);
}

TEST_F(SimulatedAircraftTest, SpeedKnobTurnsMachInMachMode) {
  // In Mach mode the shared dial shows 0.5; each press adds 0.01, so 15 give 0.65, while the knots
  // dial keeps 120.
  press("sim/autopilot/knots_mach_toggle");
  EXPECT_EQ(f("sim/cockpit2/autopilot/airspeed_dial_kts_mach"), 0.5f);
  press("sim/autopilot/airspeed_up", 15);
  EXPECT_EQ(f("sim/cockpit2/autopilot/airspeed_dial_kts_mach"), 0.65f);
  EXPECT_EQ(f("sim/cockpit2/autopilot/airspeed_dial_kts"), 120.0f);
  // Back in knots mode the shared dial shows the knots value again.
  press("sim/autopilot/knots_mach_toggle");
  EXPECT_EQ(f("sim/cockpit2/autopilot/airspeed_dial_kts_mach"), 120.0f);
}

TEST(SimulatedAircraft, SpeedKnobTurnsTenKnotsPerClickBeforeVersionEleven) {
  HostOptions options;
  // With this version one press moves the dial from 120 to 130, ten knots, where five presses at
  // the default version give 125.
  options.xplane_version = 10510;
  HeadlessHost host(options);
  host.commandOnce("sim/autopilot/airspeed_up");
  EXPECT_EQ(host.readFloat("sim/cockpit2/autopilot/airspeed_dial_kts"), 130.0f);
}

TEST_F(SimulatedAircraftTest, RadiosTuneInTheirUnitsAndFlip) {
  // COM1 takes one coarse step up and three fine steps down, ending at 122485.
  press("sim/radios/actv_com1_coarse_up_833");
  press("sim/radios/actv_com1_fine_down_833", 3);
  EXPECT_EQ(i(kActuators + "com1_frequency_hz_833"), 122485);
  // NAV: 25 kHz steps kept in kHz, published in 10 kHz units with halves rounded up.
  press("sim/radios/stby_nav1_fine_up");
  // Each fine step is 25 kHz: 110.100 becomes 110.125 MHz, published as 11013, then 110.150 as
  // 11015 and 110.175 as 11018.
  EXPECT_EQ(i(kActuators + "nav1_standby_frequency_hz"), 11013);  // 110.125 MHz
  press("sim/radios/stby_nav1_fine_up");
  EXPECT_EQ(i(kActuators + "nav1_standby_frequency_hz"), 11015);
  press("sim/radios/stby_nav1_fine_up");
  EXPECT_EQ(i(kActuators + "nav1_standby_frequency_hz"), 11018);  // 110.175 MHz
  // The flip swaps the pair: the old standby 11018 goes active and the old active 11390 becomes
  // standby.
  press("sim/radios/nav1_standy_flip");
  EXPECT_EQ(i(kActuators + "nav1_frequency_hz"), 11018);
  EXPECT_EQ(i(kActuators + "nav1_standby_frequency_hz"), 11390);
  // One fine step down from 110.175 gives 110.150, published as 11015, because steps apply to the
  // kHz value kept, not to the rounded 11018.
  press("sim/radios/actv_nav1_fine_down");
  EXPECT_EQ(i(kActuators + "nav1_frequency_hz"), 11015);
  // A written active frequency is taken up by the next coarse step: 11120 plus one MHz is 11220.
  host_.writeInt(kActuators + "nav2_frequency_hz", 11120);
  press("sim/radios/actv_nav2_coarse_up");
  EXPECT_EQ(i(kActuators + "nav2_frequency_hz"), 11220);
  // ADF digits move separately: hundreds up, tens down and ones up twice reach 370.
  press("sim/radios/actv_adf2_hundreds_thous_up");
  press("sim/radios/actv_adf2_tens_down");
  press("sim/radios/actv_adf2_ones_up", 2);
  EXPECT_EQ(i(kActuators + "adf2_frequency_hz"), 370);
  // Flipping COM2 exchanges its active and standby frequencies.
  press("sim/radios/com2_standy_flip");
  EXPECT_EQ(i(kActuators + "com2_frequency_hz_833"), 119100);
  EXPECT_EQ(i(kActuators + "com2_standby_frequency_hz_833"), 118000);
}

TEST_F(SimulatedAircraftTest, GearTravelsForFiveSecondsWithTheUnsafeLight) {
  // The handle reads 0 at once while the legs take five seconds to travel.
  press("sim/flight_controls/landing_gear_up");
  EXPECT_EQ(i("sim/cockpit2/controls/gear_handle_down"), 0);
  // Halfway through the travel the unsafe light is on and leg 0 is half up.
  host_.runSeconds(2.5);
  EXPECT_EQ(i("sim/cockpit2/annunciators/gear_unsafe"), 1);
  EXPECT_NEAR(floatElement("sim/flightmodel2/gear/deploy_ratio", 0), 0.5f, 0.01f);
  EXPECT_EQ(floatElement("sim/flightmodel2/gear/deploy_ratio", 3), 0.0f);  // not a leg
  // After 5.1 s in all the light is out and the legs are fully up.
  host_.runSeconds(2.6);
  EXPECT_EQ(i("sim/cockpit2/annunciators/gear_unsafe"), 0);
  EXPECT_EQ(host_.readFloats("sim/flightmodel2/gear/deploy_ratio")->at(2), 0.0f);

  // An aircraft with fixed gear ignores the gear-up command: the handle stays down and no light
  // comes on.
  AircraftDescription fixed;
  fixed.gear_retractable = false;
  host_.setAircraft(fixed);
  press("sim/flight_controls/landing_gear_up");
  host_.runSeconds(1);
  EXPECT_EQ(i("sim/cockpit2/controls/gear_handle_down"), 1);
  EXPECT_EQ(i("sim/cockpit2/annunciators/gear_unsafe"), 0);
  EXPECT_EQ(i("sim/aircraft/gear/acf_gear_retract"), 0);
}

TEST_F(SimulatedAircraftTest, FlapsMoveOneDetentPerPressWithinTheirTravel) {
  // The default aircraft has four detents, so each press adds 0.25: three make 0.75, further
  // presses stop at 1.0, and nine up stop at 0.
  press("sim/flight_controls/flaps_down", 3);
  EXPECT_EQ(f("sim/cockpit2/controls/flap_ratio"), 0.75f);
  press("sim/flight_controls/flaps_down", 3);
  EXPECT_EQ(f("sim/cockpit2/controls/flap_ratio"), 1.0f);
  press("sim/flight_controls/flaps_up", 9);
  EXPECT_EQ(f("sim/cockpit2/controls/flap_ratio"), 0.0f);
  AircraftDescription three;
  // With three detents each press moves a third.
  three.flap_detents = 3;
  host_.setAircraft(three);
  press("sim/flight_controls/flaps_down");
  EXPECT_FLOAT_EQ(f("sim/cockpit2/controls/flap_ratio"), 1.0f / 3.0f);
  AircraftDescription none;
  // With no detents flaps_down leaves the ratio at 0.
  none.flap_detents = 0;
  host_.setAircraft(none);
  press("sim/flight_controls/flaps_down");
  EXPECT_EQ(f("sim/cockpit2/controls/flap_ratio"), 0.0f);
}

TEST_F(SimulatedAircraftTest, ApuRunsAfterItsSwitchIsHeldThreeSeconds) {
  // Holding for 2 s and releasing does not start the APU; the next press starts the three-second
  // hold again from zero.
  host_.pressCommand("sim/electrical/APU_on");
  host_.runSeconds(2);
  host_.releaseCommand("sim/electrical/APU_on");
  host_.pressCommand("sim/electrical/APU_on");  // the hold starts over
  host_.runSeconds(2.9);
  EXPECT_EQ(i("sim/cockpit2/electrical/APU_running"), 0);
  // 2.9 s plus 0.15 s is 3.05 s, past the three seconds, so the APU runs.
  host_.runSeconds(0.15);
  EXPECT_EQ(i("sim/cockpit2/electrical/APU_running"), 1);
  host_.releaseCommand("sim/electrical/APU_on");
  // A single off command stops it.
  press("sim/electrical/APU_off");
  EXPECT_EQ(i("sim/cockpit2/electrical/APU_running"), 0);
}

TEST_F(SimulatedAircraftTest, EngineStartsOnlyWithStarterFuelMixtureAndIgnition) {
  struct Case {
    const char* what;
    int engine_type;
    int ignition;
    float mixture;
    int selector;
    int failure;
    int running;
  };
  // Each case sets one engine type and engine 2's ignition, mixture and the fuel selector, then
  // holds its starter just past two seconds; every case differs from "all set" in one input.
  for (const Case& c : {Case{"all set", 1, 3, 1.0f, 4, 0, 1}, Case{"no ignition", 1, 0, 1.0f, 4, 0, 0},
                        Case{"turbine needs no ignition", 2, 0, 1.0f, 4, 0, 1},
                        Case{"no mixture", 2, 0, 0.0f, 4, 0, 0}, Case{"fuel off", 1, 3, 1.0f, 0, 0, 0},
                        Case{"failed", 1, 3, 1.0f, 4, 6, 0}}) {
    AircraftDescription twin;
    twin.engine_types = {c.engine_type};
    host_.setAircraft(twin);
    // Offset 1 is engine 2, the engine engage_starter_2 turns.
    host_.writeInts("sim/cockpit/engine/ignition_on", 1, {c.ignition});
    host_.writeFloats("sim/cockpit2/engine/actuators/mixture_ratio", 1, {c.mixture});
    host_.writeInt("sim/cockpit2/fuel/fuel_tank_selector", c.selector);
    // A non-zero failure value keeps the engine from starting; it is cleared at the end of each
    // case so the next case starts without it.
    host_.writeInt("sim/operation/failures/rel_engfai1", c.failure);
    host_.pressCommand("sim/starters/engage_starter_2");
    // Not running after 1.9 s of starter; after 2.05 s and the release, the next frame shows the
    // outcome.
    host_.runSeconds(1.9);
    EXPECT_EQ(element("sim/flightmodel/engine/ENGN_running", 1), 0) << c.what;
    host_.runSeconds(0.15);
    host_.releaseCommand("sim/starters/engage_starter_2");
    host_.runFrames(1);
    EXPECT_EQ(element("sim/flightmodel/engine/ENGN_running", 1), c.running) << c.what;
    // Engine 1 never starts, whatever engine 2 does.
    EXPECT_EQ(element("sim/flightmodel/engine/ENGN_running", 0), 0) << c.what;
    host_.writeInt("sim/operation/failures/rel_engfai1", 0);
  }
}

TEST_F(SimulatedAircraftTest, RunningEnginesStopWithMagnetosOffOrMixtureCut) {
  AircraftDescription running;
  // The engines run from the moment the aircraft is set.
  running.engines_running = true;
  host_.setAircraft(running);
  EXPECT_EQ(host_.readInts("sim/flightmodel/engine/ENGN_running")->at(1), 1);
  // Magnetos off for engine 2 stops it and clears its ignition.
  press("sim/magnetos/magnetos_off_2");
  EXPECT_EQ(element("sim/flightmodel/engine/ENGN_running", 1), 0);
  EXPECT_EQ(element("sim/cockpit/engine/ignition_on", 1), 0);
  // Cutting the first engine's mixture, offset 0, stops it at the next frame.
  host_.writeFloats("sim/cockpit2/engine/actuators/mixture_ratio", 0, {0.0f});
  host_.runFrames(1);
  EXPECT_EQ(element("sim/flightmodel/engine/ENGN_running", 0), 0);
  EXPECT_EQ(f("sim/cockpit2/engine/actuators/mixture_ratio_all"), 0.0f);
}

TEST_F(SimulatedAircraftTest, TransponderFollowsEachKindOfControl) {
  const std::string code = kActuators + "transponder_code";
  // The alt mode reads 3.
  press("sim/transponder/transponder_alt");
  EXPECT_EQ(i(kActuators + "transponder_mode"), 3);
  // Digits: four entries set the code.
  for (const char* d : {"7", "0", "0"}) press(std::string("sim/transponder/transponder_digit_") + d);
  // Three digits leave the code at 1200; CLR then four digits give 7654.
  EXPECT_EQ(i(code), 1200);
  press("sim/transponder/transponder_CLR");
  for (const char* d : {"7", "6", "5", "4"}) press(std::string("sim/transponder/transponder_digit_") + d);
  EXPECT_EQ(i(code), 7654);
  // Four knobs, one per digit, wrapping within 0..7.
  press("sim/transponder/transponder_thousands_up");
  // Thousands up from 7 wraps to 0, leaving 0654, read as 654.
  EXPECT_EQ(i(code), 654);
  press("sim/transponder/transponder_ones_down", 5);
  // Ones down five times from 4 runs 3, 2, 1, 0, 7, giving 657.
  EXPECT_EQ(i(code), 657);
  // Two knobs over digit pairs (8·d1 + d2).
  press("sim/transponder/transponder_12_up", 3);  // 06 -> 11
  press("sim/transponder/transponder_34_down");   // 57 -> 56
  // Pair 06 is 8·0+6 = 6, three up give 9 = 8·1+1, digits 11; pair 57 is 47, one down gives 46 =
  // 8·5+6, digits 56.
  EXPECT_EQ(i(code), 1156);
  // G1000 soft keys: 8, 8, then four digits.
  for (int key : {8, 8, 3, 8, 1, 1}) press("sim/GPS/g1000n1_softkey" + std::to_string(key));
  // After soft keys 8 and 8, the next four keys enter the code 2700.
  EXPECT_EQ(i(code), 2700);
  press("sim/GPS/g1000n1_softkey3");  // back at the top page: no digit
  EXPECT_EQ(i(code), 2700);
}

TEST_F(SimulatedAircraftTest, SwitchesTogglesAndPerEngineArrays) {
  // Each command runs once except no-smoking, pressed three times so the toggle ends on.
  press("sim/lights/landing_lights_on");
  press("sim/systems/no_smoking_toggle", 3);
  press("sim/autopilot/altitude_hold");
  press("sim/autopilot/approach");
  press("sim/autopilot/servos_and_flight_dir_on");
  press("sim/autopilot/flight_dir_on_only");
  press("sim/engines/thrust_reverse_toggle");
  press("sim/electrical/battery_1_on");
  press("sim/electrical/generators_toggle");
  press("sim/engines/carb_heat_on");
  press("sim/flight_controls/brakes_toggle_max");
  press("sim/flight_controls/speed_brakes_down_all");
  press("sim/fuel/fuel_selector_rgt");
  press("sim/view/chase");
  EXPECT_EQ(i("sim/cockpit2/switches/landing_lights_on"), 1);
  EXPECT_EQ(i("sim/cockpit2/annunciators/no_smoking"), 1);
  EXPECT_EQ(i("sim/cockpit2/autopilot/altitude_hold_status"), 2);
  // Of the two flight-director commands the later one decides: director on, servos off.
  EXPECT_EQ(i("sim/cockpit2/autopilot/approach_status"), 1);
  EXPECT_EQ(i("sim/cockpit2/autopilot/flight_director_mode"), 1);
  EXPECT_EQ(i("sim/cockpit2/autopilot/servos_on"), 0);
  // With two engines reversing, bits 1 and 2 give 3; the single-engine aircraft below gets 1.
  EXPECT_EQ(i("sim/cockpit/warnings/annunciators/reverse"), 3);  // one bit per engine
  EXPECT_EQ(i("sim/cockpit/electrical/battery_on"), 1);
  // The generator toggle turns on the generators of the two engines, leaving the other six entries
  // 0.
  EXPECT_EQ(*host_.readInts("sim/cockpit2/electrical/generator_on"), (std::vector<int>{1, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(floatElement("sim/cockpit2/engine/actuators/carb_heat_ratio", 1), 1.0f);
  EXPECT_EQ(f("sim/cockpit2/controls/parking_brake_ratio"), 0.0f);  // parked with the brake set
  EXPECT_EQ(f("sim/cockpit2/controls/speedbrake_ratio"), 1.0f);
  EXPECT_EQ(i("sim/cockpit2/fuel/fuel_tank_selector"), 3);
  EXPECT_EQ(host_.aircraft().currentView(), "sim/view/chase");
  // A negative speed-brake ratio is kept as written.
  host_.writeFloat("sim/cockpit2/controls/speedbrake_ratio", -0.5f);
  EXPECT_EQ(f("sim/cockpit2/controls/speedbrake_ratio"), -0.5f);
}

TEST_F(SimulatedAircraftTest, SyncCommandsTakeTheAircraftsValues) {
  AircraftDescription flying;
  flying.heading_mag = 271.6f;
  flying.altitude_ft = 4567;
  flying.vertical_speed_fpm = -649;
  flying.indicated_airspeed = 143.4f;
  host_.setAircraft(flying);
  for (const char* c : {"heading_sync", "altitude_sync", "vertical_speed_sync", "airspeed_sync"})
    press(std::string("sim/autopilot/") + c);
  // Each sync rounds to its dial: heading 271.6 to 272, altitude 4567 to 4570, vertical speed -649
  // to -600 and airspeed 143.4 to 143.
  EXPECT_EQ(f("sim/cockpit2/autopilot/heading_dial_deg_mag_pilot"), 272.0f);
  EXPECT_EQ(f("sim/cockpit2/autopilot/altitude_dial_ft"), 4570.0f);
  EXPECT_EQ(f("sim/cockpit2/autopilot/vvi_dial_fpm"), -600.0f);
  EXPECT_EQ(f("sim/cockpit2/autopilot/airspeed_dial_kts"), 143.0f);
}

TEST(AircraftDescription, ReadsKeyValueLinesAndNamesBadLines) {
  // Lines starting with # and text after # are skipped; every other line is a key and one value.
  std::istringstream good("# a single\nengines 1\nengine_types 2\nflap_detents 2  # two notches\nhas_apu 0\nvle 120.5\n");
  AircraftDescription d;
  std::string error;
  ASSERT_TRUE(readAircraftDescription(good, d, error)) << error;
  EXPECT_EQ(d.engine_count, 1);
  EXPECT_EQ(d.engine_types, std::vector<int>{2});
  EXPECT_EQ(d.flap_detents, 2);
  EXPECT_FALSE(d.has_apu);
  EXPECT_EQ(d.vle, 120.5f);
  // Rejected: an unknown key, nine engines, a word for a number, 2 for a yes/no key, a key without
  // a value and one with two values.
  for (const char* bad : {"wings 2\n", "engines 9\n", "engines two\n", "has_apu 2\n", "flap_degrees\n", "vle 1 2\n"}) {
    std::istringstream in(std::string("engines 1\n") + bad);
    AircraftDescription ignored;
    EXPECT_FALSE(readAircraftDescription(in, ignored, error)) << bad;
    EXPECT_EQ(error.rfind("line 2: ", 0), 0u) << error;
  }
}

TEST(AircraftDescription, FactsReachTheDatarefs) {
  AircraftDescription single;
  single.engine_count = 1;
  single.engine_types = {2};
  single.gear_types = {2, 2, 2, 2};
  single.flap_degrees = {0, 15, 30};
  single.on_ground = false;
  HostOptions options;
  options.aircraft = single;
  HeadlessHost host(options);
  EXPECT_EQ(host.readInt("sim/aircraft/engine/acf_num_engines"), 1);
  EXPECT_EQ(host.readInts("sim/aircraft/prop/acf_en_type")->at(0), 2);
  // Entries past the single engine read 0.
  EXPECT_EQ(host.readInts("sim/aircraft/prop/acf_en_type")->at(1), 0);
  EXPECT_EQ(host.readInts("sim/aircraft/parts/acf_gear_type")->at(3), 2);
  EXPECT_EQ(host.readFloats("sim/aircraft/controls/acf_flap_dn")->at(2), 30.0f);
  // With the aircraft airborne the normal gear force is 0.
  EXPECT_EQ(host.readFloat("sim/flightmodel/forces/fnrml_gear"), 0.0f);
  host.commandOnce("sim/engines/thrust_reverse_toggle");
  // With one engine only its bit is set.
  EXPECT_EQ(host.readInt("sim/cockpit/warnings/annunciators/reverse"), 1);
}

}  // namespace
}  // namespace aerolocution::host
