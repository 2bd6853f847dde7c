#include "aircraft/scalar_control_profile.h"

#include <algorithm>

#include "aircraft/profile_json.h"

ScalarControlProfile::Adjustment::Adjustment(std::string up, std::string down, int step)
    : up(std::move(up)), down(std::move(down)), step(step) {}

ScalarControlProfile::Adjustment ScalarControlProfile::Adjustment::fromJson(
    const nlohmann::json& value) {
  Adjustment adjustment;
  adjustment.up = stringValue(findMember(value, "up"));
  adjustment.down = stringValue(findMember(value, "down"));
  const auto* step = findMember(value, "step");
  adjustment.step = step != nullptr ? integerValue(step) : 1;
  return adjustment;
}

ScalarControlProfile::ScalarControlProfile(std::string value, int value_step,
                                           std::vector<Adjustment> adjustments)
    : value(std::move(value)), value_step(value_step), adjustments(std::move(adjustments)) {}

ScalarControlProfile ScalarControlProfile::fromJson(const nlohmann::json& value) {
  ScalarControlProfile profile;
  profile.value = stringValue(findMember(value, "value"));
  profile.value_step = integerValue(findMember(value, "value_step"));
  const auto* adjustments = findMember(value, "adjustments");
  if (adjustments != nullptr && adjustments->is_array()) {
    for (const auto& item : *adjustments) {
      auto adjustment = Adjustment::fromJson(item);
      if (adjustment.step != 0) profile.adjustments.push_back(std::move(adjustment));
    }
  }
  std::stable_sort(profile.adjustments.begin(), profile.adjustments.end(),
            [](const Adjustment& a, const Adjustment& b) { return a.step > b.step; });
  return profile;
}
