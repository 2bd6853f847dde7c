/*
 * Reads a knob-driven control binding from a JSON profile object: the dataref name, the scale
 * applied to it and the up/down command pairs, then orders the pairs so the coarsest knob is tried
 * first.
 */
#include "aircraft/scalar_control_profile.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "aircraft/profile_json.h"

ScalarControlProfile::Adjustment::Adjustment(std::string up, std::string down, int step)
    : up(std::move(up)), down(std::move(down)), step(step) {}

ScalarControlProfile::Adjustment ScalarControlProfile::Adjustment::fromJson(
    const nlohmann::json& value) {
  Adjustment adjustment;
  adjustment.up = profileString(profileMember(value, "up"));
  adjustment.down = profileString(profileMember(value, "down"));
  const auto* step = profileMember(value, "step");
  // A missing step means one unit per click.
  adjustment.step = step != nullptr ? profileInteger(step) : 1;
  return adjustment;
}

ScalarControlProfile::ScalarControlProfile(std::string value, int value_step,
                                           std::vector<Adjustment> adjustments)
    : value(std::move(value)), value_step(value_step), adjustments(std::move(adjustments)) {}

ScalarControlProfile ScalarControlProfile::fromJson(const nlohmann::json& value) {
  ScalarControlProfile profile;
  profile.value = profileString(profileMember(value, "value"));
  // Without a "value_step" the value is used unscaled; 0 would read every value as 0.
  const auto* valueStep = profileMember(value, "value_step");
  profile.value_step = valueStep != nullptr ? profileInteger(valueStep) : 1;
  const auto* adjustments = profileMember(value, "adjustments");
  if (adjustments != nullptr && adjustments->is_array()) {
    for (const auto& item : *adjustments) {
      auto adjustment = Adjustment::fromJson(item);
      // A step of 0 is dropped here; a negative step is kept and sorts after every positive one.
      if (adjustment.step != 0) profile.adjustments.push_back(std::move(adjustment));
    }
  }
  // stable_sort keeps the profile's order among knobs of equal step: steps 1, 10, 1 listed as A,
  // B, C become B, A, C.
  std::stable_sort(profile.adjustments.begin(), profile.adjustments.end(),
            [](const Adjustment& a, const Adjustment& b) { return a.step > b.step; });
  return profile;
}
