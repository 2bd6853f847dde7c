#include "aircraft/profile_validation.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <exception>
#include <limits>
#include <vector>

#include <valijson/adapters/nlohmann_json_adapter.hpp>
#include <valijson/schema.hpp>
#include <valijson/schema_parser.hpp>
#include <valijson/validation_results.hpp>
#include <valijson/validator.hpp>

#include "aircraft/profile_schema.h"

namespace {

constexpr double kIntLowest = std::numeric_limits<std::int32_t>::min();
constexpr double kIntHighest = std::numeric_limits<std::int32_t>::max();

// The validator calls a number an integer by its JSON type; a profile's numbers count as
// integers when they have no fractional part and fit an int. Walks without recursion, so a
// deeply nested file cannot exhaust the stack.
void normaliseIntegers(nlohmann::json& document) {
  std::vector<nlohmann::json*> pending{&document};
  while (!pending.empty()) {
    nlohmann::json* value = pending.back();
    pending.pop_back();
    if (value->is_structured()) {
      for (auto& child : *value) pending.push_back(&child);
    } else if (value->is_number_float()) {
      double number = value->get<double>();
      if (std::trunc(number) == number && number >= kIntLowest && number <= kIntHighest) {
        *value = static_cast<std::int64_t>(number);
      }
    } else if (value->is_number_integer()) {
      double number = value->get<double>();
      if (number < kIntLowest || number > kIntHighest) *value = number;
    }
  }
}

std::string validationReport(valijson::ValidationResults& results) {
  std::string report = "Profile validation failed\n";
  valijson::ValidationResults::Error error;
  while (results.popError(error)) {
    for (const auto& element : error.context) report += " In " + element + ":\n";
    report += " Error: " + error.description + ":\n";
  }
  return report;
}

}  // namespace

std::optional<std::string> validateProfile(nlohmann::json& document) {
  // Parsed anew for every file; only references inside the schema itself are resolved.
  valijson::Schema schema;
  try {
    const auto schemaDocument = nlohmann::json::parse(aircraft_profile_schema);
    valijson::SchemaParser parser(valijson::SchemaParser::kDraft7);
    valijson::adapters::NlohmannJsonAdapter schemaAdapter(schemaDocument);
    parser.populateSchema(schemaAdapter, schema);
  } catch (const std::exception& e) {
    return std::string("Failed to load schema document: ") + e.what() + "\n";
  }

  normaliseIntegers(document);
  valijson::Validator validator(valijson::Validator::kStrongTypes);
  valijson::ValidationResults results;
  valijson::adapters::NlohmannJsonAdapter adapter(document);
  try {
    if (validator.validate(schema, adapter, &results)) return std::nullopt;
  } catch (const std::exception& e) {
    results.pushError({}, e.what());
  }
  return validationReport(results);
}
