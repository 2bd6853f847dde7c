/*
 * Reads a flaps description from a profile's JSON, leaving each part unset when its key is absent.
 */
#include "aircraft/flaps_profile.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string_view>
#include <utility>

#include "aircraft/profile_json.h"

namespace {

// The words a profile may use for "response"; matched exactly, case-sensitively.
constexpr std::array<std::pair<std::string_view, flaps_readback_type>, 5> kResponseWords{{
    {"relative", flaps_readback_type::Relative},
    {"degree", flaps_readback_type::Degrees},
    {"detent", flaps_readback_type::Notch},
    {"fraction", flaps_readback_type::Fraction},
    {"percent", flaps_readback_type::Percentage},
}};

}  // namespace

FlapsProfile FlapsProfile::fromJson(const nlohmann::json& value) {
  FlapsProfile profile;
  if (const auto* settings = profileMember(value, "settings")) {
    // A "settings" value that is present but not an array still engages the table, empty.
    profile.settings.emplace();
    if (settings->is_array()) {
      for (const auto& item : *settings) profile.settings->push_back(profileInteger(&item));
    }
  }
  if (const auto* response = profileMember(value, "response")) {
    const std::string word = profileString(response);
    for (const auto& [text, type] : kResponseWords) {
      // An unrecognised word leaves response unset, as if the key were absent.
      if (word == text) profile.response = type;
    }
  }
  return profile;
}
