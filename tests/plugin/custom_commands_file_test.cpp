/*
 * Tests the custom commands file: parsing its JSON into records whose phrases are upper-cased,
 * writing it back so that a failed write leaves the previous file whole, the checks that decide
 * which phrases and how many records the grammar takes, and CustomCommandsFile, which keeps a copy
 * of any version a save would otherwise lose. A reading ends Whole, InPart or Failed with a
 * problem text, and loading turns only Failed into an error. CustomCommandsFile remembers what it
 * last read or wrote; a save after another program changed the file, or after a load that was not
 * Whole, first copies or moves the old file to a name ending in .changed or .unreadable. Each
 * fixture test works in its own temporary folder.
 */
#include "plugin/custom_commands_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "commands/custom_command_places.h"
#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"
#include "grammar/parser.h"
#include "parser/utf8_text.h"
#include "../support/repeated_text.h"
#include "temporary_folder.h"

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {
// A shared record as the reading, writing and checking functions take them, speech first, command
// second.
std::shared_ptr<CustomCommandRecord> record(std::string speech, std::string command) {
  return std::make_shared<CustomCommandRecord>(CustomCommandRecord{std::move(speech), std::move(command)});
}

// Flattens records to (speech, command) pairs so they compare and print as plain values.
std::vector<std::pair<std::string, std::string>> contents(CustomCommandRecords const& records) {
  std::vector<std::pair<std::string, std::string>> result;
  for (auto const& r : records) result.emplace_back(r->speech, r->xp_command);
  return result;
}

// The file is not created here: path only names where the plug-in's file would be inside the
// test's own folder.
class CustomCommandsFileTest : public ::testing::Test {
 protected:
  TemporaryFolder folder;
  fs::path path = folder.path() / custom_commands_file_name;
};

TEST_F(CustomCommandsFileTest, MissingFileGivesNoRecords) {
  // A missing file is an empty list and not an error.
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok());
  EXPECT_THAT(loaded.value(), IsEmpty());
}

struct LoadCase {
  char const* name;
  char const* content;
  CustomCommandsReading::Outcome outcome;
  std::vector<std::pair<std::string, std::string>> records;
};

// Lets gtest print the case name instead of a byte dump of the struct.
void PrintTo(LoadCase const& c, std::ostream* out) { *out << c.name; }

class LoadTableTest : public CustomCommandsFileTest, public ::testing::WithParamInterface<LoadCase> {};

// The reading keeps the raw text beside the records; loading must give the same records for InPart
// as for Whole, since only Failed is an error.
TEST_P(LoadTableTest, ReadsRecordsInFileOrder) {
  writeFile(path, GetParam().content);
  auto const reading = readCustomCommandsFile(path);
  EXPECT_EQ(reading.outcome, GetParam().outcome) << reading.problem;
  EXPECT_EQ(reading.text, GetParam().content);
  EXPECT_EQ(contents(reading.records), GetParam().records);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(contents(loaded.value()), GetParam().records);
}

// Speech is upper-cased, the two-byte é included, while xp_command stays as written; entries of a
// wrong type or with a member missing still give a record, with empty texts where a text was not
// found.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadTableTest,
    ::testing::Values(
        LoadCase{"EmptyArray", R"({"commands": []})", CustomCommandsReading::Whole, {}},
        LoadCase{"UpperCasesThePhraseOnly",
                 R"({"commands": [{"speech": "Lights on", "xp_command": "sim/lights/Landing_On"},
                                  {"speech": "t\u00e9st", "xp_command": "x"}]})",
                 CustomCommandsReading::Whole,
                 {{"LIGHTS ON", "sim/lights/Landing_On"}, {"T\xc3\xa9ST", "x"}}},
        LoadCase{"SchemaOfAnyKind", R"({"$schema": 5, "commands": [{"xp_command": "c", "speech": "s"}]})",
                 CustomCommandsReading::Whole, {{"S", "c"}}},
        // What a save would not write again: read, but the file is not read whole.
        LoadCase{"WrongTypesGiveEmptyTextsAndStay",
                 R"({"commands": [5, {"speech": "only speech"}, {"speech": 1, "xp_command": ["a"]},
                                  null, {"xp_command": "cmd"}]})",
                 CustomCommandsReading::InPart,
                 {{"", ""}, {"ONLY SPEECH", ""}, {"", ""}, {"", ""}, {"", "cmd"}}},
        LoadCase{"RecordWithAMemberMore", R"({"commands": [{"speech": "a", "xp_command": "b", "note": "mine"}]})",
                 CustomCommandsReading::InPart, {{"A", "b"}}},
        LoadCase{"FileWithAMemberMore", R"({"version": 2, "commands": [{"speech": "a", "xp_command": "b"}]})",
                 CustomCommandsReading::InPart, {{"A", "b"}}},
        // The JSON library keeps the last value of a repeated key: the others are not read.
        LoadCase{"CommandsTwice",
                 R"({"commands": [{"speech": "a", "xp_command": "b"}], "commands": [{"speech": "c", "xp_command": "d"}]})",
                 CustomCommandsReading::InPart, {{"C", "d"}}},
        LoadCase{"SpeechTwiceInARecord", R"({"commands": [{"speech": "a", "speech": "c", "xp_command": "d"}]})",
                 CustomCommandsReading::InPart, {{"C", "d"}}}),
    [](auto const& info) { return std::string(info.param.name); });

