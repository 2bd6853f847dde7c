#include "plugin/custom_commands_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {
std::shared_ptr<CustomCommandRecord> record(std::string speech, std::string command) {
  return std::make_shared<CustomCommandRecord>(CustomCommandRecord{std::move(speech), std::move(command)});
}

std::vector<std::pair<std::string, std::string>> contents(CustomCommandRecords const& records) {
  std::vector<std::pair<std::string, std::string>> result;
  for (auto const& r : records) result.emplace_back(r->speech, r->xp_command);
  return result;
}

class CustomCommandsFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path path = folder.path() / custom_commands_file_name;
};

TEST_F(CustomCommandsFileTest, MissingFileGivesNoRecords) {
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok());
  EXPECT_THAT(loaded.value(), IsEmpty());
}

struct LoadCase {
  char const* name;
  char const* content;
  std::vector<std::pair<std::string, std::string>> records;
};

void PrintTo(LoadCase const& c, std::ostream* out) { *out << c.name; }

class LoadTableTest : public CustomCommandsFileTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(LoadTableTest, ReadsRecordsInFileOrder) {
  writeFile(path, GetParam().content);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(contents(loaded.value()), GetParam().records);
}

INSTANTIATE_TEST_SUITE_P(
    Files, LoadTableTest,
    ::testing::Values(
        LoadCase{"EmptyArray", R"({"commands": []})", {}},
        LoadCase{"NoCommandsMember", R"({"$schema": "x"})", {}},
        LoadCase{"CommandsNotAnArray", R"({"commands": {"speech": "a"}})", {}},
        LoadCase{"RootIsAnArray", R"([{"speech": "a", "xp_command": "b"}])", {}},
        LoadCase{"UpperCasesThePhraseOnly",
                 R"({"commands": [{"speech": "Lights on", "xp_command": "sim/lights/Landing_On"},
                                  {"speech": "t\u00e9st", "xp_command": "x"}]})",
                 {{"LIGHTS ON", "sim/lights/Landing_On"}, {"T\xc3\xa9ST", "x"}}},
        LoadCase{"WrongTypesGiveEmptyTextsAndStay",
                 R"({"commands": [5, {"speech": "only speech"}, {"speech": 1, "xp_command": ["a"]},
                                  null, {"xp_command": "cmd"}]})",
                 {{"", ""}, {"ONLY SPEECH", ""}, {"", ""}, {"", ""}, {"", "cmd"}}}),
    [](auto const& info) { return std::string(info.param.name); });

struct ErrorCase {
  char const* name;
  char const* content;
  char const* error_start;
};

void PrintTo(ErrorCase const& c, std::ostream* out) { *out << c.name; }

class LoadErrorTest : public CustomCommandsFileTest, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(LoadErrorTest, GivesTheErrorText) {
  writeFile(path, GetParam().content);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_FALSE(loaded.ok());
  EXPECT_THAT(loaded.error(), StartsWith(GetParam().error_start));
}

INSTANTIATE_TEST_SUITE_P(Files, LoadErrorTest,
                         ::testing::Values(ErrorCase{"Garbage", "{\"commands\": [", "Failed to parse command file: "},
                                           ErrorCase{"Empty", "", "Failed to parse command file: "},
                                           ErrorCase{"InvalidUtf8", "{\"commands\": \"\xff\"}",
                                                     "Failed to parse command file: "},
                                           ErrorCase{"Null", "null", "Failed to parse command file: "}),
                         [](auto const& info) { return std::string(info.param.name); });

TEST_F(CustomCommandsFileTest, FolderInPlaceOfTheFileCannotBeRead) {
  fs::create_directory(path);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_FALSE(loaded.ok());
  EXPECT_THAT(loaded.error(), StartsWith("Couldn't read file " + path.string() + ": "));
}

TEST_F(CustomCommandsFileTest, WrittenListLoadsAgainWithPhrasesInCapitals) {
  CustomCommandRecords const records{record("gear down", "sim/flight_controls/landing_gear_down"),
                                     record("", ""), record("SAY \"HI\"\\", "a/b")};
  ASSERT_TRUE(writeCustomCommandsFile(path, records).ok());
  EXPECT_EQ(readFile(path),
            "{\"$schema\": \"https://aerolocution.invalid/schema/custom_command_v3.2.json\", "
            "\"commands\": [{\"speech\": \"gear down\", \"xp_command\": "
            "\"sim/flight_controls/landing_gear_down\"}, {\"speech\": \"\", \"xp_command\": \"\"}, "
            "{\"speech\": \"SAY \\\"HI\\\"\\\\\", \"xp_command\": \"a/b\"}]}");
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_THAT(contents(loaded.value()),
              ElementsAre(std::pair<std::string, std::string>{"GEAR DOWN", "sim/flight_controls/landing_gear_down"},
                          std::pair<std::string, std::string>{"", ""},
                          std::pair<std::string, std::string>{"SAY \"HI\"\\", "a/b"}));
}

