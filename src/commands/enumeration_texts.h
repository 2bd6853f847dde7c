// Log and debug words of the command argument enumerations, used in command texts.
// Every int value has a word: values outside an enumeration print a fixed fallback.
#pragma once
#include <string>

#include "commands/enumerations.h"

std::string to_string(on_off_t value);
std::string to_string(up_down_t value);
std::string to_string(up_down_armed_t value);
std::string to_string(left_right_type value);
std::string to_string(radio_t value);
std::string to_string(audio_t value);
std::string to_string(active_standby_t value);
std::string to_string(active_standby_default_t value);
std::string to_string(course_t value);
std::string to_string(on_off_start_t value);
std::string to_string(on_off_standby_t value);
std::string to_string(transponder_mode_type value);
std::string to_string(magneto_pair_state value);

std::string to_string(simple_switch_t const& value);
std::string to_string(ap_mode_t const& value);
std::string to_string(sync_type const& value);
std::string to_string(view_type const& value);
std::string to_string(fuel_source_type const& value);
std::string to_string(engine_type const& value);
