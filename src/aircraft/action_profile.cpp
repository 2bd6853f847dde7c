/*
 * Builds an ActionProfile from a single command or from a JSON value's "commands" member; a value
 * without that member yields an empty profile.
 */
#include "aircraft/action_profile.h"

#include <nlohmann/json.hpp>

#include "aircraft/profile_json.h"

ActionProfile::ActionProfile(std::string command) : commands{std::move(command)} {}

ActionProfile ActionProfile::fromJson(const nlohmann::json& value) {
  ActionProfile profile;
  if (const auto* commands = profileMember(value, "commands")) {
    profile.commands = parseArrayOrString(*commands);
  }
  return profile;
}
