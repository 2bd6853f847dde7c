// Typed reading of one member of a JSON object, with a default for a member that is
// missing, null or of another type (settings file, update reply).
#pragma once
#include <string>

#include <nlohmann/json.hpp>

// Defined for bool (a JSON boolean, or the exact strings "true" and "false"),
// std::string, float, int (nearest integer, halves to even) and unsigned int.
template <class T>
T json_get(nlohmann::json const& object, std::string const& key, T default_value);

template <>
bool json_get<bool>(nlohmann::json const& object, std::string const& key, bool default_value);
template <>
std::string json_get<std::string>(nlohmann::json const& object, std::string const& key,
                                  std::string default_value);
template <>
float json_get<float>(nlohmann::json const& object, std::string const& key, float default_value);
template <>
int json_get<int>(nlohmann::json const& object, std::string const& key, int default_value);
template <>
unsigned int json_get<unsigned int>(nlohmann::json const& object, std::string const& key,
                                    unsigned int default_value);
