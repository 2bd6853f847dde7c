/*
 * Turns each command argument enumeration into its log word through enumerationWord.
 * enumerationWord uses the enum's int value as an index into the word list and returns the given
 * fallback for any value outside the list. Each list is in value order, so the word at position i
 * names value i; reordering an enum without its list changes what is printed. Most kinds fall back
 * to the word of value 0, so an out-of-range value logs like 0. The two-valued kinds and the
 * transponder mode fall back to other words.
 */
#include "commands/enumeration_texts.h"

#include "commands/enumeration_word.h"

// The two-valued kinds print their second word for every value but 0.
std::string to_string(on_off_t value) {
  // Example: value 0 gives "On", while value 5 is past the two words and gives the fallback "Off".
  return enumerationWord(value, std::array<std::string_view, 2>{"On", "Off"}, "Off");
}
std::string to_string(up_down_t value) {
  return enumerationWord(value, std::array<std::string_view, 2>{"Up", "Down"}, "Down");
}
std::string to_string(left_right_type value) {
  return enumerationWord(value, std::array<std::string_view, 2>{"Left", "Right"}, "Right");
}
std::string to_string(active_standby_t value) {
  return enumerationWord(value, std::array<std::string_view, 2>{"Active", "Standby"}, "Standby");
}

// Unlike the two-valued up_down_t, the fallback here is the first word: value 3 prints "Up".
std::string to_string(up_down_armed_t value) {
  return enumerationWord(value, std::array<std::string_view, 3>{"Up", "Down", "Armed"}, "Up");
}

// Six words for values 0 to 5. Value 6, which is DME in audio_t, prints "COM1" here.
std::string to_string(radio_t value) {
  constexpr std::array<std::string_view, 6> words{"COM1", "COM2", "NAV1", "NAV2", "ADF1", "ADF2"};
  return enumerationWord(value, words, "COM1");
}

// The first six words match radio_t's, as the two enums share those values.
std::string to_string(audio_t value) {
  constexpr std::array<std::string_view, 8> words{"COM1", "COM2", "NAV1", "NAV2",
                                                  "ADF1", "ADF2", "DME",  "Marker"};
  return enumerationWord(value, words, "COM1");
}

std::string to_string(active_standby_default_t value) {
  return enumerationWord(value, std::array<std::string_view, 3>{"Active", "Standby", "Default"},
                "Active");
}

std::string to_string(course_t value) {
  return enumerationWord(value, std::array<std::string_view, 3>{"NAV1", "NAV2", "HSI"}, "NAV1");
}

std::string to_string(on_off_start_t value) {
  return enumerationWord(value, std::array<std::string_view, 3>{"On", "Off", "Start"}, "On");
}

std::string to_string(on_off_standby_t value) {
  return enumerationWord(value, std::array<std::string_view, 3>{"On", "Off", "Standby"}, "On");
}

// Negative values print "On" as well.
std::string to_string(transponder_mode_type value) {
  // Values above 4 take the same fallback: value 5 prints "On", the word of value 2.
  return enumerationWord(value, std::array<std::string_view, 5>{"Off", "Standby", "On", "Alt", "Test"},
                "On");
}

std::string to_string(magneto_pair_state value) {
  return enumerationWord(value, std::array<std::string_view, 4>{"Off", "Right", "Left", "Both"}, "Off");
}

std::string to_string(simple_switch_t const& value) {
  // Heats, lights and signs read as lower-case words, the rest as one capitalised word.
  constexpr std::array<std::string_view, 20> words{
      "pitot heat",   "prop heat",      "CarbHeat",     "YawDamper",     "PropSync",
      "taxi lights",  "landing lights", "nav lights",   "strobe lights", "beacon lights",
      "smoking sign", "seat belt sign", "BatteryAll",   "Battery1",      "Battery2",
      "Avionics",     "GeneratorAll",   "FuelPumpAll",  "MasterSwitch",  "Pause"};
  // Value 20 or a negative value prints "pitot heat", the same word as value 0.
  return enumerationWord(value, words, "pitot heat");
}

std::string to_string(ap_mode_t const& value) {
  // The words are the enumerator names as written, so value 5 prints "PITCH_HOLD" with its
  // underscore.
  constexpr std::array<std::string_view, 10> words{"AHLD",     "APCH",     "FLCH", "HSEL",
                                                   "LNAV",     "PITCH_HOLD", "SPD_HOLD",
                                                   "SPD_INTV", "VNAV",     "VSHLD"};
  return enumerationWord(value, words, "AHLD");
}

std::string to_string(sync_type const& value) {
  constexpr std::array<std::string_view, 5> words{"HEADING", "PITCH", "VSPEED", "ALTITUDE",
                                                  "SPEED"};
  return enumerationWord(value, words, "HEADING");
}

std::string to_string(view_type const& value) {
  constexpr std::array<std::string_view, 20> words{
      "Chase",  "Circle",  "Default", "Hud",     "Free",     "Ridealong",  "Runway",
      "StillSpot", "LinearSpot", "Tower", "Up",   "Down",     "Forward",    "Back",
      "Left135", "Left90", "Left45",  "Right45", "Right90",  "Right135"};
  // There are 20 words for values 0 to 19; value 20 prints "Chase".
  return enumerationWord(value, words, "Chase");
}

std::string to_string(fuel_source_type const& value) {
  return enumerationWord(value, std::array<std::string_view, 5>{"Off", "Left", "Center", "Right", "All"},
                "Off");
}

std::string to_string(engine_type const& value) {
  constexpr std::array<std::string_view, 5> words{"RecipCarbureted", "RecipInjected", "Turbine",
                                                  "Electric", "Unknown"};
  // "Unknown" is value 4 itself, while out-of-range values print "RecipCarbureted".
  return enumerationWord(value, words, "RecipCarbureted");
}
