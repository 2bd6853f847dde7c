// Binding of a number that is set by clicking up and down commands (a knob), such as the
// heading bug or a radio frequency.
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

struct ScalarControlProfile {
  // One knob: each click of `up` raises the value by `step`, each click of `down` lowers it.
  struct Adjustment {
    std::string up;
    std::string down;
    int step = 1;  // in the control's units

    Adjustment() = default;
    Adjustment(std::string up, std::string down, int step);
    static Adjustment fromJson(const nlohmann::json& value);

    bool operator==(const Adjustment&) const = default;
  };

  std::string value;  // dataref name
  // The control's value is the dataref's value times this, to the nearest integer.
  int value_step = 0;
  // Tried in this order, so the coarse knob (largest step) comes first.
  std::vector<Adjustment> adjustments;

  ScalarControlProfile() = default;
  // Keeps the adjustments in the order given.
  ScalarControlProfile(std::string value, int value_step, std::vector<Adjustment> adjustments);
  // Sorts the adjustments largest step first and leaves out any whose step reads as 0,
  // which the control layer could never count down with.
  static ScalarControlProfile fromJson(const nlohmann::json& value);

  bool operator==(const ScalarControlProfile&) const = default;
};