TEST_F(CustomCommandsFileTest, InvalidUtf8IsReplacedWhenWriting) {
  ASSERT_TRUE(writeCustomCommandsFile(path, {record("OK \xc3", "cmd\xff")}).ok());
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_THAT(contents(loaded.value()),
              ElementsAre(std::pair<std::string, std::string>{"OK \xef\xbf\xbd", "cmd\xef\xbf\xbd"}));
}

TEST_F(CustomCommandsFileTest, SaveThatFailsMidwayLeavesThePreviousFileWhole) {
  ASSERT_TRUE(writeCustomCommandsFile(path, {record("FLAPS UP", "sim/flaps_up")}).ok());
  auto const before = readFile(path);
  CustomCommandRecords many;
  for (int i = 0; i < 200; ++i) many.push_back(record("PHRASE NUMBER " + std::to_string(i), "sim/some/command"));
  ValueOrError<void> written;
  {
    FileSizeLimit limit(1024);
    written = writeCustomCommandsFile(path, many);
  }
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "Failed to write to file " + path.string());
  EXPECT_EQ(readFile(path), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(CustomCommandsFileTest, SaveIntoMissingFolderFails) {
  auto const missing = folder.path() / "missing" / custom_commands_file_name;
  auto const written = writeCustomCommandsFile(missing, {record("A", "b")});
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "Failed to write to file " + missing.string());
}

TEST_F(CustomCommandsFileTest, SaveWritesThroughALinkAndKeepsPermissions) {
  auto const real = folder.path() / "real.json";
  writeFile(real, "{}");
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, path);
  ASSERT_TRUE(writeCustomCommandsFile(path, {record("A", "b")}).ok());
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value().size(), 1u);
}

TEST(StringSplitTest, KeepsEmptyPieces) {
  EXPECT_THAT(string_split("GEAR  DOWN", ' '), ElementsAre("GEAR", "", "DOWN"));
  EXPECT_THAT(string_split("", ' '), ElementsAre(""));
  EXPECT_THAT(string_split("WORD", ' '), ElementsAre("WORD"));
  EXPECT_THAT(string_split(" A ", ' '), ElementsAre("", "A", ""));
  EXPECT_THAT(string_split("a/b/c", '/'), ElementsAre("a", "b", "c"));
}

TEST(CustomPhraseCheckTest, AcceptsOnlyPhrasesTheGrammarCanHold) {
  for (char const* good : {"GEAR DOWN", "A", "O'NEILL 7", "U.S. AIR-FORCE"})
    EXPECT_EQ(customPhraseProblem(good), "") << good;
  for (char const* bad : {"", " GEAR", "GEAR ", "GEAR  DOWN", "GEAR;DOWN", "<RULE>", "T\xc3\x89ST", "A\tB"})
    EXPECT_NE(customPhraseProblem(bad), "") << bad;
}

TEST(CustomLiteralsTest, DropsOnlyAdjacentRepeats) {
  EXPECT_THAT(getLiterals({record("GEAR DOWN", "a"), record("DOWN LOW", "b")}), ElementsAre("GEAR", "DOWN", "LOW"));
  EXPECT_THAT(getLiterals({record("A B", "a"), record("B A", "b")}), ElementsAre("A", "B", "A"));
  EXPECT_THAT(getLiterals({}), IsEmpty());
}

TEST(CustomLiteralsTest, UnusablePhrasesAddNoWords) {
  EXPECT_THAT(getLiterals({record("", "x"), record("GEAR  UP", "y"), record("OK NOW", "z"), nullptr}),
              ElementsAre("OK", "NOW"));
}

TEST(UsableCustomCommandsTest, LeavesOutAndLogsUnusablePhrases) {
  std::ostringstream log;
  auto const good = record("LIGHTS ON", "sim/lights/on");
  auto const usable = usableCustomCommands({record("", ""), good, record("BAD,WORD", "c"), nullptr}, log);
  ASSERT_EQ(usable.size(), 1u);
  EXPECT_EQ(usable[0], good);
  EXPECT_EQ(log.str(),
            "Custom command \"\" () left out: the phrase is empty\n"
            "Custom command \"BAD,WORD\" (c) left out: the word \"BAD,WORD\" holds a character other "
            "than a letter, digit, apostrophe, period or hyphen\n");
}
}  // namespace
