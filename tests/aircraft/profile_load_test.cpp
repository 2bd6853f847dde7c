// Loading profile files: parsing, validation against the built-in schema and the reports.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "../support/temporary_folder.h"
#include "aircraft/aircraft_profile.h"
#include "aircraft/flaps_profile.h"
#include "aircraft/profile_folder.h"
#include "aircraft/profile_validation.h"
#include "keyed_defaults.h"
#include "profile_fixtures.h"

using nlohmann::json;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Holds the outcome of one fixture load: what load returned, the error text as it stands after the
// call, and the whole log so far. The log includes any lines written earlier into the same stream,
// not just the lines from this load.
struct Loaded {
  bool ok;
  std::string error;
  std::string log;
};

// The error starts as a marker text so a test can tell whether load wrote to it at all. A
// successful load leaves the marker in place, as MinimalFileLoads expects. The log is read only
// after load returns, so it also holds the lines written on a failed path.
Loaded loadFixture(AircraftProfile& profile, std::ostringstream& log, const std::string& file) {
  std::string error = "previous text";
  bool ok = profile.load(kProfiles / file, error);
  return {ok, error, log.str()};
}

// A successful load logs exactly two lines, a start line and a finish line, each naming the native
// form of the path. The header read from the file replaces the constructor's default, so name and
// author come out empty rather than "Default profile".
TEST(ProfileLoad, MinimalFileLoads) {
  std::ostringstream log;
  AircraftProfile profile(log);
  auto result = loadFixture(profile, log, "minimal.json");
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.error, "previous text");
  const std::string path = (kProfiles / "minimal.json").native();
  EXPECT_EQ(result.log, "Starting load of profile at " + path + "\nFinished load of profile at " +
                            path + "\n");
  EXPECT_EQ(profile.name, "");
  EXPECT_EQ(profile.author, "");
}

// The null.json fixture fails with an error that is only two newlines. The log ends with the same
// two newlines, which shows that the error text is appended to the log on this path.
TEST(ProfileLoad, NullDocumentReportsTwoNewlines) {
  std::ostringstream log;
  AircraftProfile profile(log);
  auto result = loadFixture(profile, log, "null.json");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "\n\n");
  EXPECT_THAT(result.log, testing::EndsWith("\n\n"));
}

// An empty file fails inside the JSON parser. The error is nlohmann's parse_error message, still
// ending in two newlines. The header keeps the constructor's default name, so a parse failure
// leaves every header field untouched.
TEST(ProfileLoad, EmptyFileReportsTheParsersMessage) {
  std::ostringstream log;
  AircraftProfile profile(log);
  auto result = loadFixture(profile, log, "empty.json");
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(result.error, StartsWith("[json.exception.parse_error"));
  EXPECT_THAT(result.error, HasSubstr("unexpected end of input"));
  EXPECT_THAT(result.error, testing::EndsWith("\n\n"));
  EXPECT_EQ(profile.name, "Default profile");
}

