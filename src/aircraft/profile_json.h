// Permissive readers of profile JSON: an absent or mistyped member gives an empty or zero
// value, so a binding can always be made from whatever a profile holds.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// The member `key` of `value`, or nullptr when `value` is no object or the member is absent
// or null.
const nlohmann::json* profileMember(const nlohmann::json& value, std::string_view key);

// The text of a string, or empty for anything else (also for nullptr).
std::string profileString(const nlohmann::json* value);
// A number truncated toward zero and held to the 32-bit range, or 0 for anything else.
int profileInteger(const nlohmann::json* value);
// A number as a double, or 0 for anything else.
double profileNumber(const nlohmann::json* value);

// A string gives one entry; an array gives the string value of each item; anything else none.
std::vector<std::string> parseArrayOrString(const nlohmann::json& value);
