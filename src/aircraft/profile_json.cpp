/*
 * Every reader takes the pointer that profileMember returns, so an absent member (nullptr) goes
 * straight to an empty or zero result.
 */
#include "aircraft/profile_json.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <limits>

const nlohmann::json* profileMember(const nlohmann::json& value, std::string_view key) {
  if (!value.is_object()) return nullptr;
  auto it = value.find(key);
  if (it == value.end() || it->is_null()) return nullptr;
  return &*it;
}

std::string profileString(const nlohmann::json* value) {
  if (value == nullptr || !value->is_string()) return {};
  return value->get<std::string>();
}

int profileInteger(const nlohmann::json* value) {
  constexpr auto lowest = std::numeric_limits<std::int32_t>::min();
  constexpr auto highest = std::numeric_limits<std::int32_t>::max();
  if (value == nullptr) return 0;
  // Unsigned numbers are tested first because is_number_integer is also true for them; 3000000000,
  // for example, becomes 2147483647.
  if (value->is_number_unsigned()) {
    auto number = value->get<std::uint64_t>();
    return number > static_cast<std::uint64_t>(highest) ? highest : static_cast<int>(number);
  }
  if (value->is_number_integer()) {
    auto number = value->get<std::int64_t>();
    if (number < lowest) return lowest;
    if (number > highest) return highest;
    return static_cast<int>(number);
  }
  if (value->is_number_float()) {
    // Converting a double outside the int range is undefined, so hold it to the range first.
    double number = std::trunc(value->get<double>());
    // NaN fails every comparison below and would reach the cast, so it is caught here; infinities
    // are caught by the bounds.
    if (std::isnan(number)) return 0;
    if (number <= lowest) return lowest;
    if (number >= highest) return highest;
    return static_cast<int>(number);
  }
  return 0;
}

double profileNumber(const nlohmann::json* value) {
  if (value == nullptr || !value->is_number()) return 0.0;
  return value->get<double>();
}

std::vector<std::string> parseArrayOrString(const nlohmann::json& value) {
  if (value.is_string()) return {value.get<std::string>()};
  std::vector<std::string> result;
  if (value.is_array()) {
    result.reserve(value.size());
    // Items that are not strings give empty entries, so each entry keeps its item's position.
    for (const auto& item : value) result.push_back(profileString(&item));
  }
  return result;
}