// The parser's message quotes the text it stopped in: of a megabyte-long string, only its start.
TEST(ProfileLoad, ParseErrorQuotesOnlyTheStartOfAHugeString) {
  // The string is opened but never closed, so the parser reaches the end of input inside a value
  // of 1,000,000 characters. The error must quote a run of the string followed by an ellipsis,
  // stay under 400 bytes, and keep the log under 1000 bytes. Together these show that the log also
  // receives only the shortened message.
  TemporaryFolder folder;
  std::ostringstream log;
  AircraftProfile profile(log);
  std::string error;
  EXPECT_FALSE(profile.load(folder.file("huge.json", R"({"name": ")" + std::string(1000000, 'n')), error));
  EXPECT_THAT(error, StartsWith("[json.exception.parse_error"));
  EXPECT_THAT(error, HasSubstr("nnnnnnnnnn\u2026"));
  EXPECT_LT(error.size(), 400u);
  EXPECT_LT(log.str().size(), 1000u);
}

// Each fixture fails validation rather than parsing. Every report starts with the fixed heading
// and the root context line, holds a nested context line and an " Error: " line, and ends with
// ":\n". The whole report is copied into the log, and the finish line is never written after a
// validation failure.
TEST(ProfileLoad, InvalidFilesFailWithTheValidationReport) {
  struct Case {
    const char* file;
    const char* context;  // a context line the report must hold
    const char* mention;  // a word the validator's description must hold
  };
  const Case cases[] = {
      {"no_schema.json", " In <root>:\n", "$schema"},
      {"wrong_type.json", " In [timeout]:\n", "type"},
      {"unknown_key.json", " In [config]:\n", "carb_heat"},
      {"out_of_range.json", " In [2]:\n", "180"},
      {"zero_step.json", " In [step]:\n", "greater than or equal to 1"},
  };
  // All cases share one loop, so SCOPED_TRACE adds the fixture's name to any failure message.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ostringstream log;
    AircraftProfile profile(log);
    auto result = loadFixture(profile, log, c.file);
    EXPECT_FALSE(result.ok);
    EXPECT_THAT(result.error, StartsWith("Profile validation failed\n In <root>:\n"));
    EXPECT_THAT(result.error, HasSubstr(c.context));
    EXPECT_THAT(result.error, HasSubstr(" Error: "));
    EXPECT_THAT(result.error, HasSubstr(c.mention));
    EXPECT_THAT(result.error, testing::EndsWith(":\n"));
    // The log must contain the error text exactly as returned, not a reworded copy of it.
    EXPECT_THAT(result.log, HasSubstr(result.error));
    EXPECT_THAT(result.log, testing::Not(HasSubstr("Finished load")));
  }
}

// A small file can hold a thousand mistakes: the report keeps the first twenty and counts the
// rest, so neither the log nor the profile error window fills with thousands of lines.
TEST(ProfileLoad, ReportKeepsTheFirstErrorsAndCountsTheRest) {
  // The document is a valid header plus a commands array of 1000 numbers where the schema expects
  // strings, so each entry is a separate type error.
  TemporaryFolder folder;
  std::string numbers = "1";
  // Starting from "1" and appending ",1" 999 times gives 1000 entries in about 2000 characters.
  for (int i = 1; i < 1000; ++i) numbers += ",1";
  const auto path = folder.file("mistyped.json", R"({"$schema": "", "name": "n", "author": "a",
      "name_filter": "", "author_filter": "", "config": {"sync_heading": {"commands": [)" + numbers + "]}}}");
  // Keeps the file under 3000 bytes, so the report's limit is what is tested here and not the
  // value-count refusal.
  ASSERT_LT(std::filesystem::file_size(path), 3000u);
  std::ostringstream log;
  AircraftProfile profile(log);
  std::string error;
  EXPECT_FALSE(profile.load(path, error));

  EXPECT_THAT(error, StartsWith("Profile validation failed\n In <root>:\n In [config]:\n"));
  std::size_t reported = 0;
  // Counts the " Error: " markers, resuming each search one character past the previous hit so
  // that every hit is counted once.
  for (auto at = error.find(" Error: "); at != std::string::npos; at = error.find(" Error: ", at + 1)) ++reported;
  EXPECT_EQ(reported, 20u);
  std::smatch more;
  // The report must end with the line counting the omitted errors, and nothing may follow it. For
  // example, 20 reported errors plus a count of 980 reaches the 1000 entries.
  ASSERT_TRUE(std::regex_search(error, more, std::regex(":\n And ([0-9]+) more errors\n$"))) << error;
  EXPECT_GE(std::stoul(more[1]) + reported, 1000u);  // at least one error per mistyped entry
  // Under 300 newlines in total keeps each of the 20 reported errors to a few lines.
  EXPECT_LT(std::count(error.begin(), error.end(), '\n'), 300);
  EXPECT_THAT(log.str(), HasSubstr(error));
}

