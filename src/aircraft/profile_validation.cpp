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
// deeply nested file cannot exhaust the stack. Returns the number of values in `document`.
std::size_t normaliseIntegers(nlohmann::json& document) {
  std::size_t values = 0;
  std::vector<nlohmann::json*> pending{&document};
  while (!pending.empty()) {
    ++values;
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
  return values;
}

// The first errors are enough to mend a file; a file of a million mistyped entries must not
// give a report of millions of lines. Lines are cut too, as a key may be megabytes long.
constexpr std::size_t kMaxReportedErrors = 20;
constexpr std::size_t kMaxReportLineLength = 200;

std::string clipped(const std::string& text) {
  if (text.size() <= kMaxReportLineLength) return text;
  return text.substr(0, kMaxReportLineLength) + "...";
}

std::string validationReport(const valijson::ValidationResults& results) {
  std::string report = "Profile validation failed\n";
  std::size_t reported = 0;
  for (const auto& error : results) {
    if (reported == kMaxReportedErrors) break;
    for (const auto& element : error.context) report += " In " + clipped(element) + ":\n";
    report += " Error: " + clipped(error.description) + ":\n";
    ++reported;
  }
  if (results.numErrors() > reported) {
    report += " And " + std::to_string(results.numErrors() - reported) + " more errors\n";
  }
  return report;
}

// The schema never changes: it is parsed once, at the first validation.
struct CompiledSchema {
  valijson::Schema schema;
  std::string problem;  // why the schema could not be parsed; empty when it could

  CompiledSchema() {
    try {
      const auto schemaDocument = nlohmann::json::parse(aircraft_profile_schema);
      valijson::SchemaParser parser(valijson::SchemaParser::kDraft7);
      valijson::adapters::NlohmannJsonAdapter schemaAdapter(schemaDocument);
      parser.populateSchema(schemaAdapter, schema);
    } catch (const std::exception& e) {
      problem = std::string("Failed to load schema document: ") + e.what() + "\n";
    }
  }
};

}  // namespace

std::string tooManyValuesReport() {
  return "Profile validation failed\n Error: the profile holds more than " + std::to_string(kMaxProfileValues) +
         " values:\n";
}

std::optional<std::string> validateProfile(nlohmann::json& document) {
  // Only references inside the schema itself are resolved.
  static const CompiledSchema compiled;
  if (!compiled.problem.empty()) return compiled.problem;

  if (normaliseIntegers(document) > kMaxProfileValues) return tooManyValuesReport();
  valijson::Validator validator(valijson::Validator::kStrongTypes);
  valijson::ValidationResults results;
  valijson::adapters::NlohmannJsonAdapter adapter(document);
  try {
    if (validator.validate(compiled.schema, adapter, &results)) return std::nullopt;
  } catch (const std::exception& e) {
    results.pushError({}, e.what());
  }
  return validationReport(results);
}
