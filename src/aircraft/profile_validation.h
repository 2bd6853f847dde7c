// Validation of a parsed profile document against the built-in schema, with a report
// written for the pilot's log.
#pragma once
#include <cstddef>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

// Values a profile may hold: the largest the schema admits has about 9,000. The validator
// reports every error of a file, which for millions of values takes seconds and gigabytes.
constexpr std::size_t kMaxProfileValues = 20000;

// The report for a document of more than kMaxProfileValues values.
std::string tooManyValuesReport();

// Returns nothing when `document` is a valid profile, or the report text when it is not.
// Whole-number floats within the int range become integers in `document` first (so 30.0 is an
// integer) and integers beyond that range become floats; the value of a number is unchanged.
// A document of more than kMaxProfileValues values is refused without validation; the report
// keeps the first 20 errors and counts the rest.
std::optional<std::string> validateProfile(nlohmann::json& document);
