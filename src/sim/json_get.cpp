#include "sim/json_get.h"

#include <cfloat>
#include <cmath>
#include <limits>

namespace {
// The member named by key; null for a missing key or a value that is not an object.
nlohmann::json const& member(nlohmann::json const& object, std::string const& key) {
  static nlohmann::json const null_value;
  if (!object.is_object()) return null_value;
  auto const found = object.find(key);
  return found == object.end() ? null_value : *found;
}
}  // namespace

template <>
bool json_get<bool>(nlohmann::json const& object, std::string const& key, bool default_value) {
  auto const& value = member(object, key);
  if (value.is_boolean()) return value.get<bool>();
  if (value.is_string()) {
    auto const& text = value.get_ref<std::string const&>();
    if (text == "true") return true;
    if (text == "false") return false;
  }
  return default_value;
}

template <>
std::string json_get<std::string>(nlohmann::json const& object, std::string const& key,
                                  std::string default_value) {
  auto const& value = member(object, key);
  return value.is_string() ? value.get<std::string>() : default_value;
}

template <>
float json_get<float>(nlohmann::json const& object, std::string const& key, float default_value) {
  auto const& value = member(object, key);
  if (!value.is_number()) return default_value;
  double const number = value.get<double>();
  // Beyond float's range the conversion itself is undefined: say infinity instead.
  if (number > FLT_MAX) return std::numeric_limits<float>::infinity();
  if (number < -FLT_MAX) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(number);
}

template <>
int json_get<int>(nlohmann::json const& object, std::string const& key, int default_value) {
  auto const& value = member(object, key);
  if (!value.is_number()) return default_value;
  return static_cast<int>(std::lrint(value.get<double>()));
}

template <>
unsigned int json_get<unsigned int>(nlohmann::json const& object, std::string const& key,
                                    unsigned int default_value) {
  auto const& value = member(object, key);
  if (!value.is_number()) return default_value;
  return static_cast<unsigned int>(std::llrint(value.get<double>()));
}
