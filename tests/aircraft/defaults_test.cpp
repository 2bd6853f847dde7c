// The built-in default bindings and the one that depends on the simulator's version.
#include <algorithm>
#include <cctype>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "keyed_defaults.h"
#include "test_host.h"

using testing::ElementsAre;
using testing::IsEmpty;
using Adjustment = ScalarControlProfile::Adjustment;

namespace {

// A simulator name: under "sim/", no blanks; an assignment ends in "=" and a number.
bool isSimulatorName(const std::string& name) {
  // Accepts any string that starts with "sim/" and has no character for which std::isspace is
  // true. Each char is passed as unsigned char, so bytes above 127 are valid input to isspace.
  return name.starts_with("sim/") &&
         std::none_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); });
}

// The 74 is the sum of all three keyed tables in keyed_defaults.h, so adding or removing an entry
// there means changing this number too.
TEST(BuiltInDefaults, ThereAre74KeyedDefaultsAndEveryNameIsTheSimulators) {
  EXPECT_EQ(kOnOffDefaults.size() + kScalarDefaults.size() + kActionDefaults.size(), 74u);

  // ap_vorloc_default has no key in kOnOffDefaults, so it is put in by hand. Every keyed on/off
  // fallback is then appended to it.
  std::vector<const OnOffProfile*> onOff{&AP::ap_vorloc_default};
  for (const auto& entry : kOnOffDefaults) onOff.push_back(entry.fallback);
  for (const auto* binding : onOff) {
    // Speed intervention's default is an empty OnOffProfile (see HoldTheSpecialCases), so it would
    // fail both the name check and the non-empty off list.
    if (binding == &AP::ap_speed_intervention_default) continue;
    EXPECT_TRUE(isSimulatorName(binding->status)) << binding->status;
    // Every other binding must be switchable off. Its on list may be empty, as pitch hold's is.
    EXPECT_FALSE(binding->off.empty()) << binding->status;
    for (const auto& action : binding->on) EXPECT_TRUE(isSimulatorName(action)) << action;
    for (const auto& action : binding->off) EXPECT_TRUE(isSimulatorName(action)) << action;
  }

  // Throttle and mixture have no key in kScalarDefaults, so they head the list by hand.
  std::vector<const ScalarControlProfile*> scalars{&AP::throttle_default, &AP::mixture_default};
  for (const auto& entry : kScalarDefaults) scalars.push_back(entry.fallback);
  for (const auto* knob : scalars) {
    SCOPED_TRACE(knob->value);
    EXPECT_TRUE(isSimulatorName(knob->value));
    EXPECT_GT(knob->value_step, 0);
    // ASSERT returns from the whole test, so a knob with no adjustments also skips the knobs after
    // it and the action checks below.
    ASSERT_FALSE(knob->adjustments.empty());
    for (std::size_t i = 0; i < knob->adjustments.size(); ++i) {
      const auto& adjustment = knob->adjustments[i];
      EXPECT_TRUE(isSimulatorName(adjustment.up) && isSimulatorName(adjustment.down));
      EXPECT_GT(adjustment.step, 0);
      // Steps must strictly fall from one adjustment to the next, e.g. the ADF2 steps 100000,
      // 10000, 1000. Two equal steps would fail here.
      if (i > 0) {
        EXPECT_LT(adjustment.step, knob->adjustments[i - 1].step);  // coarse first
      }
    }
  }

  for (const auto& entry : kActionDefaults) {
    // The ASSERT guards the [0] index on the next line: each action default must hold exactly one
    // command.
    ASSERT_EQ(entry.fallback->commands.size(), 1u) << entry.key;
    EXPECT_TRUE(isSimulatorName(entry.fallback->commands[0]));
  }
}

TEST(BuiltInDefaults, HoldTheSpecialCases) {
  // Pitch hold switches off by writing the status, and cannot be switched on.
  EXPECT_THAT(AP::ap_pitch_hold_default.on, IsEmpty());
  EXPECT_THAT(AP::ap_pitch_hold_default.off, ElementsAre("sim/cockpit2/autopilot/pitch_status=0"));
  // No speed-intervention mode unless a profile brings one.
  EXPECT_EQ(AP::ap_speed_intervention_default, OnOffProfile());

  // These pairs share one default, so changing one member of a pair without the other fails this
  // test.
  EXPECT_EQ(AP::ap_speed_hold_default, AP::ap_level_change_default);
  EXPECT_EQ(AP::ap_hnav_default, AP::ap_vorloc_default);
  EXPECT_EQ(AP::brake_default.status, AP::parking_brake_default.status);
  EXPECT_EQ(AP::generator_switch_default.status, AP::master_switch_default.status);
  // The command list that switches the autopilot off is the one that switches the flight director
  // on.
  EXPECT_EQ(AP::autopilot_default.off, AP::flight_director_default.on);
  EXPECT_EQ(AP::battery_switch_default.status, "sim/cockpit/electrical/battery_on");
  EXPECT_EQ(AP::battery2_switch_default.status, "sim/cockpit2/electrical/battery_on[1]");
  EXPECT_THAT(AP::master_switch_default.on,
              ElementsAre("sim/electrical/battery_1_on", "sim/electrical/battery_2_on",
                          "sim/electrical/generators_toggle"));
  // The marker audio default uses the same single command both to switch on and to switch off.
  EXPECT_EQ(AP::audio_marker_default,
            OnOffProfile("sim/cockpit2/radios/actuators/audio_marker_enabled",
                         {"sim/audio_panel/monitor_audio_mkr"},
                         {"sim/audio_panel/monitor_audio_mkr"}));
}

