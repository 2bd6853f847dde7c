// Typed reading of one member of a JSON object, with a default for a member that is
// missing, null or of another type (settings file, update reply).
#pragma once
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

// The member under `key` as a T, or nothing when the member is missing or of another type.
// Defined for bool (a JSON boolean, or the exact strings "true" and "false"), std::string,
// float (out of float's range: infinity of that sign), int (nearest integer, halves to even)
// and unsigned int.
template <class T>
std::optional<T> json_value(nlohmann::json const& object, std::string const& key);

template <>
std::optional<bool> json_value<bool>(nlohmann::json const& object, std::string const& key);
template <>
std::optional<std::string> json_value<std::string>(nlohmann::json const& object, std::string const& key);
template <>
std::optional<float> json_value<float>(nlohmann::json const& object, std::string const& key);
template <>
std::optional<int> json_value<int>(nlohmann::json const& object, std::string const& key);
template <>
std::optional<unsigned int> json_value<unsigned int>(nlohmann::json const& object, std::string const& key);

template <class T>
T json_get(nlohmann::json const& object, std::string const& key, T default_value) {
  return json_value<T>(object, key).value_or(std::move(default_value));
}
