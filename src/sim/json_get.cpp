/*
 * Each specialisation looks its member up through `member`, which turns a missing key or a
 * non-object into one shared null. A single type check on the result is then the only test each
 * needs. Any mismatch gives nothing, and json_get falls back to its default.
 */
#include "sim/json_get.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {
// The member named by key; null for a missing key or a value that is not an object.
nlohmann::json const& member(nlohmann::json const& object, std::string const& key) {
  // A function-local static, so the reference returned stays valid after the call. It is built
  // once and never changed.
  static nlohmann::json const null_value;
  if (!object.is_object()) return null_value;
  auto const found = object.find(key);
  return found == object.end() ? null_value : *found;
}
}  // namespace

template <>
std::optional<bool> json_value<bool>(nlohmann::json const& object, std::string const& key) {
  auto const& value = member(object, key);
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    // get_ref reads the stored string in place without a copy. Only these two exact lowercase
    // spellings count, so "True" or "1" give nothing.
    auto const& text = value.get_ref<std::string const&>();
    if (text == "true") return true;
    if (text == "false") return false;
  }
  return std::nullopt;
}

template <>
std::optional<std::string> json_value<std::string>(nlohmann::json const& object, std::string const& key) {
  auto const& value = member(object, key);
  if (!value.is_string()) return std::nullopt;
  return value.get<std::string>();
}

template <>
std::optional<float> json_value<float>(nlohmann::json const& object, std::string const& key) {
  auto const& value = member(object, key);
  if (!value.is_number()) return std::nullopt;
  // Every JSON number, integer or not, is read as a double first, so an integer above 2^53 loses
  // its lowest bits here.
  double const number = value.get<double>();
  // Beyond float's range the conversion itself is undefined: say infinity instead.
  if (number > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (number < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(number);
}

template <>
std::optional<int> json_value<int>(nlohmann::json const& object, std::string const& key) {
  auto const& value = member(object, key);
  if (!value.is_number()) return std::nullopt;
  // lrint rounds in the current rounding mode, by default to nearest with halves to even: 2.5
  // gives 2 and 3.5 gives 4.
  return static_cast<int>(std::lrint(value.get<double>()));
}

template <>
std::optional<unsigned int> json_value<unsigned int>(nlohmann::json const& object, std::string const& key) {
  auto const& value = member(object, key);
  if (!value.is_number()) return std::nullopt;
  // Rounded the same way through a long long before the cast, so 7.5 gives 8.
  return static_cast<unsigned int>(std::llrint(value.get<double>()));
}
