// The simulator commands whose use by a cockpit's manipulators reveals an avionics unit or a
// control. In the radio lists "%" stands for the frequency ("actv" or "stby") and "#" for the
// radio's number; the simulator spells its flip commands "standy".
#pragma once
#include <array>
#include <string_view>

namespace avionics_commands {

using namespace std::string_view_literals;

// The three G1000 units and the two GNS 430 units are each recognised by one menu command.
inline constexpr std::array g1000_n1_commands{"sim/GPS/g1000n1_menu"sv};
inline constexpr std::array g1000_n2_commands{"sim/GPS/g1000n2_menu"sv};
inline constexpr std::array g1000_n3_commands{"sim/GPS/g1000n3_menu"sv};
inline constexpr std::array g430_n1_commands{"sim/GPS/g430n1_menu"sv};
inline constexpr std::array g430_n2_commands{"sim/GPS/g430n2_menu"sv};
// The first FMS is recognised by its clear key, and the second by the same key under FMS2.
inline constexpr std::array fms1_commands{"sim/FMS/key_clear"sv};
inline constexpr std::array fms2_commands{"sim/FMS2/key_clear"sv};

// All five APU entries count, so a cockpit that only wires the APU generator commands still
// reveals the APU.
inline constexpr std::array apu_commands{
    "sim/electrical/APU_start"sv,        "sim/electrical/APU_on"sv,
    "sim/electrical/APU_off"sv,          "sim/electrical/APU_generator_on"sv,
    "sim/electrical/APU_generator_off"sv,
};

// Five commands, covering stepwise, full and toggle control of the speed brakes.
inline constexpr std::array speed_brakes_commands{
    "sim/flight_controls/speed_brakes_down_one"sv, "sim/flight_controls/speed_brakes_up_one"sv,
    "sim/flight_controls/speed_brakes_down_all"sv, "sim/flight_controls/speed_brakes_up_all"sv,
    "sim/flight_controls/speed_brakes_toggle"sv,
};

// The global toggle and hold commands plus per-engine variants for engines 1 to 8, 18 entries in
// all.
inline constexpr std::array thrust_reverser_commands{
    "sim/engines/thrust_reverse_toggle"sv,   "sim/engines/thrust_reverse_hold"sv,
    "sim/engines/thrust_reverse_toggle_1"sv, "sim/engines/thrust_reverse_toggle_2"sv,
    "sim/engines/thrust_reverse_toggle_3"sv, "sim/engines/thrust_reverse_toggle_4"sv,
    "sim/engines/thrust_reverse_toggle_5"sv, "sim/engines/thrust_reverse_toggle_6"sv,
    "sim/engines/thrust_reverse_toggle_7"sv, "sim/engines/thrust_reverse_toggle_8"sv,
    "sim/engines/thrust_reverse_hold_1"sv,   "sim/engines/thrust_reverse_hold_2"sv,
    "sim/engines/thrust_reverse_hold_3"sv,   "sim/engines/thrust_reverse_hold_4"sv,
    "sim/engines/thrust_reverse_hold_5"sv,   "sim/engines/thrust_reverse_hold_6"sv,
    "sim/engines/thrust_reverse_hold_7"sv,   "sim/engines/thrust_reverse_hold_8"sv,
};

// Digits 0 to 7 only, since transponder codes use octal digits.
inline constexpr std::array default_transponder_digit_commands{
    "sim/transponder/transponder_digit_0"sv, "sim/transponder/transponder_digit_1"sv,
    "sim/transponder/transponder_digit_2"sv, "sim/transponder/transponder_digit_3"sv,
    "sim/transponder/transponder_digit_4"sv, "sim/transponder/transponder_digit_5"sv,
    "sim/transponder/transponder_digit_6"sv, "sim/transponder/transponder_digit_7"sv,
};

// Two knobs, each setting a pair of digits (12 and 34).
inline constexpr std::array default_transponder_2knob_commands{
    "sim/transponder/transponder_12_down"sv, "sim/transponder/transponder_12_up"sv,
    "sim/transponder/transponder_34_down"sv, "sim/transponder/transponder_34_up"sv,
};

// One knob per digit, from thousands down to ones.
inline constexpr std::array default_transponder_4knob_commands{
    "sim/transponder/transponder_thousands_down"sv, "sim/transponder/transponder_thousands_up"sv,
    "sim/transponder/transponder_hundreds_down"sv,  "sim/transponder/transponder_hundreds_up"sv,
    "sim/transponder/transponder_tens_down"sv,      "sim/transponder/transponder_tens_up"sv,
    "sim/transponder/transponder_ones_down"sv,      "sim/transponder/transponder_ones_up"sv,
};

// These patterns still hold "%" and "#"; needleSubstitute with "actv" and "1" turns the first into
// "sim/radios/actv_com1_coarse_down_833".
inline constexpr std::array default_com_commands_833{
    "sim/radios/%_com#_coarse_down_833"sv, "sim/radios/%_com#_coarse_up_833"sv,
    "sim/radios/%_com#_fine_down_833"sv,   "sim/radios/%_com#_fine_up_833"sv,
};

// The same four knobs as the 8.33 kHz list, spelled without the suffix.
inline constexpr std::array default_com_commands_non833{
    "sim/radios/%_com#_coarse_down"sv, "sim/radios/%_com#_coarse_up"sv,
    "sim/radios/%_com#_fine_down"sv,   "sim/radios/%_com#_fine_up"sv,
};

// This pattern has "#" but no "%", so substitution leaves it with only the radio number filled in.
inline constexpr std::array default_com_transfer_commands{"sim/radios/com#_standy_flip"sv};

// The NAV knob patterns carry no suffix.
inline constexpr std::array default_nav_commands{
    "sim/radios/%_nav#_coarse_down"sv, "sim/radios/%_nav#_coarse_up"sv,
    "sim/radios/%_nav#_fine_down"sv,   "sim/radios/%_nav#_fine_up"sv,
};

inline constexpr std::array default_nav_transfer_commands{"sim/radios/nav#_standy_flip"sv};

// Sixteen patterns that cover both the three-knob and the four-digit ADF knob layouts.
inline constexpr std::array default_adf_commands{
    "sim/radios/%_adf#_hundreds_down"sv,       "sim/radios/%_adf#_hundreds_up"sv,
    "sim/radios/%_adf#_tens_down"sv,           "sim/radios/%_adf#_tens_up"sv,
    "sim/radios/%_adf#_ones_down"sv,           "sim/radios/%_adf#_ones_up"sv,
    "sim/radios/%_adf#_ones_tens_down"sv,      "sim/radios/%_adf#_ones_tens_up"sv,
    "sim/radios/%_adf#_hundreds_thous_down"sv, "sim/radios/%_adf#_hundreds_thous_up"sv,
    "sim/radios/%_adf#_4dig_hundreds_down"sv,  "sim/radios/%_adf#_4dig_hundreds_up"sv,
    "sim/radios/%_adf#_4dig_tens_down"sv,      "sim/radios/%_adf#_4dig_tens_up"sv,
    "sim/radios/%_adf#_4dig_ones_down"sv,      "sim/radios/%_adf#_4dig_ones_up"sv,
};

// Like the COM and NAV flips, this pattern carries only "#".
inline constexpr std::array default_adf_transfer_commands{"sim/radios/adf#_standy_flip"sv};

}  // namespace avionics_commands
