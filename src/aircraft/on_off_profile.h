// Binding of a thing with two states: a status dataref and the actions that switch it.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct OnOffProfile {
  std::string status;            // dataref name; 0 when off, non-zero when on
  std::vector<std::string> on;   // actions, performed in order
  std::vector<std::string> off;  // actions, performed in order

  OnOffProfile() = default;
  OnOffProfile(std::string status, std::vector<std::string> on, std::vector<std::string> off);
  static OnOffProfile fromJson(const nlohmann::json& value);

  bool operator==(const OnOffProfile&) const = default;
};
