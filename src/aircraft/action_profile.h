// Binding of one action made of steps (simulator commands or dataref assignments).
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct ActionProfile {
  std::vector<std::string> commands;  // actions, performed in order

  ActionProfile() = default;
  explicit ActionProfile(std::string command);
  static ActionProfile fromJson(const nlohmann::json& value);

  bool operator==(const ActionProfile&) const = default;
};