// A file of more values than any profile holds is refused while it is parsed, before its
// header is read.
TEST(ProfileLoad, RefusesAFileOfMoreValuesThanAnyProfileHolds) {
  // kMaxProfileValues numbers in one array, together with the header and the nested objects, make
  // the document exceed the limit. The error is then the fixed one-line report naming the limit,
  // with no context lines. The header keeps its default name.
  TemporaryFolder folder;
  std::string numbers = "1";
  for (std::size_t i = 1; i < kMaxProfileValues; ++i) numbers += ",1";
  const auto path = folder.file("many.json", R"({"$schema": "", "name": "n", "author": "a",
      "name_filter": "", "author_filter": "", "config": {"sync_heading": {"commands": [)" + numbers + "]}}}");
  std::ostringstream log;
  AircraftProfile profile(log);
  std::string error;
  EXPECT_FALSE(profile.load(path, error));
  EXPECT_EQ(error, tooManyValuesReport());
  EXPECT_EQ(error, "Profile validation failed\n Error: the profile holds more than " +
                       std::to_string(kMaxProfileValues) + " values:\n");
  EXPECT_THAT(log.str(), testing::EndsWith(error));
  EXPECT_EQ(profile.name, "Default profile");
}

// A key of any length is cut in the report.
TEST(ProfileLoad, ReportCutsLongLines) {
  // The single config key is 100,000 'k' characters long. The report must quote the key's start
  // after an opening quote and cut it off with "..." before the closing ":\n".
  auto document = json{{"$schema", ""}, {"name", ""}, {"author", ""}, {"name_filter", ""},
                       {"author_filter", ""}, {"config", {{std::string(100000, 'k'), 1}}}};
  const auto report = validateProfile(document);
  ASSERT_TRUE(report.has_value());
  EXPECT_THAT(*report, HasSubstr("'" + std::string(10, 'k')));
  EXPECT_THAT(*report, HasSubstr(std::string(10, 'k') + "...:\n"));
  // Every line of the report, including the one that quotes the key, must be at most 220
  // characters. The failure output shows only the first 40 characters, so that a failing check
  // does not print the huge line itself.
  std::istringstream lines(*report);
  for (std::string line; std::getline(lines, line);) EXPECT_LE(line.size(), 220u) << line.substr(0, 40);
}

// Unlike a parse failure, a validation failure keeps the header fields read from the file. These
// four values are the ones no_schema.json supplies.
TEST(ProfileLoad, HeaderStaysSetWhenValidationFails) {
  std::ostringstream log;
  AircraftProfile profile(log);
  EXPECT_FALSE(loadFixture(profile, log, "no_schema.json").ok);
  EXPECT_EQ(profile.name, "Missing schema");
  EXPECT_EQ(profile.author, "Tests");
  EXPECT_EQ(profile.name_filter, "Cessna");
  EXPECT_EQ(profile.author_filter, "Laminar");
}

// A missing file fails with an error that names the file. The log holds only the start line: there
// is no finish line, and the error is not appended to the log on this path.
TEST(ProfileLoad, VanishedFileIsAFailedLoadNamingThePath) {
  std::ostringstream log;
  AircraftProfile profile(log);
  auto result = loadFixture(profile, log, "no_such_file.json");
  EXPECT_FALSE(result.ok);
  EXPECT_THAT(result.error, HasSubstr("no_such_file.json"));
  EXPECT_EQ(result.log, "Starting load of profile at " + (kProfiles / "no_such_file.json").native() + "\n");
}

// The folder fixture holds good and bad files. Only "First" and "Second" load, in no fixed order,
// and each bad file is named in both errors and log. The test expects both a validation failure
// and a parse failure among the reasons.
TEST(ProfileFolder, SkipsBadFilesAndKeepsTheGoodOnes) {
  std::ostringstream log;
  std::string errors;
  auto profiles = loadAircraftProfiles(kProfiles / "folder", log, errors);
  std::vector<std::string> names;
  for (const auto& profile : profiles) names.push_back(profile->name);
  EXPECT_THAT(names, testing::UnorderedElementsAre("First", "Second"));

  for (const char* bad : {"broken.json", "refused.json"}) {
    std::ostringstream quoted;
    // Streaming a std::filesystem::path writes it quoted, so the expected text has the same
    // quoting the loader writes.
    quoted << (kProfiles / "folder" / bad);
    EXPECT_THAT(errors, HasSubstr("Failed to load profile from file " + quoted.str() + ":\n"));
    EXPECT_THAT(log.str(), HasSubstr("Failed to load aircraft profile from file " +
                                     quoted.str() + "\nContinuing...\n"));
  }
  EXPECT_THAT(errors, HasSubstr("Profile validation failed\n"));
  EXPECT_THAT(errors, HasSubstr("[json.exception.parse_error"));
  EXPECT_THAT(log.str(), HasSubstr("Loaded aircraft profile \"First\"\n"));
  // Neither the text file nor the folder named like a profile is read.
  EXPECT_THAT(log.str(), testing::Not(HasSubstr("readme.txt")));
  EXPECT_THAT(log.str(), testing::Not(HasSubstr("inner.json")));
}

