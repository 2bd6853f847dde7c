// The small enumerations that carry a spoken choice from the grammars through the
// commands to the aircraft controls. Values are numbered from 0 without gaps and
// travel as 32-bit ints.
#pragma once
#include <cstdint>

enum class on_off_t : std::int32_t { On = 0, Off = 1 };
enum class up_down_t : std::int32_t { Up = 0, Down = 1 };
enum class left_right_type : std::int32_t { Left = 0, Right = 1 };
enum class active_standby_t : std::int32_t { Active = 0, Standby = 1 };

enum class up_down_armed_t : std::int32_t { Up = 0, Down = 1, Armed = 2 };
enum class active_standby_default_t : std::int32_t { Active = 0, Standby = 1, Default = 2 };
enum class on_off_start_t : std::int32_t { On = 0, Off = 1, Start = 2 };
enum class on_off_standby_t : std::int32_t { On = 0, Off = 1, Standby = 2 };
enum class course_t : std::int32_t { NAV1 = 0, NAV2 = 1, HSI = 2 };
enum class radio_t : std::int32_t { COM1 = 0, COM2 = 1, NAV1 = 2, NAV2 = 3, ADF1 = 4, ADF2 = 5 };
// Shares its first six values with radio_t.
enum class audio_t : std::int32_t {
  COM1 = 0, COM2 = 1, NAV1 = 2, NAV2 = 3, ADF1 = 4, ADF2 = 5, DME = 6, Marker = 7
};
// Alt is altitude reporting.
enum class transponder_mode_type : std::int32_t { Off = 0, Standby = 1, On = 2, Alt = 3, Test = 4 };
// Which magnetos are on; Right comes before Left.
enum class magneto_pair_state : std::int32_t { Off = 0, Right = 1, Left = 2, Both = 3 };
enum class fuel_source_type : std::int32_t { Off = 0, Left = 1, Center = 2, Right = 3, All = 4 };
// Autopilot target to synchronise with the aircraft's current value.
enum class sync_type : std::int32_t { HEADING = 0, PITCH = 1, VSPEED = 2, ALTITUDE = 3, SPEED = 4 };
// 0 and 1 are piston engines.
enum class engine_type : std::int32_t {
  RecipCarbureted = 0, RecipInjected = 1, Turbine = 2, Electric = 3, Unknown = 4
};

enum class ap_mode_t : std::int32_t {
  AHLD = 0,        // altitude hold
  APCH = 1,        // approach
  FLCH = 2,        // flight level change
  HSEL = 3,        // heading select
  LNAV = 4,
  PITCH_HOLD = 5,
  SPD_HOLD = 6,
  SPD_INTV = 7,    // speed intervention
  VNAV = 8,
  VSHLD = 9,       // vertical speed hold
};

enum class simple_switch_t : std::int32_t {
  PitotHeat = 0,
  PropHeat = 1,
  CarbHeat = 2,
  YawDamper = 3,
  PropSync = 4,
  TaxiLights = 5,
  LandingLights = 6,
  NavLights = 7,
  StrobeLights = 8,
  BeaconLights = 9,
  SmokingSign = 10,
  SeatBeltSign = 11,
  BatteryAll = 12,
  Battery1 = 13,
  Battery2 = 14,
  Avionics = 15,
  GeneratorAll = 16,
  FuelPumpAll = 17,
  MasterSwitch = 18,
  Pause = 19,
};

enum class view_type : std::int32_t {
  Chase = 0, Circle = 1, Default = 2, Hud = 3, Free = 4, Ridealong = 5, Runway = 6,
  StillSpot = 7, LinearSpot = 8, Tower = 9, Up = 10, Down = 11, Forward = 12, Back = 13,
  Left135 = 14, Left90 = 15, Left45 = 16, Right45 = 17, Right90 = 18, Right135 = 19,
};

// Units without names of their own: only the numbers matter.
enum class speed_type_t : std::int32_t { Knots = 0, N1Percent = 1, Mach = 2 };  // Mach in hundredths
enum class pressure_unit_t : std::int32_t { Hectopascal = 0, InchesHgHundredths = 1 };
// How an aircraft prefers its flap answers worded.
enum class flaps_readback_type : std::int32_t {
  Relative = 0, Degrees = 1, Notch = 2, Fraction = 3, Percentage = 4
};
