/*
 * Checks ReferenceDictionary, a compact dictionary loaded from a file of word, tab and phones
 * lines, against SpeechDictionary's map as the model. expectSameAnswersAsTheMap loads one file
 * into both and compares get and contains for every map word, its upper-case form and a list of
 * probes; it runs on a sample file, on the full data dictionary and on small files made to break
 * the line rules. Other tests pin the sample's size and entries, replacement on a second load, and
 * failure on a missing file or a folder.
 */
#include "speech/reference_dictionary.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "../support/temporary_folder.h"
#include "speech/speech_dictionary.h"
#include "speech_folders.h"

namespace {

std::filesystem::path const kFixtures = std::filesystem::path(AEROLOCUTION_FIXTURES) / "speech";

std::string upperCase(std::string text) {
  // The cast to unsigned char keeps bytes above 127 from reaching std::toupper as negative values,
  // which it does not accept.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// Loads `path` both ways and expects the same answer for every word of the map, in lower
// and upper case, and for each of `probes`.
void expectSameAnswersAsTheMap(std::filesystem::path const& path, std::vector<std::string> const& probes) {
  std::ostringstream log;
  SpeechDictionary map(log);
  ASSERT_TRUE(map.addFromFile(path));
  ReferenceDictionary compact(log);
  ASSERT_TRUE(compact.load(path));
  // The compact size must equal the map's entry count, so both drop the same lines.
  EXPECT_EQ(compact.size(), map.entries().size());
  std::size_t differing = 0;
  auto const check = [&](std::string const& word) {
    // get and contains are compared together, so a word present with different phones, or listed
    // by one side only, both count.
    bool const same = compact.get(word) == map.get(word) && compact.contains(word) == map.contains(word);
    // Every difference is counted, but only the first ten are reported, so a broken load does not
    // flood the output.
    if (!same && ++differing <= 10) {
      ADD_FAILURE() << "\"" << word << "\": " << compact.get(word).value_or("(none)") << " instead of "
                    << map.get(word).value_or("(none)");
    }
  };
  for (auto const& [word, phones] : map.entries()) {
    check(word);
    // The upper-case form checks that case is folded the way the map folds it.
    check(upperCase(word));
  }
  for (std::string const& probe : probes) check(probe);
  EXPECT_EQ(differing, 0u);
  // Neither load may write anything to the log for a readable file.
  EXPECT_EQ(log.str(), "");
}

// Words around and between the sample's: before the first, after the last, prefixes and
// extensions of words, alternatives it lacks, and nothing.
std::vector<std::string> const kProbes = {
    "", " ", "'", "'about", "'bout", "'BOUT", "a", "A", "a(2)", "A(2)", "a(3)", "a.", "a..", "live", "Live(2)",
    "live(3)", "liv", "lives", "read", "read(2)", "read's", "read's(2)", "rea", "the", "the(2)", "the(1)",
    "zyuganov", "zyuganov(2)", "zyuganov's(2)", "zyuganovs", "zywicki", "ZYWICKI", "zywickis", "zzz", "\t",
    "\xff", "flaps"};

TEST(ReferenceDictionary, AnswersAsTheMapOnASampleOfTheDictionary) {
  expectSameAnswersAsTheMap(kFixtures / "dictionary_sample.txt", kProbes);
}

TEST(ReferenceDictionary, AnswersAsTheMapOnTheWholeDictionary) {
  expectSameAnswersAsTheMap(kDataDir / "full_dictionary.txt", kProbes);
}

TEST(ReferenceDictionary, FindsTheSampleWordsAndTheirAlternatives) {
  std::ostringstream log;
  ReferenceDictionary dictionary(log);
  ASSERT_TRUE(dictionary.load(kFixtures / "dictionary_sample.txt"));
  // The sample holds 35 words once its lines are read.
  EXPECT_EQ(dictionary.size(), 35u);
  EXPECT_EQ(dictionary.get("'bout"), "B AW T");  // the file's first line
  EXPECT_EQ(dictionary.get("Zywicki"), "Z IH W IH K IY");  // its last
  EXPECT_EQ(dictionary.get("read"), "R EH D");
  EXPECT_EQ(dictionary.get("read(2)"), "R IY D");
  // In the file after "zyuganov's(2)", out of byte order.
  EXPECT_EQ(dictionary.get("zyuganov(2)"), "Z UW G AA N AA V");
  // The sample has no third "read" and no "flaps", so both lookups must come back empty.
  EXPECT_EQ(dictionary.get("read(3)"), std::nullopt);
  EXPECT_FALSE(dictionary.contains("flaps"));
}

struct LineCase {
  char const* name;
  std::string content;
};

class ReferenceDictionaryLines : public ::testing::TestWithParam<LineCase> {};

// The file rules of the map, checked on files made to break them.
TEST_P(ReferenceDictionaryLines, AnswerAsTheMap) {
  TemporaryFolder folder;
  std::vector<std::string> probes = kProbes;
  // The probes gain the words the line cases use, with a trailing blank, a carriage return and
  // capitalised forms, so each case's edge is looked up both ways.
  for (std::string_view const word : {"Read", "READ", "read", "gear ", "gear", "two words", "b", "c", "up", "down",
                                      "flaps\r", "flaps", "x", "y", "cabin", "Flaps"})
    probes.emplace_back(word);
  expectSameAnswersAsTheMap(folder.file("dictionary.txt", GetParam().content), probes);
}

// Each case's name becomes the suffix of its test name through the last argument.
INSTANTIATE_TEST_SUITE_P(
    Edges, ReferenceDictionaryLines,
    ::testing::Values(LineCase{"CarriageReturnAndCase", "Flaps\tF L AE P S\r\n"},
                      LineCase{"FirstLineWins", "read\tR EH D\nread\tR IY D\n"},
                      LineCase{"FirstLineWinsAcrossCase", "READ\tR IY D\nRead\tR EH D\nread\tR EH D\n"},
                      LineCase{"FirstLineWinsWhenItSortsLast", "b\tB2\na\tA\nb\tB1\n"},
                      LineCase{"NoTabGivesNoWord", "Flaps\nflaps\r\n"},
                      LineCase{"EmptyLinesGiveNoWord", "\n\n\nup\tAH P\n"},
                      LineCase{"CutAfterTheTabGivesNoWord", "up\tAH P\ncabin\t"},
                      LineCase{"ALaterLineWithPhonesCounts", "cabin\t\nCabin\tK AE B AH N\n"},
                      LineCase{"InnerBlankStaysInTheKey", "two words\tT UW W ER D Z\n"},
                      LineCase{"BlanksBeforeTheTabBelongToTheWord", "gear \t  G IH R \t\ngear\tG IY R\n"},
                      LineCase{"LastLineWithoutLineEnd", "up\tAH P\ndown\tD AW N"},
                      LineCase{"OneLineWithoutLineEnd", "up\tAH P"},
                      LineCase{"OnlyTheFirstTabSplits", "a\tB\tC\n"},
                      LineCase{"OnlyBlanksAfterTheTab", "x\t \t\ny\t\n"},
                      LineCase{"BytesAboveAscii", "\xff\tF F\n\xc3\xa9t\xc3\xa9\tEY T EY\n"},
                      LineCase{"EmptyFile", ""}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(ReferenceDictionary, AWordWithoutPhonesIsNotThere) {
  // An interrupted copy leaves a last line cut right after the tab.
  TemporaryFolder folder;
  std::ostringstream log;
  ReferenceDictionary dictionary(log);
  // The load still succeeds; only the cut line is left out.
  ASSERT_TRUE(dictionary.load(folder.file("cut.txt", "up\tAH P\ncabin\t")));
  EXPECT_FALSE(dictionary.contains("cabin"));
  EXPECT_EQ(dictionary.get("CABIN"), std::nullopt);
  // The size counts only words that have phones, so "cabin" is not among them.
  EXPECT_EQ(dictionary.size(), 1u);
}

TEST(ReferenceDictionary, ALoadReplacesWhatWasReadBefore) {
  TemporaryFolder folder;
  std::ostringstream log;
  ReferenceDictionary dictionary(log);
  ASSERT_TRUE(dictionary.load(folder.file("first.txt", "gear\tG IH R\n")));
  // A second load on the same object replaces the first file's words rather than adding to them.
  ASSERT_TRUE(dictionary.load(folder.file("second.txt", "flaps\tF L AE P S\n")));
  EXPECT_FALSE(dictionary.contains("gear"));
  EXPECT_EQ(dictionary.get("flaps"), "F L AE P S");

  // A failed load also empties the dictionary and logs the exact quoted path.
  EXPECT_FALSE(dictionary.load(folder.path() / "missing.txt"));
  EXPECT_FALSE(dictionary.contains("flaps"));
  EXPECT_EQ(dictionary.size(), 0u);
  EXPECT_EQ(log.str(), "Failed to open dictionary file \"" + (folder.path() / "missing.txt").string() + "\"\n");
}

TEST(ReferenceDictionary, AFolderIsNoDictionary) {
  TemporaryFolder folder;
  std::ostringstream log;
  ReferenceDictionary dictionary(log);
  // A folder opens as no file, fails the load with the same message and leaves the dictionary
  // empty.
  EXPECT_FALSE(dictionary.load(folder.path()));
  EXPECT_EQ(dictionary.size(), 0u);
  EXPECT_NE(log.str().find("Failed to open dictionary file"), std::string::npos);
}

}  // namespace