// A sparse file just over the limit takes no disk space; it is refused before it is read,
// and the profiles beside it still load.
TEST(ProfileFolder, RefusesAnOversizedFileAndLoadsTheOthers) {
  // The folder is named with the process id inside the system temp directory and is removed at the
  // end of the test. The copy overwrites any minimal.json left there by an earlier run.
  const auto folder = std::filesystem::temp_directory_path() /
                      ("aerolocution-profiles-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(kProfiles / "minimal.json", folder / "minimal.json",
                             std::filesystem::copy_options::overwrite_existing);
  const auto huge = folder / "huge.json";
  // One "{" is written, then resize_file extends the file to one byte past the limit. The
  // extension is sparse, so no real data is written for it.
  std::ofstream(huge) << "{";
  std::filesystem::resize_file(huge, AircraftProfile::kMaxProfileFileBytes + 1);

  std::ostringstream log;
  std::string errors;
  auto profiles = loadAircraftProfiles(folder, log, errors);
  EXPECT_EQ(profiles.size(), 1u);
  // The refusal states the file's actual size and the limit, both in bytes. For example, a limit
  // of L bytes is reported as "is L+1 bytes, more than the L bytes".
  EXPECT_THAT(errors, HasSubstr("huge.json\" is " +
                                std::to_string(AircraftProfile::kMaxProfileFileBytes + 1) +
                                " bytes, more than the " +
                                std::to_string(AircraftProfile::kMaxProfileFileBytes) +
                                " bytes a profile may have\n"));
  // minimal.json still loads beside the refused file, and it is logged with its empty name.
  EXPECT_THAT(log.str(), HasSubstr("Loaded aircraft profile \"\""));
  std::filesystem::remove_all(folder);
}

// Thousands of profile files would each cost the start its share; files past the limit are
// not read, and the pilot is told. Other files do not count.
TEST(ProfileFolder, ReadsAtMostTheFileLimit) {
  // The folder holds a text file and three more copies of minimal.json than kMaxProfileFiles
  // allows. Exactly kMaxProfileFiles profiles load, and errors holds nothing but the single
  // refusal line, which also ends the log.
  TemporaryFolder folder;
  folder.file("readme.txt", "not a profile");
  std::ifstream minimal(kProfiles / "minimal.json");
  // Reads the whole fixture into one string by iterating the stream buffer, so every copy written
  // below has the same text.
  const std::string text((std::istreambuf_iterator<char>(minimal)), {});
  for (std::size_t i = 0; i < kMaxProfileFiles + 3; ++i) folder.file("p" + std::to_string(i) + ".json", text);

  std::ostringstream log;
  std::string errors;
  auto profiles = loadAircraftProfiles(folder.path(), log, errors);
  EXPECT_EQ(profiles.size(), kMaxProfileFiles);
  std::ostringstream quoted;
  quoted << folder.path();
  const std::string refusal = "The folder " + quoted.str() + " holds more than " + std::to_string(kMaxProfileFiles) +
                              " profiles; the rest are not read\n";
  EXPECT_EQ(errors, refusal);
  EXPECT_THAT(log.str(), testing::EndsWith(refusal));
}

// A folder that does not exist is not an error: the result is empty, and neither the log nor
// errors receives any text.
TEST(ProfileFolder, MissingFolderGivesNoProfilesWithoutAWord) {
  std::ostringstream log;
  std::string errors;
  EXPECT_TRUE(loadAircraftProfiles(kProfiles / "no_such_folder", log, errors).empty());
  EXPECT_EQ(log.str(), "");
  EXPECT_EQ(errors, "");
}

