/*
 * Tests SpeechDictionary, which reads tab-separated word and phone lines from files and stores
 * each key lower-cased, keeping the first line given for a key. It also logs failures to the
 * stream passed to its constructor, merges a built-in vocabulary without overwriting, copies words
 * from a ReferenceDictionary on demand, and writes files that read back. Each test builds its own
 * dictionary over an ostringstream, so the log text can be compared exactly. Files come from a
 * TemporaryFolder.
 */
#include "speech/speech_dictionary.h"

#include <gtest/gtest.h>

#include <sstream>

#include "../support/temporary_folder.h"
#include "speech/reference_dictionary.h"

namespace {

// The lambda at the end of the instantiation turns name into the test's name. size is the total
// entry count and can exceed expected, which lists only the keys checked: "LastLineWithoutLineEnd"
// expects 2 entries but checks only "down".
struct ParsingCase {
  char const* name;
  std::string content;
  std::vector<std::pair<std::string, std::string>> expected;  // key and phones
  std::size_t size;
};

class DictionaryParsing : public ::testing::TestWithParam<ParsingCase> {};

TEST_P(DictionaryParsing, ReadsLinesByTheFileRules) {
  TemporaryFolder folder;
  std::ostringstream log;
  SpeechDictionary dictionary(log);
  ASSERT_TRUE(dictionary.addFromFile(folder.file("dictionary.txt", GetParam().content)));
  EXPECT_EQ(dictionary.entries().size(), GetParam().size);
  for (auto const& [key, phones] : GetParam().expected) {
    auto found = dictionary.entries().find(key);
    ASSERT_NE(found, dictionary.entries().end()) << "key \"" << key << "\"";
    EXPECT_EQ(found->second, phones) << "key \"" << key << "\"";
  }
  // Malformed lines are dropped without logging, so every case, good or bad, must leave the log
  // empty.
  EXPECT_EQ(log.str(), "");
}

// Traced cases: "gear \t  G IH R \t" keeps the blank before the tab in the key "gear " but trims
// the phones to "G IH R", and "a\tB\tC" splits at the first tab only, leaving "B\tC" as the
// phones.
INSTANTIATE_TEST_SUITE_P(
    Lines, DictionaryParsing,
    ::testing::Values(
        ParsingCase{"CarriageReturnAndCase", "Flaps\tF L AE P S\r\n", {{"flaps", "F L AE P S"}}, 1},
        ParsingCase{"FirstLineWins", "read\tR EH D\nread\tR IY D\n", {{"read", "R EH D"}}, 1},
        ParsingCase{"FirstLineWinsAcrossCase", "Read\tR EH D\nread\tR IY D\n", {{"read", "R EH D"}}, 1},
        // A word without phones would crash the recognizer library: such lines give none.
        ParsingCase{"NoTabGivesNoWord", "flaps\n", {}, 0},
        ParsingCase{"EmptyLinesGiveNoWord", "\n\n\nup\tAH P\n", {{"up", "AH P"}}, 1},
        ParsingCase{"CutAfterTheTabGivesNoWord", "up\tAH P\ncabin\t", {{"up", "AH P"}}, 1},
        ParsingCase{"OnlyBlanksAfterTheTabGiveNoWord", "cabin\t \t\r\n", {}, 0},
        ParsingCase{"ALaterLineWithPhonesCounts", "cabin\t\ncabin\tK AE B AH N\n", {{"cabin", "K AE B AH N"}}, 1},
        ParsingCase{"NoWordBeforeTheTabGivesNoWord", "\tAH P\n", {}, 0},
        ParsingCase{"InnerBlankStaysInTheKey", "two words\tT UW W ER D Z\n", {{"two words", "T UW W ER D Z"}}, 1},
        ParsingCase{"BlanksBeforeTheTabBelongToTheWord", "gear \t  G IH R \t\n", {{"gear ", "G IH R"}}, 1},
        ParsingCase{"LastLineWithoutLineEnd", "up\tAH P\ndown\tD AW N", {{"down", "D AW N"}}, 2},
        ParsingCase{"OnlyTheFirstTabSplits", "a\tB\tC\n", {{"a", "B\tC"}}, 1}, ParsingCase{"EmptyFile", "", {}, 0}),
    [](auto const& info) { return std::string(info.param.name); });

// The path holds a quote and an ampersand, and the log escapes both with &: a"b&c becomes a&"b&&c.
// The failed open returns false and adds nothing.
TEST(SpeechDictionary, MissingFileIsLoggedWithTheQuotedPath) {
  std::ostringstream log;
  SpeechDictionary dictionary(log);
  EXPECT_FALSE(dictionary.addFromFile("/nonexistent/a\"b&c.txt"));
  EXPECT_EQ(log.str(), "Failed to open dictionary file \"/nonexistent/a&\"b&&c.txt\"\n");
  EXPECT_TRUE(dictionary.entries().empty());
}

// get and contains lower-case their argument before the lookup. Words read from a file, stored
// lower-cased, are found in any case. A built-in key stored with capitals, such as "COM1", can't
// be reached through them.
TEST(SpeechDictionary, LookupsLowerCaseTheWord) {
  TemporaryFolder folder;
  std::ostringstream log;
  SpeechDictionary fromFile(log);
  ASSERT_TRUE(fromFile.addFromFile(folder.file("d.txt", "Flaps\tF L AE P S\n")));
  EXPECT_EQ(fromFile.get("Flaps"), "F L AE P S");
  EXPECT_EQ(fromFile.get("slats"), std::nullopt);

  SpeechDictionary builtIn(log);
  builtIn.addDefaultVocabulary();
  EXPECT_FALSE(builtIn.contains("COM1"));  // stored upper-case, looked up lower-case
  EXPECT_TRUE(builtIn.contains("flaps"));
  EXPECT_TRUE(builtIn.contains("FLAPS"));
}

// Keys such as "one_2" and "HUD_3" are entries of their own, with their own phones. A second
// addDefaultVocabulary changes nothing, so it inserts only keys that are absent.
TEST(SpeechDictionary, DefaultVocabularyHasEveryWordOnceAndAddsNothingTwice) {
  std::ostringstream log;
  SpeechDictionary dictionary(log);
  dictionary.addDefaultVocabulary();
  EXPECT_EQ(dictionary.entries().size(), 334u);
  EXPECT_EQ(dictionary.entries().at("one_2"), "HH W AH N");
  EXPECT_EQ(dictionary.entries().at("copilot"), "K OW P AY L AH T");
  EXPECT_EQ(dictionary.entries().at("HUD_3"), "HH EH D Z AH P D IH S P L EY");
  SpeechDictionary::Entries before = dictionary.entries();
  dictionary.addDefaultVocabulary();
  EXPECT_EQ(dictionary.entries(), before);
}

TEST(SpeechDictionary, DefaultVocabularyKeepsPhonesAlreadyThere) {
  TemporaryFolder folder;
  std::ostringstream log;
  SpeechDictionary dictionary(log);
  ASSERT_TRUE(dictionary.addFromFile(folder.file("d.txt", "flaps\tF L AA P S\n")));
  // "flaps" is a built-in key: the file's phones stay, and the count is still 334 rather than 335.
  dictionary.addDefaultVocabulary();
  EXPECT_EQ(dictionary.get("flaps"), "F L AA P S");
  EXPECT_EQ(dictionary.entries().size(), 334u);
}

// "Gear" is found in the reference despite its case but is stored as given. "slats" is logged and
// ends the call with false, so "flaps" after it is never added, while "Gear" before it stays.
TEST(SpeechDictionary, ExpandStopsAtTheFirstUnknownWord) {
  TemporaryFolder folder;
  std::ostringstream log;
  ReferenceDictionary reference(log);
  ASSERT_TRUE(reference.load(folder.file("d.txt", "gear\tG IH R\nflaps\tF L AE P S\n")));
  SpeechDictionary vocabulary(log);
  EXPECT_FALSE(vocabulary.expandFromDictionary(reference, {"Gear", "slats", "flaps"}));
  EXPECT_EQ(log.str(), "Can't find word in dictionary: slats\n");
  EXPECT_EQ(vocabulary.entries(), (SpeechDictionary::Entries{{"Gear", "G IH R"}}));  // the word as given
}

// Entries compare keys by exact case, so "FLAPS" is added beside the built-in "flaps". Its repeat
// adds nothing, and an empty list succeeds, giving 334 + 1 = 335.
TEST(SpeechDictionary, ExpandAddsAnUpperCaseWordOnceBesideTheBuiltInWord) {
  TemporaryFolder folder;
  std::ostringstream log;
  ReferenceDictionary reference(log);
  ASSERT_TRUE(reference.load(folder.file("d.txt", "flaps\tF L AE P S\n")));
  SpeechDictionary vocabulary(log);
  vocabulary.addDefaultVocabulary();
  EXPECT_TRUE(vocabulary.expandFromDictionary(reference, {"FLAPS", "FLAPS"}));
  EXPECT_TRUE(vocabulary.expandFromDictionary(reference, {}));
  EXPECT_EQ(vocabulary.entries().size(), 335u);
  EXPECT_EQ(vocabulary.entries().at("FLAPS"), "F L AE P S");
  EXPECT_EQ(log.str(), "");
}

TEST(SpeechDictionary, WrittenFileReadsBackTheSameEntries) {
  TemporaryFolder folder;
  std::ostringstream log;
  SpeechDictionary original(log);
  original.addDefaultVocabulary();
  ASSERT_TRUE(original.write(folder.path() / "out.txt"));
  SpeechDictionary reread(log);
  ASSERT_TRUE(reread.addFromFile(folder.path() / "out.txt"));
  // Reading lower-cases the keys: the upper-case built-in words come back lower-cased.
  SpeechDictionary::Entries expected;
  for (auto const& [word, phones] : original.entries()) {
    std::string lower = word;
    // The cast to unsigned char keeps tolower defined for bytes above 127. If two keys lower-case
    // alike, emplace keeps the first.
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    expected.emplace(lower, phones);
  }
  EXPECT_EQ(reread.entries(), expected);
  // Writing into a folder that doesn't exist reports failure.
  EXPECT_FALSE(original.write(folder.path() / "missing" / "out.txt"));
}

}  // namespace
