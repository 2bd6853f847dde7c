// Validation of a parsed profile document against the built-in schema, with a report
// written for the pilot's log.
#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Returns nothing when `document` is a valid profile, or the report text when it is not.
// Whole-number floats within the int range become integers in `document` first (so 30.0 is an
// integer) and integers beyond that range become floats; the value of a number is unchanged.
std::optional<std::string> validateProfile(nlohmann::json& document);