// Wraps a config in a header of five string members, so the schema tests below can change the
// config alone.
json profileWithConfig(const json& config) {
  return {{"$schema", ""}, {"name", "n"},          {"author", "a"},
          {"name_filter", ""}, {"author_filter", ""}, {"config", config}};
}

// These are the smallest entries the schema accepts for an on/off control, a knob with one
// adjustment, and an engine. The tests below extend them or copy them into each key.
const char* const kOnOff = R"({"status": "s", "on": "a", "off": ["b"]})";
const char* const kKnob = R"({"value": "v", "adjustments": [{"up": "u", "down": "d"}]})";
const char* const kEngine = R"({"startup_state": "s", "startup_threshold": 1, "timeout": 2})";

// Each config is wrapped, validated and compared with its expected verdict; a missing report means
// the config is valid. The cases set these bounds: knob steps of at least 1 and below 3e9;
// timeouts from 0 to 3600; flap settings as integers from 0 to 180, at most kMaxSettings of them;
// texts of up to 1024 characters; up to 64 commands and up to 16 adjustments. They also show that
// null is accepted only for some keys.
TEST(ProfileSchema, AcceptsAndRefusesConfigs) {
  struct Case {
    std::string config;
    bool valid;
  };
  using std::string;
  const Case cases[] = {
      {"{}", true},
      {R"({"landing_light": )" + string(kOnOff) + "}", true},
      {R"({"landing_light": {"status": "s", "on": [], "off": []}})", true},
      {R"({"landing_light": {"status": "s", "on": "a", "off": "b", "extra": 1}})", false},
      {R"({"landing_light": {"status": "", "on": "a", "off": "b"}})", false},
      {R"({"landing_light": {"status": "s", "on": [""], "off": "b"}})", false},
      {R"({"landing_light": {"status": "s", "on": "a"}})", false},
      {R"({"landing_light": null})", false},
      {R"({"ap_pitch_hold": null})", true},
      {R"({"ap_pitch_hold": )" + string(kOnOff) + "}", true},
      {R"({"ap_vorloc": )" + string(kOnOff) + "}", true},
      {R"({"carb_heat": )" + string(kOnOff) + "}", false},
      {R"({"sim_pause": )" + string(kOnOff) + "}", false},
      {R"({"sync_heading": {"commands": ["a", "b=1"]}})", true},
      {R"({"sync_heading": {"commands": []}})", true},
      {R"({"sync_heading": {"commands": "a"}})", false},
      {R"({"sync_heading": {"commands": [], "extra": 1}})", false},
      {R"({"ap_heading": )" + string(kKnob) + "}", true},
      {R"({"ap_heading": {"value": "v", "adjustments": []}})", true},
      {R"({"ap_heading": {"value": "v"}})", false},
      {R"({"ap_heading": {"value": "v", "adjustments": [], "extra": 1}})", false},
      {R"({"ap_heading": {"value": "v", "adjustments": [{"up": "u", "down": "d", "note": 1}]}})",
       true},
      {R"({"ap_heading": {"value": "v", "adjustments": [{"up": "u"}]}})", false},
      {R"({"ap_heading": {"value": "v", "value_step": 100, "adjustments": [{"up": "u", "down": "d", "step": 1000000}]}})",
       true},
      {R"({"ap_heading": {"value": "v", "adjustments": [{"up": "u", "down": "d", "step": 1.5}]}})",
       true},
      // Steps that would leave a knob turning for ever.
      {R"({"ap_heading": {"value": "v", "adjustments": [{"up": "u", "down": "d", "step": 0}]}})",
       false},
      {R"({"ap_heading": {"value": "v", "adjustments": [{"up": "u", "down": "d", "step": 0.5}]}})",
       false},
      {R"({"ap_heading": {"value": "v", "adjustments": [{"up": "u", "down": "d", "step": -10}]}})",
       false},
      {R"({"ap_heading": {"value": "v", "adjustments": [{"up": "u", "down": "d", "step": 3e9}]}})",
       false},
      {R"({"ap_heading": {"value": "v", "value_step": 0, "adjustments": []}})", false},
      {R"({"ap_heading": {"value": "v", "value_step": -100, "adjustments": []}})", false},
      {R"({"ap_heading": {"value": "v", "value_step": 1e10, "adjustments": []}})", false},
      {R"({"engine": )" + string(kEngine) + "}", true},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1}})", false},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": "5"}})", false},
      // Timeouts are seconds a start may take: none negative, none beyond reason.
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": 0}})", true},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": 3600}})", true},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": -1}})", false},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": 1e300}})", false},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": 2, "startup_commands": "a", "shutdown_commands": ["b", "c=0"]}})",
       true},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": 2, "running_dataref": "r"}})",
       false},
      {R"({"flaps": {}})", true},
      {R"({"flaps": {"settings": [0, 180, 30.0], "response": "detent"}})", true},
      {R"({"flaps": {"settings": [181]}})", false},
      // A flap table as long as no aircraft has would make one command press for ever.
      {R"({"flaps": {"settings": )" + json(std::vector<int>(FlapsProfile::kMaxSettings, 5)).dump() + "}}", true},
      {R"({"flaps": {"settings": )" + json(std::vector<int>(FlapsProfile::kMaxSettings + 1, 5)).dump() + "}}",
       false},
      {R"({"flaps": {"settings": [-1]}})", false},
      {R"({"flaps": {"settings": [12.5]}})", false},
      {R"({"flaps": {"settings": [4294967326]}})", false},
      {R"({"flaps": {"response": "fraction"}})", false},
      {R"({"flaps": {"response": "Degree"}})", false},
      {R"({"flaps": {"detents": 3}})", false},
      // Texts and lists far beyond any real profile.
      {R"({"landing_light": {"status": ")" + string(1024, 's') + R"(", "on": "a", "off": "b"}})", true},
      {R"({"landing_light": {"status": ")" + string(1025, 's') + R"(", "on": "a", "off": "b"}})", false},
      {R"({"landing_light": {"status": "s", "on": ")" + string(1025, 'a') + R"(", "off": "b"}})", false},
      {R"({"engine": {"startup_state": "s", "startup_threshold": 1, "timeout": 2, "startup_commands": [")" +
           string(1025, '%') + R"("]}})",
       false},
      {R"({"sync_heading": {"commands": )" + json(std::vector<std::string>(64, "c")).dump() + "}}", true},
      {R"({"sync_heading": {"commands": )" + json(std::vector<std::string>(65, "c")).dump() + "}}", false},
      {R"({"ap_heading": {"value": "v", "adjustments": )" +
           json(std::vector<json>(16, json::parse(R"({"up": "u", "down": "d"})"))).dump() + "}}",
       true},
      {R"({"ap_heading": {"value": "v", "adjustments": )" +
           json(std::vector<json>(17, json::parse(R"({"up": "u", "down": "d"})"))).dump() + "}}",
       false},
  };
  for (const auto& c : cases) {
    auto document = profileWithConfig(json::parse(c.config));
    auto report = validateProfile(document);
    // On a mismatch, prints the config and the report, or nothing when no report exists.
    EXPECT_EQ(!report.has_value(), c.valid) << c.config << "\n" << report.value_or("");
  }
}