// The problem numbers entries from 1, folds later bad entries into "and N more", and names unknown
// top-level members before bad entries and repeated keys before both, joined by semicolons;
// "$schema" of any value is never a fault.
TEST_F(CustomCommandsFileTest, ReadInPartSaysWhatASaveWouldNotWriteAgain) {
  struct Case {
    char const* content;
    char const* problem;
  };
  for (auto const& c : {
           Case{R"({"commands": [{"speech": "a", "xp_command": "b"}, 7, {"speech": "c"}, {}]})",
                "entry 2 of \"commands\" (and 2 more) is not a record of just a \"speech\" and an \"xp_command\" text"},
           Case{R"({"commands": [{"speech": "a", "xp_command": "b", "x": 1}]})",
                "entry 1 of \"commands\" is not a record of just a \"speech\" and an \"xp_command\" text"},
           Case{R"({"owner": "me", "commands": [[]]})",
                "its member \"owner\" is not part of a list of commands; entry 1 of \"commands\" is not a record "
                "of just a \"speech\" and an \"xp_command\" text"},
           Case{R"({"commands": [], "$schema": "s", "commands": [{"speech": "a", "xp_command": "b"}]})",
                "the key \"commands\" appears more than once in the file's top level (only its last value was read)"},
           Case{R"({"commands": [{"speech": "a", "xp_command": "b"}, 7,
                                 {"xp_command": "b", "speech": "a", "xp_command": "c"}]})",
                "the key \"xp_command\" appears more than once in entry 3 of \"commands\" (only its last value was "
                "read); entry 2 of \"commands\" is not a record of just a \"speech\" and an \"xp_command\" text"},
           Case{R"({"$schema": {"v": 1, "v": 2}, "commands": []})",
                "the key \"v\" appears more than once in an object inside the file (only its last value was read)"},
       }) {
    auto const reading = parseCustomCommands(c.content);
    EXPECT_EQ(reading.outcome, CustomCommandsReading::InPart) << c.content;
    EXPECT_EQ(reading.problem, c.problem) << c.content;
  }
}

// content is a std::string so cases can be built at run time, such as the deeply nested one and
// the one over the size limit.
struct ErrorCase {
  char const* name;
  std::string content;
  char const* error_start;
};

void PrintTo(ErrorCase const& c, std::ostream* out) { *out << c.name; }

class LoadErrorTest : public CustomCommandsFileTest, public ::testing::WithParamInterface<ErrorCase> {};

// Each failed load is also Failed to the reader, with no records at all.
TEST_P(LoadErrorTest, GivesTheErrorText) {
  writeFile(path, GetParam().content);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_FALSE(loaded.ok());
  EXPECT_THAT(loaded.error(), StartsWith(GetParam().error_start));
  auto const reading = readCustomCommandsFile(path);
  EXPECT_EQ(reading.outcome, CustomCommandsReading::Failed);
  EXPECT_THAT(reading.records, IsEmpty());
}

// The message for well-formed JSON that is not an object holding a "commands" list.
constexpr char const* kNotAList =
    "The file is not a list of commands: it must be a JSON object whose \"commands\" is a list of records "
    "of \"speech\" and \"xp_command\"";

// A hundred thousand nested arrays are expected to parse and then fail only for their shape; a
// file over kMaxCustomCommandsFileBytes fails as a read error, not a parse error.
INSTANTIATE_TEST_SUITE_P(
    Files, LoadErrorTest,
    ::testing::Values(ErrorCase{"Garbage", "{\"commands\": [", "Failed to parse command file: "},
                      ErrorCase{"TrailingComma", R"({"commands": [{"speech": "a", "xp_command": "b"},]})",
                                "Failed to parse command file: "},
                      ErrorCase{"Empty", "", "Failed to parse command file: "},
                      ErrorCase{"InvalidUtf8", "{\"commands\": \"\xff\"}", "Failed to parse command file: "},
                      ErrorCase{"Null", "null", "Failed to parse command file: it holds only null"},
                      ErrorCase{"RootIsAnArray", R"([{"speech": "a", "xp_command": "b"}])", kNotAList},
                      ErrorCase{"NoCommandsMember", R"({"$schema": "x"})", kNotAList},
                      ErrorCase{"CommandsNotAnArray", R"({"commands": {"speech": "a"}})", kNotAList},
                      ErrorCase{"DeeplyNested", std::string(100000, '[') + std::string(100000, ']'), kNotAList},
                      ErrorCase{"OverTheSizeLimit",
                                R"({"commands": [{"speech": ")" + std::string(kMaxCustomCommandsFileBytes, 'A') +
                                    R"(", "xp_command": "b"}]})",
                                "Couldn't read file "}),
    [](auto const& info) { return std::string(info.param.name); });

TEST_F(CustomCommandsFileTest, FolderInPlaceOfTheFileCannotBeRead) {
  // A folder at the path is not taken for a missing file: it is a read error naming the path.
  fs::create_directory(path);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_FALSE(loaded.ok());
  EXPECT_THAT(loaded.error(), StartsWith("Couldn't read file " + path.string() + ": "));
}