// Steps are compared as plain numbers in each control's own units. For example, the COM2 standby
// knob moves 1000000 per coarse press and 5000 per fine press.
TEST(BuiltInDefaults, KnobStepsAreInTheControlsUnits) {
  EXPECT_EQ(AP::ap_altitude_default.adjustments[0].step, 10);
  EXPECT_EQ(AP::ap_airspeed_mach_default.value_step, 100);
  EXPECT_EQ(AP::altimeter_default.value_step, 100);
  EXPECT_EQ(AP::radio_com2_standby_default,
            ScalarControlProfile("sim/cockpit2/radios/actuators/com2_standby_frequency_hz_833",
                                 1000,
                                 {Adjustment("sim/radios/stby_com2_coarse_up_833",
                                             "sim/radios/stby_com2_coarse_down_833", 1000000),
                                  Adjustment("sim/radios/stby_com2_fine_up_833",
                                             "sim/radios/stby_com2_fine_down_833", 5000)}));
  EXPECT_EQ(AP::radio_nav1_active_default,
            ScalarControlProfile("sim/cockpit2/radios/actuators/nav1_frequency_hz", 10000,
                                 {Adjustment("sim/radios/actv_nav1_coarse_up",
                                             "sim/radios/actv_nav1_coarse_down", 1000000),
                                  Adjustment("sim/radios/actv_nav1_fine_up",
                                             "sim/radios/actv_nav1_fine_down", 25000)}));
  EXPECT_EQ(AP::radio_adf2_active_default,
            ScalarControlProfile("sim/cockpit2/radios/actuators/adf2_frequency_hz", 1000,
                                 {Adjustment("sim/radios/actv_adf2_hundreds_thous_up",
                                             "sim/radios/actv_adf2_hundreds_thous_down", 100000),
                                  Adjustment("sim/radios/actv_adf2_tens_up",
                                             "sim/radios/actv_adf2_tens_down", 10000),
                                  Adjustment("sim/radios/actv_adf2_ones_up",
                                             "sim/radios/actv_adf2_ones_down", 1000)}));
  EXPECT_EQ(AP::throttle_default.value, "sim/cockpit2/engine/actuators/throttle_ratio_all");
  EXPECT_EQ(AP::mixture_default.adjustments[0].up, "sim/engines/mixture_up");
}

// The static default was built once at program load. It reflects the version reported then, not
// any later setTestHostVersion call.
TEST(BuiltInDefaults, KnotsStepAskedOfTheHostWhileLoading) {
  // The test host reported 10500 while the program was loaded.
  EXPECT_EQ(AP::ap_airspeed_knots_default,
            ScalarControlProfile("sim/cockpit2/autopilot/airspeed_dial_kts", 1,
                                 {Adjustment("sim/autopilot/airspeed_up",
                                             "sim/autopilot/airspeed_down", 10)}));
}

TEST(BuiltInDefaults, KnotsStepIsTenOnlyOnVersion10) {
  // The cases bracket the range: 9999 and 11000 fall just outside it, 10000 and 10999 are its
  // ends, and zero or negative versions give step 1.
  const std::pair<int, int> cases[] = {{9999, 1},  {10000, 10}, {10999, 10}, {11000, 1},
                                       {12100, 1}, {0, 1},      {-5, 1}};
  for (const auto& [version, step] : cases) {
    setTestHostVersion(version);
    auto knots = makeApAirspeedKnotsDefault();
    // Only the single adjustment's step depends on the version. value_step is 1 in every case.
    EXPECT_EQ(knots.value_step, 1) << version;
    ASSERT_EQ(knots.adjustments.size(), 1u);
    EXPECT_EQ(knots.adjustments[0].step, step) << version;
  }
  // Restores the load-time version so tests that run after this one see the host as it was at
  // start.
  setTestHostVersion(10500);
}

TEST(BuiltInDefaults, MajorVersionTruncates) {
  // Each case fits integer division by 1000: 11500 gives 11, 10999 gives 10 and 999 gives 0.
  const std::pair<int, int> cases[] = {{11500, 11}, {12000, 12}, {10999, 10}, {999, 0}};
  for (const auto& [version, major] : cases) {
    setTestHostVersion(version);
    // The version is read afresh on each call here, unlike the knots default, which was fixed at
    // load.
    EXPECT_EQ(getXPMajorVersion(), major) << version;
  }
  setTestHostVersion(10500);
}

}  // namespace