// An unknown top-level member, a number as the name, an array as config, and a document that is
// not an object each produce a report.
TEST(ProfileSchema, RefusesUnknownOrMistypedTopLevelMembers) {
  auto extra = profileWithConfig(json::object());
  extra["version"] = 2;
  EXPECT_TRUE(validateProfile(extra).has_value());

  auto numberName = profileWithConfig(json::object());
  numberName["name"] = 5;
  EXPECT_TRUE(validateProfile(numberName).has_value());

  auto arrayConfig = profileWithConfig(json::array());
  EXPECT_TRUE(validateProfile(arrayConfig).has_value());

  json notObject = json::array({1, 2});
  EXPECT_TRUE(validateProfile(notObject).has_value());
}

// The texts $schema, name and author are limited to 1024 characters, and the two filters to 4096.
// Each case overwrites one member, so a length either one under or one over its limit is tried.
TEST(ProfileSchema, BoundsTheTopLevelTexts) {
  struct Case {
    const char* member;
    std::size_t length;
    bool valid;
  };
  const Case cases[] = {
      {"$schema", 1024, true},      {"$schema", 1025, false},     {"name", 1024, true},
      {"name", 1025, false},        {"author", 1025, false},      {"name_filter", 4096, true},
      {"name_filter", 4097, false}, {"author_filter", 4096, true}, {"author_filter", 4097, false},
  };
  for (const auto& c : cases) {
    auto document = profileWithConfig(json::object());
    document[c.member] = std::string(c.length, 'x');
    EXPECT_EQ(!validateProfile(document).has_value(), c.valid) << c.member << " " << c.length;
  }
}

