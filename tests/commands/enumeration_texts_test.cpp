// Log words of the argument enumerations, including the fallback for values that no
// grammar produces.
#include "commands/enumeration_texts.h"

#include <gtest/gtest.h>

namespace {

// Casts any integer to the enumeration, including values that name no enumerator, so the tests can
// reach each fallback word.
template <typename Enum>
Enum as(int value) {
  return static_cast<Enum>(value);
}

// For these enumerations, 0 gives the first word and every other value gives the second, so 7, -1,
// 9 and -3 all take the second word.
TEST(EnumerationTexts, TwoValuedKindsTellZeroFromAnythingElse) {
  EXPECT_EQ(to_string(as<on_off_t>(0)), "On");
  EXPECT_EQ(to_string(as<on_off_t>(1)), "Off");
  EXPECT_EQ(to_string(as<on_off_t>(7)), "Off");
  EXPECT_EQ(to_string(as<up_down_t>(0)), "Up");
  EXPECT_EQ(to_string(as<up_down_t>(1)), "Down");
  EXPECT_EQ(to_string(as<up_down_t>(-1)), "Down");
  EXPECT_EQ(to_string(left_right_type::Left), "Left");
  EXPECT_EQ(to_string(as<left_right_type>(9)), "Right");
  EXPECT_EQ(to_string(active_standby_t::Active), "Active");
  EXPECT_EQ(to_string(as<active_standby_t>(-3)), "Standby");
}

// Out-of-range values fall back to a fixed word per enumeration, which is not always the first one
// listed: 3 gives Up, Active, On and NAV1, and -1 gives On.
TEST(EnumerationTexts, SmallKindsAndTheirFallbacks) {
  EXPECT_EQ(to_string(up_down_armed_t::Armed), "Armed");
  EXPECT_EQ(to_string(as<up_down_armed_t>(3)), "Up");
  EXPECT_EQ(to_string(active_standby_default_t::Default), "Default");
  EXPECT_EQ(to_string(as<active_standby_default_t>(3)), "Active");
  EXPECT_EQ(to_string(on_off_start_t::Start), "Start");
  EXPECT_EQ(to_string(as<on_off_start_t>(-1)), "On");
  EXPECT_EQ(to_string(on_off_standby_t::Standby), "Standby");
  EXPECT_EQ(to_string(as<on_off_standby_t>(3)), "On");
  EXPECT_EQ(to_string(course_t::HSI), "HSI");
  EXPECT_EQ(to_string(as<course_t>(3)), "NAV1");
}

TEST(EnumerationTexts, RadiosAndAudioChannels) {
  EXPECT_EQ(to_string(radio_t::NAV2), "NAV2");
  EXPECT_EQ(to_string(radio_t::ADF2), "ADF2");
  // Value 6 is past the last radio and falls back to COM1. For audio, 8 falls back to COM1, while
  // 6 and 7 are still named.
  EXPECT_EQ(to_string(as<radio_t>(6)), "COM1");
  EXPECT_EQ(to_string(as<audio_t>(1)), "COM2");
  EXPECT_EQ(to_string(as<audio_t>(6)), "DME");
  EXPECT_EQ(to_string(as<audio_t>(7)), "Marker");
  EXPECT_EQ(to_string(as<audio_t>(8)), "COM1");
}

TEST(EnumerationTexts, TransponderMagnetosFuelSyncEngine) {
  // 5 and -1 both give On, so the transponder fallback differs from its value 0, Off. Magneto
  // value 4 and fuel value 5 fall back to Off.
  EXPECT_EQ(to_string(as<transponder_mode_type>(0)), "Off");
  EXPECT_EQ(to_string(as<transponder_mode_type>(3)), "Alt");
  EXPECT_EQ(to_string(as<transponder_mode_type>(4)), "Test");
  EXPECT_EQ(to_string(as<transponder_mode_type>(5)), "On");
  EXPECT_EQ(to_string(as<transponder_mode_type>(-1)), "On");
  EXPECT_EQ(to_string(as<magneto_pair_state>(1)), "Right");
  EXPECT_EQ(to_string(as<magneto_pair_state>(2)), "Left");
  EXPECT_EQ(to_string(as<magneto_pair_state>(3)), "Both");
  EXPECT_EQ(to_string(as<magneto_pair_state>(4)), "Off");
  EXPECT_EQ(to_string(fuel_source_type::Center), "Center");
  EXPECT_EQ(to_string(as<fuel_source_type>(5)), "Off");
  EXPECT_EQ(to_string(sync_type::VSPEED), "VSPEED");
  EXPECT_EQ(to_string(as<sync_type>(5)), "HEADING");
  EXPECT_EQ(to_string(engine_type::Electric), "Electric");
  EXPECT_EQ(to_string(as<engine_type>(-2)), "RecipCarbureted");
}

TEST(EnumerationTexts, AutopilotModes) {
  const char* expected[] = {"AHLD",     "APCH",     "FLCH", "HSEL",  "LNAV",
                            "PITCH_HOLD", "SPD_HOLD", "SPD_INTV", "VNAV", "VSHLD"};
  // Values 0 to 9 run in alphabetical order of the mode names; 10 wraps to the first, AHLD.
  for (int value = 0; value < 10; ++value) {
    EXPECT_EQ(to_string(as<ap_mode_t>(value)), expected[value]) << value;
  }
  EXPECT_EQ(to_string(as<ap_mode_t>(10)), "AHLD");
}

// Here value 20 gives "pitot heat", whereas SimpleSwitchCommand executes value 20 as the taxi
// lights.
TEST(EnumerationTexts, SwitchesMixLowerCaseWordsAndCapitalisedNames) {
  const char* expected[] = {"pitot heat",   "prop heat",      "CarbHeat",     "YawDamper",
                            "PropSync",     "taxi lights",    "landing lights", "nav lights",
                            "strobe lights", "beacon lights", "smoking sign", "seat belt sign",
                            "BatteryAll",   "Battery1",       "Battery2",     "Avionics",
                            "GeneratorAll", "FuelPumpAll",    "MasterSwitch", "Pause"};
  for (int value = 0; value < 20; ++value) {
    EXPECT_EQ(to_string(as<simple_switch_t>(value)), expected[value]) << value;
  }
  EXPECT_EQ(to_string(as<simple_switch_t>(20)), "pitot heat");
}

TEST(EnumerationTexts, Views) {
  const char* expected[] = {"Chase",   "Circle", "Default",   "Hud",        "Free",
                            "Ridealong", "Runway", "StillSpot", "LinearSpot", "Tower",
                            "Up",      "Down",   "Forward",   "Back",       "Left135",
                            "Left90",  "Left45", "Right45",   "Right90",    "Right135"};
  for (int value = 0; value < 20; ++value) {
    // Value 20 is past the last view and gives Chase, the word for 0.
    EXPECT_EQ(to_string(as<view_type>(value)), expected[value]) << value;
  }
  EXPECT_EQ(to_string(as<view_type>(20)), "Chase");
}

}  // namespace
