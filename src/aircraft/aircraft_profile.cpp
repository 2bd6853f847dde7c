/*
 * Loads an aircraft profile from a JSON file and hands out its parts as control profiles. load
 * wraps loadFile so that any exception becomes an error message. loadFile limits the file's size
 * and value count, parses it, reads the name, author and the two filters, validates the document
 * and keeps its "config" member by sharing the parsed document. matches tests an aircraft's name
 * and author against the compiled filters. The get methods build each control profile from a
 * config member and fall back to a given or built-in default when it is absent.
 */
#include "aircraft/aircraft_profile.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <system_error>

#include "aircraft/profile_json.h"
#include "aircraft/profile_validation.h"
#include "parser/utf8_text.h"
#include "sim/json_text.h"

namespace {

// std::quoted adds surrounding double quotes and escapes inner quotes and backslashes, so paths
// and filters stand out in messages.
std::string quoted(const std::string& text) {
  std::ostringstream out;
  out << std::quoted(text);
  return out.str();
}

// The whole file, or nothing when it cannot be opened or read.
std::optional<std::string> readBytes(const std::filesystem::path& path, std::uintmax_t size) {
  // Reads exactly size bytes in binary mode; a file that shrank after its size was taken fails the
  // read and yields nothing.
  std::ifstream file(path, std::ios::in | std::ios::binary);
  if (!file) return std::nullopt;
  std::string bytes(size, '\0');
  if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
  return bytes;
}

// Thrown from the parse callback to stop parsing part-way; it carries nothing, because the report
// is built separately.
struct TooManyValues {};

std::string filterProblem(const char* which, const std::string& filter, const std::string& reason) {
  return std::string("its ") + which + " filter " + quoted(filter) +
         " is not a valid regular expression (" + reason + ")";
}

}  // namespace

// Until a load succeeds, the profile has this name and author, and a default engine profile built
// from fixed datarefs and commands.
AircraftProfile::AircraftProfile(std::ostream& log)
    : name("Default profile"),
      author("Orvel Danz"),
      log(log),
      default_engine(log, "sim/flightmodel/engine/ENGN_running[$]", 0.5f,
                     {"sim/starters/engage_starter_#"},
                     {"sim/cockpit2/engine/actuators/mixture_ratio[$]=0",
                      "sim/magnetos/magnetos_off_#"},
                     10.0f,
                     {"sim/magnetos/magnetos_both_#",
                      "sim/cockpit2/engine/actuators/mixture_ratio[$]=1"},
                     {}) {}

bool AircraftProfile::load(const std::filesystem::path& path, std::string& error) {
  try {
    return loadFile(path, error);
  } catch (const std::exception& e) {
    // Running out of memory on one stranger's file must not stop the other profiles.
    error = "Couldn't load " + path.string() + ": " + e.what() + "\n";
    log << error;
    return false;
  }
}

bool AircraftProfile::loadFile(const std::filesystem::path& path, std::string& error) {
  log << "Starting load of profile at " << path.native() << "\n";

  std::error_code sizeError;
  // The error-code overload reports failure instead of throwing.
  const auto size = std::filesystem::file_size(path, sizeError);
  if (sizeError) {
    // For example the file vanished after the folder was listed.
    error = "Couldn't read the size of " + quoted(path.string()) + ": " + sizeError.message() +
            "\n";
    return false;
  }
  if (size > kMaxProfileFileBytes) {
    error = "The profile file " + quoted(path.string()) + " is " + std::to_string(size) +
            " bytes, more than the " + std::to_string(kMaxProfileFileBytes) +
            " bytes a profile may have\n";
    log << error;
    return false;
  }
  auto bytes = readBytes(path, size);
  // An unreadable file fails with error left unchanged and nothing logged.
  if (!bytes) return false;

  // Held by a shared_ptr so that config can later point into the document while keeping it alive.
  auto document = std::make_shared<nlohmann::json>();
  std::string parseMessage;
  // Values are counted while they are parsed: a file of millions is refused before they are
  // all built.
  std::size_t values = 0;
  const nlohmann::json::parser_callback_t countValues = [&values](int, nlohmann::json::parse_event_t event,
                                                                  nlohmann::json&) {
    using Event = nlohmann::json::parse_event_t;
    // An object or array counts once at its start and each scalar once; keys and closing events
    // are not counted.
    const bool isValue = event == Event::value || event == Event::object_start || event == Event::array_start;
    // Throwing is how the callback aborts part-way; returning true keeps every value in the
    // document.
    if (isValue && ++values > kMaxProfileValues) throw TooManyValues{};
    return true;
  };
  try {
    *document = nlohmann::json::parse(*bytes, countValues);
  } catch (const nlohmann::json::exception& e) {
    // On a syntax error the document is never assigned and stays null, which is handled just
    // below.
    parseMessage = shortenedText(e.what(), kMaxJsonErrorCharacters);
  } catch (const TooManyValues&) {
    error = tooManyValuesReport();
    log << error;
    return false;
  }
  // A file holding only a JSON null also lands here, with an empty message.
  if (document->is_null()) {
    error = parseMessage + "\n\n";
    log << error;
    return false;
  }

  // Read before validation, so the name and author are set even when the profile is rejected.
  name = profileString(profileMember(*document, "name"));
  author = profileString(profileMember(*document, "author"));
  name_filter = profileString(profileMember(*document, "name_filter"));
  author_filter = profileString(profileMember(*document, "author_filter"));

  auto report = validateProfile(*document);
  // The config shares the document rather than copying it.
  if (const auto* member = profileMember(*document, "config")) {
    // The aliasing constructor points at the member while sharing ownership of the whole document;
    // config is set even if validation fails just below.
    config = std::shared_ptr<const nlohmann::json>(document, member);
  } else {
    config.reset();
  }
  if (report) {
    error = *report;
    log << error;
    return false;
  }
  // Compiled here once; the aircraft checks only match.
  nameMatcher.set(name_filter);
  authorMatcher.set(author_filter);
  log << "Finished load of profile at " << path.native() << "\n";
  return true;
}