// The largest profile the schema admits validates; a document of more values than that is
// refused before the validator, which would report every one of its errors, sees it.
TEST(ProfileSchema, RefusesMoreValuesThanTheLargestProfileHolds) {
  // This builds the largest config the schema admits. Every on/off key except the two the schema
  // refuses gets 64-command lists, each scalar key gets 16 adjustments, each action key gets 64
  // commands, the engine gets four 64-command lists, and flaps get kMaxSettings settings.
  const json commands = std::vector<std::string>(64, "c");
  json config = json::object();
  for (const auto& entry : kOnOffDefaults) config[entry.key] = {{"status", "s"}, {"on", commands}, {"off", commands}};
  config.erase("carb_heat");
  config.erase("sim_pause");
  // ap_vorloc is set by copying the landing light entry, so it is present whether or not the
  // on/off table lists it.
  config["ap_vorloc"] = config["landing_light"];
  const json adjustment = {{"up", "u"}, {"down", "d"}, {"step", 1}};
  for (const auto& entry : kScalarDefaults)
    config[entry.key] = {{"value", "v"}, {"value_step", 1}, {"adjustments", std::vector<json>(16, adjustment)}};
  for (const auto& entry : kActionDefaults) config[entry.key] = {{"commands", commands}};
  config["engine"] = {{"startup_state", "s"}, {"startup_threshold", 1}, {"timeout", 2}, {"startup_commands", commands},
                      {"shutdown_commands", commands}, {"prestart_commands", commands}, {"poststart_commands", commands}};
  config["flaps"] = {{"settings", std::vector<int>(FlapsProfile::kMaxSettings, 5)}, {"response", "degree"}};
  auto largest = profileWithConfig(config);
  EXPECT_EQ(validateProfile(largest), std::nullopt);

  // 20000 numbers in one array exceed the limit. validateProfile itself returns the fixed report,
  // not the validator's per-entry errors.
  auto tooMany = profileWithConfig({{"sync_heading", {{"commands", std::vector<int>(20000, 1)}}}});
  EXPECT_EQ(validateProfile(tooMany), tooManyValuesReport());
}

// Every key the control layer may find in a profile is admitted by the schema, so a profile
// can replace each default except carb heat and pause.
TEST(ProfileSchema, AdmitsEveryReplaceableKey) {
  // Each keyed default table contributes its keys, with the same exclusions and additions as
  // above, plus engine and flaps. The whole config must validate.
  json config = json::object();
  for (const auto& entry : kOnOffDefaults) config[entry.key] = json::parse(kOnOff);
  config.erase("carb_heat");
  config.erase("sim_pause");
  config["ap_vorloc"] = json::parse(kOnOff);
  for (const auto& entry : kScalarDefaults) config[entry.key] = json::parse(kKnob);
  for (const auto& entry : kActionDefaults) config[entry.key] = json{{"commands", {"c"}}};
  config["engine"] = json::parse(kEngine);
  config["flaps"] = json::object();
  // The count of 75 ties this test to the sizes of the keyed default tables: a change in their
  // size fails here.
  EXPECT_EQ(config.size(), 75u);
  auto document = profileWithConfig(config);
  EXPECT_EQ(validateProfile(document), std::nullopt);
}

}  // namespace