// Records are written as given, lower case included, and only loading upper-cases them; the
// expected text shows the one-line layout with $schema first and the JSON escapes for quote and
// backslash.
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
  // A lone lead byte and a byte that never occurs in UTF-8 are each written as the replacement
  // character U+FFFD.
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
    // Inside this scope writes are held to 1024 bytes, far less than two hundred records need, so
    // the write fails partway.
    FileSizeLimit limit(1024);
    written = writeCustomCommandsFile(path, many);
  }
  ASSERT_FALSE(written.ok());
  // The error names the path only, with no system reason after it.
  EXPECT_EQ(written.error(), "Failed to write to file " + path.string());
  EXPECT_EQ(readFile(path), before);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(CustomCommandsFileTest, SaveIntoMissingFolderFails) {
  // A missing parent folder is not created: the save fails with the same message as any failed
  // write.
  auto const missing = folder.path() / "missing" / custom_commands_file_name;
  auto const written = writeCustomCommandsFile(missing, {record("A", "b")});
  ASSERT_FALSE(written.ok());
  EXPECT_EQ(written.error(), "Failed to write to file " + missing.string());
}

TEST_F(CustomCommandsFileTest, SaveWritesThroughALinkAndKeepsPermissions) {
  auto const real = folder.path() / "real.json";
  writeFile(real, "{}");
  // Owner-only permissions on the target must survive the save, and the link must stay a link
  // rather than become a regular file.
  fs::permissions(real, fs::perms::owner_read | fs::perms::owner_write);
  fs::create_symlink(real, path);
  ASSERT_TRUE(writeCustomCommandsFile(path, {record("A", "b")}).ok());
  EXPECT_TRUE(fs::is_symlink(path));
  EXPECT_EQ(fs::status(real).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  auto const loaded = loadCustomCommandsFile(path);
  ASSERT_TRUE(loaded.ok());
  EXPECT_EQ(loaded.value().size(), 1u);
}

// Splitting keeps an empty piece at either end and between doubled separators; an empty string is
// one empty piece.
TEST(StringSplitTest, KeepsEmptyPieces) {
  EXPECT_THAT(string_split("GEAR  DOWN", ' '), ElementsAre("GEAR", "", "DOWN"));
  EXPECT_THAT(string_split("", ' '), ElementsAre(""));
  EXPECT_THAT(string_split("WORD", ' '), ElementsAre("WORD"));
  EXPECT_THAT(string_split(" A ", ' '), ElementsAre("", "A", ""));
  EXPECT_THAT(string_split("a/b/c", '/'), ElementsAre("a", "b", "c"));
}

// An empty result means accepted: only words of ASCII letters, digits, apostrophes, periods and
// hyphens joined by single spaces pass, so leading, trailing or doubled spaces, other punctuation,
// tabs and É are refused.
TEST(CustomPhraseCheckTest, AcceptsOnlyPhrasesTheGrammarCanHold) {
  for (char const* good : {"GEAR DOWN", "A", "O'NEILL 7", "U.S. AIR-FORCE"})
    EXPECT_EQ(customPhraseProblem(good), "") << good;
  for (char const* bad : {"", " GEAR", "GEAR ", "GEAR  DOWN", "GEAR;DOWN", "<RULE>", "T\xc3\x89ST", "A\tB"})
    EXPECT_NE(customPhraseProblem(bad), "") << bad;
}

// n words "WORD0 WORD1 ...", or n copies of `word` when given.
std::string phraseOf(std::size_t n, std::string const& word = "") {
  // phraseOf(3) is "W0 W1 W2" and phraseOf(3, "A") is "A A A": n words and n - 1 spaces.
  std::string phrase;
  for (std::size_t i = 0; i < n; ++i) phrase += (i ? " " : "") + (word.empty() ? "W" + std::to_string(i) : word);
  return phrase;
}

TEST(CustomPhraseCheckTest, RefusesPhrasesLongerThanAnyoneSays) {
  struct Case {
    std::string phrase;
    std::string problem;
  };
  // The word count is checked even for one-letter words, so seventeen "A"s fail on words although
  // only 33 characters long.
  std::string const tooManyWords = "the phrase has more than 16 words";
  std::string const tooLong = "the phrase is longer than 160 characters";
  for (auto const& c : {Case{phraseOf(16), ""}, Case{phraseOf(17), tooManyWords},
                        Case{phraseOf(17, "A"), tooManyWords},
                        Case{std::string(160, 'A'), ""}, Case{std::string(161, 'A'), tooLong},
                        Case{phraseOf(16, "ABCDEFGHI"), ""},    // 16 * 10 - 1 = 159 characters
                        Case{phraseOf(16, "ABCDEFGHIJ"), tooLong},  // 175
                        // About 63 KB, as the file that once stopped every start.
                        Case{phraseOf(10000, "ALTITUDE"), tooLong}})
    EXPECT_EQ(customPhraseProblem(c.phrase), c.problem) << c.phrase.substr(0, 40) << "... of " << c.phrase.size();
  // The first argument is a zero-based place, the second the number taken; places 0 to 999 pass,
  // and place 1000, the 1001st record, is out.
  EXPECT_EQ(customCommandLeftOutForPlace(0, 1000), "");
  EXPECT_EQ(customCommandLeftOutForPlace(999, 1000), "");
  EXPECT_EQ(customCommandLeftOutForPlace(1000, 1000), "only the first 1000 custom commands are used");
}

// The limit counts characters as the pilot sees them: a phrase of two-byte letters within 160
// characters is refused for its letters (the grammar takes ASCII only), never for its length.
TEST(CustomPhraseCheckTest, CountsCharactersNotBytes) {
  // n copies of a letter that takes two bytes in UTF-8.
  auto const letters = [](std::size_t n) { return repeated(kTwoByteLetter, n); };
  auto const refusedFor = [](std::string const& word) {
    return "the word \"" + word + "\" holds a character other than a letter, digit, apostrophe, period or hyphen";
  };
  struct Case {
    char const* what;
    std::string phrase;
    std::string problem;
  };
  // Sixteen words of five letters are 80 letters and 15 spaces, 95 characters in 175 bytes;
  // sixteen of nine plus one letter are 144 + 15 + 1 = 160 characters in 305 bytes, refused only
  // for the first word; one letter more makes 161, and length is checked first.
  std::vector<Case> const cases{
      {"95 characters in 175 bytes", phraseOf(16, letters(5)), refusedFor(letters(5))},
      {"160 characters in 305 bytes", phraseOf(16, letters(9)) + letters(1), refusedFor(letters(9))},
      {"161 characters", phraseOf(16, letters(9)) + letters(2), "the phrase is longer than 160 characters"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(customPhraseProblem(c.phrase), c.problem);
  }
}

// Each phrase is split into words, and a word is dropped only when equal to the one just before
// it: DOWN ending one phrase and starting the next appears once, but "A B", "B A" gives A, B, A.
TEST(CustomLiteralsTest, DropsOnlyAdjacentRepeats) {
  EXPECT_THAT(getLiterals({record("GEAR DOWN", "a"), record("DOWN LOW", "b")}), ElementsAre("GEAR", "DOWN", "LOW"));
  EXPECT_THAT(getLiterals({record("A B", "a"), record("B A", "b")}), ElementsAre("A", "B", "A"));
  EXPECT_THAT(getLiterals({}), IsEmpty());
}

TEST(CustomLiteralsTest, UnusablePhrasesAddNoWords) {
  // Empty phrases, doubled spaces and null records add no words; OK NOW still does.
  EXPECT_THAT(getLiterals({record("", "x"), record("GEAR  UP", "y"), record("OK NOW", "z"), nullptr}),
              ElementsAre("OK", "NOW"));
}

TEST(UsableCustomCommandsTest, LeavesOutAndLogsUnusablePhrases) {
  std::ostringstream log;
  auto const good = record("LIGHTS ON", "sim/lights/on");
  // Each refused record logs one line quoting phrase and command, with the empty phrase given its
  // own reason; the null record is dropped without a line.
  auto const usable = usableCustomCommands({record("", ""), good, record("BAD,WORD", "c"), nullptr}, log);
  ASSERT_EQ(usable.size(), 1u);
  EXPECT_EQ(usable[0], good);
  EXPECT_EQ(log.str(),
            "Custom command \"\" () left out: the phrase is empty\n"
            "Custom command \"BAD,WORD\" (c) left out: the word \"BAD,WORD\" holds a character other "
            "than a letter, digit, apostrophe, period or hyphen\n");
}

TEST(UsableCustomCommandsTest, LeavesOutAPhraseOfThousandsOfWordsAndNamesItByItsStart) {
  std::ostringstream log;
  auto const good = record("LIGHTS ON", "sim/lights/on");
  std::string const huge = phraseOf(10000, "ALTITUDE");
  auto const usable = usableCustomCommands({record(huge, std::string(5000, 'c')), good}, log);
  ASSERT_EQ(usable.size(), 1u);
  EXPECT_EQ(usable[0], good);
  // Each quoted text is cut to 159 characters plus an ellipsis, 160 in all, and the command is cut
  // the same way.
  EXPECT_EQ(log.str(), "Custom command \"" + huge.substr(0, 159) + "\u2026\" (" + std::string(159, 'c') +
                           "\u2026) left out: the phrase is longer than 160 characters\n");
  // The huge phrase gives no words to the grammar either.
  EXPECT_THAT(getLiterals({record(huge, "c"), good}), ElementsAre("LIGHTS", "ON"));

  // Neither does the grammar take it.
  std::ostringstream grammarLog;
  // With its only record refused, no grammar is built, and the refusal is logged in the grammar's
  // own words.
  EXPECT_FALSE(createCustomCommandParser({record(huge, "c")}, grammarLog).has_value());
  EXPECT_THAT(grammarLog.str(), ::testing::HasSubstr("left out of the grammar: the phrase is longer than 160"));
}

// Text not valid UTF-8 is refused by the JSON writer, as by a font or a log reader.
bool validUtf8(std::string const& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (nlohmann::json::exception const&) {
    return false;
  }
}

// A phrase or command of two-byte characters is cut in the log between characters, at 160
// characters with the cut marked, whichever byte the limit falls on.
TEST(UsableCustomCommandsTest, CutsLongTextsInTheLogBetweenCharacters) {
  auto const letters = [](std::size_t n) { return repeated(kTwoByteLetter, n); };
  struct Case {
    char const* what;
    std::string speech;
    std::string command;
    std::string logged;
  };
  // "A" and 200 letters are cut to A and 158 letters, 159 characters, and "sim/" and 155 letters
  // also make 159; in the second case 100 letters are 200 bytes but only 100 characters, so
  // nothing is cut and the letters themselves are the fault.
  std::vector<Case> const cases{
      {"the limit falls inside a character", "A" + letters(200), "sim/" + letters(200),
       "Custom command \"A" + letters(158) + "\u2026\" (sim/" + letters(155) +
           "\u2026) left out: the phrase is longer than 160 characters\n"},
      {"within the limit in characters, over it in bytes", letters(100), "sim/" + letters(100),
       "Custom command \"" + letters(100) + "\" (sim/" + letters(100) + ") left out: the word \"" + letters(100) +
           "\" holds a character other than a letter, digit, apostrophe, period or hyphen\n"},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    std::ostringstream log;
    EXPECT_THAT(usableCustomCommands({record(c.speech, c.command)}, log), IsEmpty());
    EXPECT_EQ(log.str(), c.logged);
    EXPECT_TRUE(validUtf8(log.str()));

    std::ostringstream grammarLog;
    EXPECT_FALSE(createCustomCommandParser({record(c.speech, c.command)}, grammarLog).has_value());
    EXPECT_TRUE(validUtf8(grammarLog.str()));
    // Whatever it quotes, the grammar's log stays under a thousand bytes.
    EXPECT_LT(grammarLog.str().size(), 1000u);
  }
}

// The thousand counts places, not usable records: the refused first record holds place 0, so
// records 1 to 999 are taken and records 1000 to 1002 are the three in the summary line.
TEST(UsableCustomCommandsTest, TakesTheFirstThousandRecordsAndLogsTheRestInOneLine) {
  CustomCommandRecords records;
  records.push_back(record("BAD,WORD", "c"));  // left out, but it still holds its place
  for (int i = 1; i < 1003; ++i) records.push_back(record("PHRASE " + std::to_string(i), "sim/c"));
  std::ostringstream log;
  auto const usable = usableCustomCommands(records, log);
  ASSERT_EQ(usable.size(), 999u);
  EXPECT_EQ(usable.front(), records[1]);
  EXPECT_EQ(usable.back(), records[999]);
  EXPECT_THAT(log.str(), ::testing::EndsWith("\n3 of the custom commands are left out of the grammar (only the first "
                                              "1000 custom commands are used); they stay in the list and the file\n"));
  // The words stop at the same place, so the last one comes from "PHRASE 999".
  auto const words = getLiterals(records);
  EXPECT_EQ(words.back(), "999");

  std::ostringstream none;
  // With exactly 1000 records none is out for its place, and no summary line is written.
  records.resize(1000);
  EXPECT_EQ(usableCustomCommands(records, none).size(), 999u);
  EXPECT_EQ(none.str().find("left out of the grammar"), std::string::npos);
}

// The grammar takes as long to build and to search as all custom phrases have words: past
// 4,000 in all, the records after are left out for their place, as those past the thousandth.
TEST(UsableCustomCommandsTest, TakesTheRecordsUpToFourThousandWordsInAll) {
  struct Case {
    char const* name;
    std::size_t count;
    std::size_t words;
    std::size_t taken;
  };
  // 250 sixteen-word phrases make exactly 4000 words and 1000 four-word phrases make 4000 too,
  // both taken whole, so the limit includes 4000; the 251st sixteen-word phrase goes past it.
  for (auto const& c : {Case{"a thousand of four words", 1000, 4, 1000}, Case{"a thousand of sixteen", 1000, 16, 250},
                        Case{"three hundred of four", 300, 4, 300}, Case{"a hundred of sixteen", 100, 16, 100},
                        Case{"251 of sixteen", 251, 16, 250}}) {
    CustomCommandRecords records;
    for (std::size_t i = 0; i < c.count; ++i) records.push_back(record(phraseOf(c.words), "sim/c"));
    std::ostringstream log;
    EXPECT_EQ(usableCustomCommands(records, log).size(), c.taken) << c.name;
    // The same count as usableCustomCommands, without a log.
    EXPECT_EQ(customCommandsTaken(records), c.taken) << c.name;
    if (c.taken < c.count)
      EXPECT_THAT(log.str(), ::testing::HasSubstr(std::to_string(c.count - c.taken) +
                                                  " of the custom commands are left out of the grammar (only the "
                                                  "custom commands up to 4000 words in all are used)"))
          << c.name;
  }
  // A phrase the grammar leaves out counts no words; every record after the limit is out,
  // however short.
  CustomCommandRecords records{record(phraseOf(17), "sim/too-long")};
  // The refused 17-word phrase at place 0 counts nothing, so places 1 to 250 still hold 4000 words
  // and GEAR at place 251 is out, though a single word.
  for (int i = 0; i < 250; ++i) records.push_back(record(phraseOf(16), "sim/c"));
  records.push_back(record("GEAR", "sim/short"));
  EXPECT_EQ(customCommandsTaken(records), 251u);
  EXPECT_EQ(customCommandLeftOutForPlace(250, 251), "");
  EXPECT_EQ(customCommandLeftOutForPlace(251, 251), "only the custom commands up to 4000 words in all are used");
  EXPECT_EQ(customCommandLeftOutForPlace(1000, 251), "only the first 1000 custom commands are used");
  // The record out for its place gives the grammar no words.
  EXPECT_THAT(getLiterals(records), ::testing::Not(::testing::Contains("GEAR")));
}

TEST(UsableCustomCommandsTest, APhraseThatTakesABuiltInCommandsPlaceIsKeptAndLogged) {
  std::ostringstream log;
  // The phrase of a built-in command is taken even mapped to another command; the log names the
  // built-in it replaces.
  auto const takeover = record("LANDING GEAR DOWN", "sim/flight_controls/landing_gear_up");
  auto const own = record("OPEN THE DOOR", "sim/door");
  auto const usable = usableCustomCommands({takeover, own}, log);
  EXPECT_THAT(usable, ElementsAre(takeover, own));
  EXPECT_EQ(log.str(),
            "Custom command \"LANDING GEAR DOWN\" (sim/flight_controls/landing_gear_up) takes the place of the "
            "built-in command Gear(Down) with the same phrase\n");
}

// The file as the running plug-in reads and saves it: nothing the pilot (or another program)
// put there is gone after a save.
class KeptFileTest : public CustomCommandsFileTest {
 protected:
  // Built on path before any file exists; it remembers what it last read or wrote, which decides
  // whether a save first keeps a copy.
  CustomCommandsFile file{path};
  // The folder's entries other than the file, by name.
  std::vector<std::string> others() const {
    // Every entry of the folder but the file itself, sorted, so a copy's name can be checked
    // exactly.
    std::vector<std::string> names;
    for (auto const& entry : fs::directory_iterator(folder.path()))
      if (entry.path() != path) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // The file's own name with a suffix, in the same folder.
  fs::path beside(std::string const& suffix) const { return folder.path() / (custom_commands_file_name + suffix); }
};

struct KeptCase {
  char const* name;
  std::string content;
  CustomCommandsReading::Outcome outcome;
  std::size_t records;
};

void PrintTo(KeptCase const& c, std::ostream* out) { *out << c.name; }

class KeptAtLoadTest : public KeptFileTest, public ::testing::WithParamInterface<KeptCase> {};

// A file the plug-in could not read whole is copied aside at the start, the pilot is told
// where, and the save writes over the file only then.
TEST_P(KeptAtLoadTest, CopiesTheFileAsideBeforeTheListIsSavedOverIt) {
  writeFile(path, GetParam().content);
  // The notice starts with the reading's problem and then names the copy kept beside the file.
  auto const loaded = file.load();
  EXPECT_EQ(loaded.reading.outcome, GetParam().outcome);
  EXPECT_EQ(loaded.reading.records.size(), GetParam().records);
  EXPECT_THAT(loaded.notice, StartsWith(loaded.reading.problem + "\nThe file as it was is kept in \"" +
                                        beside(".unreadable").string() + "\"."));
  EXPECT_EQ(readFile(beside(".unreadable")), GetParam().content);

  auto const saved = file.save(loaded.reading.records);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(saved.value(), "") << "the version on disk is kept already";
  // The save writes exactly the text customCommandsFileText gives for these records, and leaves
  // the copy untouched.
  EXPECT_EQ(readFile(path), customCommandsFileText(loaded.reading.records));
  EXPECT_EQ(readFile(beside(".unreadable")), GetParam().content);
  EXPECT_THAT(others(), ElementsAre(std::string(custom_commands_file_name) + ".unreadable"));

  // At the next start the same broken file would be kept under the same name again.
  writeFile(path, GetParam().content);
  CustomCommandsFile again(path);
  EXPECT_NE(again.load().notice, "");
  // The same content kept again adds no numbered copy, so one entry remains besides the file.
  EXPECT_EQ(others().size(), 1u);
}

// A trailing comma or a top-level array fail with no records; an extra member or a repeated key
// read in part with one record.
INSTANTIATE_TEST_SUITE_P(
    Files, KeptAtLoadTest,
    ::testing::Values(
        KeptCase{"TrailingComma",
                 "{\"commands\": [{\"speech\": \"gear down\", \"xp_command\": \"sim/gear\"},\n"
                 "              {\"speech\": \"flaps up\", \"xp_command\": \"sim/flaps\"},]}",
                 CustomCommandsReading::Failed, 0},
        KeptCase{"TopLevelArray", R"([{"speech": "gear down", "xp_command": "sim/gear"}])",
                 CustomCommandsReading::Failed, 0},
        KeptCase{"RecordWithANote", R"({"commands": [{"speech": "a", "xp_command": "b", "note": "my own"}]})",
                 CustomCommandsReading::InPart, 1},
        // A second block pasted after the first: the list shows the second only, and the first
        // is kept in the copy.
        KeptCase{"PastedSecondBlock",
                 "{\"commands\": [{\"speech\": \"gear down\", \"xp_command\": \"sim/gear\"},\n"
                 "              {\"speech\": \"flaps up\", \"xp_command\": \"sim/flaps\"}],\n"
                 " \"commands\": [{\"speech\": \"beacon on\", \"xp_command\": \"sim/beacon\"}]}",
                 CustomCommandsReading::InPart, 1},
        KeptCase{"SpeechTwice", R"({"commands": [{"speech": "gear down", "speech": "gear up", "xp_command": "g"}]})",
                 CustomCommandsReading::InPart, 1}),
    [](auto const& info) { return std::string(info.param.name); });

// A file under the size limit may hold a member name or an unterminated string of a megabyte:
// the message and the log quote only its start, never splitting a character, and the file is
// still kept whole.
TEST_F(KeptFileTest, TextsQuotedFromTheFileAreBoundedInTheNotice) {
  // A million-byte name and a half-million run of two-byte letters stay under
  // kMaxCustomCommandsFileBytes, as asserted below, so the file is parsed and only the quoting has
  // to bound them.
  std::string const million(1000000, 'n');
  std::string const twoByteRun = "A" + repeated(kTwoByteLetter, 500000);
  struct Case {
    char const* what;
    std::string content;
    CustomCommandsReading::Outcome outcome;
    std::string problemStart;
  };
  std::vector<Case> const cases{
      {"member name of a million characters", "{\"" + million + "\": 1, \"commands\": []}",
       CustomCommandsReading::InPart, "its member \"nnnnnnnnnn"},
      {"member name of two-byte characters", "{\"" + twoByteRun + "\": 1, \"commands\": []}",
       CustomCommandsReading::InPart, "its member \"A\u00c9\u00c9"},
      {"repeated key of half a million characters",
       "{\"" + million.substr(500000) + "\": 1, \"" + million.substr(500000) + "\": 2, \"commands\": []}",
       CustomCommandsReading::InPart, "the key \"nnnnnnnnnn"},
      {"unterminated string of a megabyte", "{\"commands\": [{\"speech\": \"" + million,
       CustomCommandsReading::Failed, "Failed to parse command file: "},
      {"unterminated string of two-byte characters", "{\"commands\": [{\"speech\": \"" + twoByteRun,
       CustomCommandsReading::Failed, "Failed to parse command file: "},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_LT(c.content.size(), kMaxCustomCommandsFileBytes);
    writeFile(path, c.content);
    auto const loaded = file.load();
    EXPECT_EQ(loaded.reading.outcome, c.outcome);
    EXPECT_THAT(loaded.reading.problem, StartsWith(c.problemStart));
    // At most 400 characters counted as UTF-8 characters, not bytes.
    EXPECT_LE(characterCount(loaded.reading.problem), 400u) << loaded.reading.problem.substr(0, 400);
    EXPECT_THAT(loaded.reading.problem, ::testing::HasSubstr("\u2026")) << "the cut is marked";
    EXPECT_TRUE(validUtf8(loaded.notice));
    EXPECT_LT(loaded.notice.size(), 2000u);
    EXPECT_EQ(readFile(beside(".unreadable")), c.content) << "the file itself is kept whole";
    // The copy is removed so the next case's load finds its name free.
    fs::remove(beside(".unreadable"));
  }
}

// A file read whole is not copied, and saves by the same object that wrote it last find it as they
// left it, so no copy is made either.
TEST_F(KeptFileTest, AFileReadWholeIsNotCopiedAndSavesAgainWithoutCopies) {
  ASSERT_TRUE(writeCustomCommandsFile(path, {record("GEAR UP", "sim/gear_up")}).ok());
  auto const loaded = file.load();
  EXPECT_EQ(loaded.reading.outcome, CustomCommandsReading::Whole);
  EXPECT_EQ(loaded.notice, "");
  for (char const* phrase : {"FLAPS UP", "FLAPS DOWN"}) {
    auto const saved = file.save({record(phrase, "sim/flaps")});
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved.value(), "");
  }
  // Only the last save's record is on disk.
  EXPECT_THAT(contents(loadCustomCommandsFile(path).value()), ElementsAre(std::pair<std::string, std::string>{"FLAPS DOWN", "sim/flaps"}));
  EXPECT_THAT(others(), IsEmpty());
}

// Another program wrote the file while the plug-in ran: its version is kept at the save.
TEST_F(KeptFileTest, AVersionAnotherProgramWroteIsKeptAtTheSave) {
  struct Case {
    char const* what;
    std::function<void(CustomCommandsFile&)> before;  // what the plug-in did first
  };
  // The other program's version, written after the plug-in's own read or write.
  std::string const theirs = R"({"commands": [{"speech": "their phrase", "xp_command": "sim/theirs"}]})";
  // Three states before the other program writes: after a load of a file the test wrote, after a
  // save, and after a load that found no file; in each the next save keeps their text under
  // .changed.
  for (Case const& c : {
           Case{"after the start read it", [&](CustomCommandsFile& f) {
                  ASSERT_TRUE(writeCustomCommandsFile(path, {record("MINE", "sim/mine")}).ok());
                  f.load();
                }},
           Case{"after the plug-in saved", [&](CustomCommandsFile& f) {
                  f.load();
                  ASSERT_TRUE(f.save({record("MINE", "sim/mine")}));
                }},
           Case{"where the start found none", [&](CustomCommandsFile& f) { f.load(); }},
       }) {
    SCOPED_TRACE(c.what);
    // Each case starts with an empty folder and a fresh object, so copies from an earlier case do
    // not count.
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    CustomCommandsFile running(path);
    c.before(running);
    writeFile(path, theirs);

    auto const saved = running.save({record("NEW", "sim/new")});
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved.value(), "The custom commands file differed from what was last read or written (another "
                             "program changed it); that version is kept in \"" + beside(".changed").string() + "\".");
    EXPECT_EQ(readFile(beside(".changed")), theirs);
    EXPECT_THAT(contents(loadCustomCommandsFile(path).value()),
                ElementsAre(std::pair<std::string, std::string>{"NEW", "sim/new"}));
    // Nothing changed since: the next save keeps nothing more.
    ASSERT_TRUE(running.save({}));
    // The second save finds the file as the first one wrote it, so .changed stays the only other
    // entry.
    EXPECT_EQ(others().size(), 1u);
  }
}

// What could not be read at all (too large, or no file) is not read or copied at the start;
// the save moves it aside, whole, before it writes.
TEST_F(KeptFileTest, WhatCannotBeReadIsMovedAsideAtTheSave) {
  struct Case {
    char const* what;
    std::function<void()> make;
    char const* problem;
  };
  for (Case const& c : {
           // Truncating a one-byte file to 100 MiB gives a "{" followed by zeros, far past the 1
           // MiB a load reads.
           Case{"100 MB file", [&] {
                  writeFile(path, "{");
                  ASSERT_EQ(::truncate(path.c_str(), 100 << 20), 0);
                }, "larger than 1 MiB"},
           Case{"named pipe", [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }, "not a regular file"},
           Case{"folder", [&] { fs::create_directory(path); }, "not a regular file"},
       }) {
    SCOPED_TRACE(c.what);
    fs::remove_all(folder.path());
    fs::create_directory(folder.path());
    c.make();
    // The entry's type is noted first, so the test can see that the save moved that same entry
    // aside.
    auto const status = fs::status(path).type();
    CustomCommandsFile running(path);
    auto const loaded = running.load();
    EXPECT_EQ(loaded.reading.outcome, CustomCommandsReading::Failed);
    EXPECT_EQ(loaded.notice, "Couldn't read file " + path.string() + ": " + c.problem +
                                 "\nThe file is left as it is; saving the list first moves it aside, to a name "
                                 "ending in \".unreadable\".");
    // None of these is copied at load.
    EXPECT_THAT(others(), IsEmpty());

    auto const saved = running.save({record("GEAR UP", "sim/gear_up")});
    ASSERT_TRUE(saved) << saved.error();
    EXPECT_EQ(saved.value(), std::string("The custom commands file that could not be read (") + c.problem +
                                 ") is kept in \"" + beside(".unreadable").string() + "\".");
    EXPECT_EQ(fs::status(beside(".unreadable")).type(), status);
    // Only a regular file has a size to compare; the moved one keeps all its bytes.
    if (status == fs::file_type::regular) EXPECT_EQ(fs::file_size(beside(".unreadable")), 100u << 20);
    EXPECT_EQ(contents(loadCustomCommandsFile(path).value()).size(), 1u);
  }
}

TEST_F(KeptFileTest, NoSaveOverAFileThatCouldNotBeKept) {
  std::string const broken = "{\"commands\": [,]}";
  writeFile(path, broken);
  // Folders take the base names and -2 to -20 of both suffixes, twenty names each, so no copy can
  // be made.
  fs::create_directory(beside(".unreadable"));
  fs::create_directory(beside(".changed"));
  for (int number = 2; number <= 20; ++number) {
    fs::create_directory(beside(".unreadable-" + std::to_string(number)));
    fs::create_directory(beside(".changed-" + std::to_string(number)));
  }
  // The notice names the whole range of names tried before the copy was given up.
  auto const loaded = file.load();
  EXPECT_THAT(loaded.notice, ::testing::EndsWith(
                                 "\nNo copy of it could be made (the names " + std::string(custom_commands_file_name) +
                                 ".unreadable to " + custom_commands_file_name +
                                 ".unreadable-20 are all taken); the list is not saved over it until a copy can be made."));
  // The file differs from what was last read and no copy of it exists, so the save refuses and the
  // broken file stays as it was.
  auto const saved = file.save({record("GEAR UP", "sim/gear_up")});
  ASSERT_FALSE(saved);
  EXPECT_THAT(saved.error(), StartsWith("Custom commands not saved: the file \"" + path.string() +
                                        "\" differs from what was last read or written, and no copy of it could be made"));
  EXPECT_EQ(readFile(path), broken);

  // Once there is room for a copy, the save goes through.
  fs::remove(beside(".changed-20"));
  // .changed-20 is now the only free name, so the save keeps the broken file there and writes.
  auto const later = file.save({record("GEAR UP", "sim/gear_up")});
  ASSERT_TRUE(later) << later.error();
  EXPECT_EQ(readFile(beside(".changed-20")), broken);
}

TEST_F(KeptFileTest, AWriteThatFailsChangesNothingAndTheNextSaveNeedsNoCopy) {
  ASSERT_TRUE(writeCustomCommandsFile(path, {record("GEAR UP", "sim/gear_up")}).ok());
  file.load();
  CustomCommandRecords many;
  for (int i = 0; i < 200; ++i) many.push_back(record("PHRASE NUMBER " + std::to_string(i), "sim/some/command"));
  // Starts holding a value so it can be assigned inside the scope where the size limit applies.
  ValueOrError<std::string> failed = std::string();
  {
    FileSizeLimit limit(1024);
    failed = file.save(many);
  }
  ASSERT_FALSE(failed);
  EXPECT_EQ(failed.error(), "Failed to write to file " + path.string());
  // The failed write left the file as last written, so the retry finds nothing to keep.
  auto const saved = file.save(many);
  ASSERT_TRUE(saved) << saved.error();
  EXPECT_EQ(saved.value(), "");
  EXPECT_THAT(others(), IsEmpty());
}

TEST_F(KeptFileTest, RecordsPastTheLimitAndUnusablePhrasesStayInTheFile) {
  // A phrase too long, a refused word and records past the thousandth are all written and read
  // back unchanged: these limits apply to the grammar, never to the file.
  CustomCommandRecords records{record(phraseOf(10000, "ALTITUDE"), "sim/huge"), record("BAD,WORD", "sim/bad")};
  for (int i = 0; i < 1001; ++i) records.push_back(record("PHRASE " + std::to_string(i), "sim/c"));
  ASSERT_TRUE(file.save(records));
  auto const reading = readCustomCommandsFile(path);
  EXPECT_EQ(reading.outcome, CustomCommandsReading::Whole);
  EXPECT_EQ(contents(reading.records), contents(records));
}
}  // namespace