bool AircraftProfile::matches(const std::string& aircraftName,
                              const std::string& aircraftAuthor) const {
  // The filter error messages are discarded.
  std::string errors;
  return matches(aircraftName, aircraftAuthor, errors);
}

bool AircraftProfile::matches(const std::string& aircraftName, const std::string& aircraftAuthor,
                              std::string& errors) const {
  // Any standard exception raised while matching is logged and counts as no match.
  try {
    return filtersAccept(aircraftName, aircraftAuthor, errors);
  } catch (const std::exception& e) {
    log << "Profile " << quoted(name) << " does not match: " << e.what() << "\n";
    return false;
  }
}

bool AircraftProfile::filtersAccept(const std::string& aircraftName,
                                    const std::string& aircraftAuthor,
                                    std::string& errors) const {
  // Filters set since the load are compiled here, once. Both are compiled before either is
  // tested.
  nameMatcher.set(name_filter);
  authorMatcher.set(author_filter);
  std::string problem;
  // Only the first invalid filter is reported, the name filter before the author filter.
  if (!nameMatcher.valid()) {
    problem = filterProblem("name", name_filter, nameMatcher.error());
  } else if (!authorMatcher.valid()) {
    problem = filterProblem("author", author_filter, authorMatcher.error());
  } else {
    // Both filters must accept; the author filter is not tried once the name fails.
    return nameMatcher.accepts(aircraftName) && authorMatcher.accepts(aircraftAuthor);
  }
  const std::string message = "Profile " + quoted(name) + " does not match: " + problem + "\n";
  log << message;
  // Appended rather than assigned, so earlier messages in errors are kept.
  errors += message;
  return false;
}

const nlohmann::json* AircraftProfile::configMember(const std::string& key) const {
  // Without a loaded config, every key counts as missing.
  return config ? profileMember(*config, key) : nullptr;
}

OnOffProfile AircraftProfile::getOnOffProfile(const std::string& key,
                                              const OnOffProfile& fallback) const {
  const auto* member = configMember(key);
  if (member == nullptr) return fallback;
  try {
    // A member that fails to parse is logged and replaced by the fallback.
    return OnOffProfile::fromJson(*member);
  } catch (const std::exception& e) {
    log << "Error loading profile " << key << "\n" << e.what() << " in " << key << "\n";
    return fallback;
  }
}

ActionProfile AircraftProfile::getActionProfile(const std::string& key,
                                                const ActionProfile& fallback) const {
  const auto* member = configMember(key);
  if (member == nullptr) return fallback;
  try {
    return ActionProfile::fromJson(*member);
  } catch (const std::exception& e) {
    log << "Error loading profile " << key << "\n" << e.what() << " in " << key << "\n";
    return fallback;
  }
}

ScalarControlProfile AircraftProfile::getScalarControlProfile(
    const std::string& key, const ScalarControlProfile& fallback) const {
  // A parse failure falls through to the defaults path, so the defaults message is logged after
  // the error.
  if (const auto* member = configMember(key)) {
    log << "Loading scalar profile " << key << "\n";
    try {
      return ScalarControlProfile::fromJson(*member);
    } catch (const std::exception& e) {
      log << "Error loading profile " << key << "\n" << e.what() << " in " << key << "\n";
    }
  }
  log << "Loading defaults for scalar profile " << key << "\n";
  return fallback;
}

EngineProfile AircraftProfile::getEngineProfile() const {
  if (const auto* member = configMember("engine")) {
    log << "Loading custom engine profile\n";
    return EngineProfile::fromJson(log, *member);
  }
  log << "Loading default engine profile\n";
  // Returned by value, so each caller gets its own copy of the default engine.
  return default_engine;
}

FlapsProfile AircraftProfile::getFlapsProfile() const {
  if (const auto* member = configMember("flaps")) {
    log << "Custom flaps profile\n";
    return FlapsProfile::fromJson(*member);
  }
  log << "Default flaps profile\n";
  // Without a flaps member, a default-constructed FlapsProfile is returned.
  return {};
}
