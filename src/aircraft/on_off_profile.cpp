/*
 * Reads an on/off binding from JSON. Absent "on" or "off" keys leave those lists empty, while
 * "status" is read whether present or not.
 */
#include "aircraft/on_off_profile.h"

#include <nlohmann/json.hpp>

#include "aircraft/profile_json.h"

OnOffProfile::OnOffProfile(std::string status, std::vector<std::string> on,
                           std::vector<std::string> off)
    : status(std::move(status)), on(std::move(on)), off(std::move(off)) {}

OnOffProfile OnOffProfile::fromJson(const nlohmann::json& value) {
  OnOffProfile profile;
  profile.status = profileString(profileMember(value, "status"));
  if (const auto* on = profileMember(value, "on")) profile.on = parseArrayOrString(*on);
  if (const auto* off = profileMember(value, "off")) profile.off = parseArrayOrString(*off);
  return profile;
}
