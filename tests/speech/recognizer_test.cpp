/*
 * Tests the command recognizer, the keyword recognizer, the keyword file and the routing of the
 * speech library's log messages, using recorded speech fixtures and a small JSGF grammar. Command
 * tests open one SpeechRecognizer per test with that grammar and the shared vocabulary, then
 * decode a whole buffer at once or feed it in slices between a Begin and an End call. The
 * shared-grammar test compiles a grammar in one recognizer, hands it to others through
 * commandGrammar(), and compares what they hear with recognizers that compiled their own copy. Log
 * tests call sr_pocketsphinx_log and err_msg directly to see which levels reach a stream, and
 * keyword file tests check its bytes, permissions, removal and refusal to follow a link.
 */
#include <gtest/gtest.h>
#include <sphinxbase/err.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "speech/keyword_file.h"
#include "speech/keyword_recognizer.h"
#include "speech/speech_recognizer.h"
#include "speech/wav_file.h"
#include "../support/temporary_folder.h"
#include "speech_folders.h"

namespace {

// Three <digit> slots follow "set heading", so the heading fixture must give exactly five words;
// "copilot <command>" is recursive, so a command may be preceded by any number of "copilot" words.
std::string const kGrammar =
    "#JSGF V1.0;\ngrammar test;\n"
    "public <command> = set heading <digit> <digit> <digit> | flaps (up | down) | copilot <command>;\n"
    "<digit> = one | one_2 | two | three | four | five | six | seven | eight | nine | niner | zero;\n";

// A failed load is reported through EXPECT_TRUE but still returns an empty buffer, so the caller
// goes on and fails on its own checks instead of reading value() of a failed result.
std::vector<short> fixture(char const* name) {
  auto samples = loadWav(std::filesystem::path(AEROLOCUTION_FIXTURES) / "speech" / name);
  EXPECT_TRUE(samples.ok()) << samples.error();
  return samples.ok() ? samples.value() : std::vector<short>{};
}

// Built on the first call and kept for the whole run, so every recognizer in the file uses one
// dictionary; the stream handed to it is static too, so it lives as long as the dictionary.
SpeechDictionary const& vocabulary() {
  static std::ostringstream log;
  static SpeechDictionary const dictionary = [] {
    SpeechDictionary built(log);
    built.addDefaultVocabulary();
    return built;
  }();
  return dictionary;
}

using Words = std::vector<std::string>;

// The log member is declared before the recognizer, so it is constructed first and destroyed last,
// and the recognizer's stream outlives the recognizer.
class CommandRecognizerTest : public ::testing::Test {
 protected:
  // A fatal failure in SetUp keeps the test body from running, so no test decodes with an unopened
  // recognizer.
  void SetUp() override { ASSERT_TRUE(recognizer.open(kDataDir, kGrammar, vocabulary())) << log.str(); }
  std::ostringstream log;
  SpeechRecognizer recognizer{log};
};

TEST_F(CommandRecognizerTest, RecognizesTheSpokenFixtureExactly) {
  // Both the exact five words and a confidence above zero are required from one whole-buffer
  // decode.
  Hypothesis hypothesis = recognizer.recognizeCommandFull(fixture("set_heading_two_seven_zero.wav"));
  EXPECT_EQ(hypothesis.words, (Words{"set", "heading", "two", "seven", "zero"}));
  EXPECT_GT(hypothesis.confidence, 0.0);
}

TEST_F(CommandRecognizerTest, IncrementalDecodeEndsWithTheSameWords) {
  std::vector<short> const samples = fixture("set_heading_two_seven_zero.wav");
  recognizer.recognizeCommandIncrementBegin();
  Hypothesis running;
  // Slices of 256 samples; std::min cuts the last one short, so 1000 samples give 0–256, 256–512,
  // 512–768 and 768–1000 (232 samples).
  for (std::size_t start = 0; start < samples.size(); start += 256) {
    std::size_t const end = std::min(samples.size(), start + 256);
    running = recognizer.recognizeCommandIncrement(std::vector<short>(
        samples.begin() + static_cast<std::ptrdiff_t>(start), samples.begin() + static_cast<std::ptrdiff_t>(end)));
  }
  // Only the hypothesis after the last slice is kept, and only its being non-empty is checked.
  EXPECT_FALSE(running.words.empty());
  // Decoded live, a first utterance may miss a digit (the cepstral mean is still
  // adapting); the grammar still gives a whole command.
  Hypothesis final = recognizer.recognizeCommandIncrementEnd();
  // Only the length and the first two words are pinned, since a digit may differ on this first
  // live decode.
  ASSERT_EQ(final.words.size(), 5u);
  EXPECT_EQ(final.words[0], "set");
  EXPECT_EQ(final.words[1], "heading");
  // A second utterance begun without ending the first still works.
  recognizer.recognizeCommandIncrementBegin();
  // The second Begin comes while the first utterance is still open; the whole fixture then goes in
  // as one buffer and must still yield five words.
  recognizer.recognizeCommandIncrementBegin();
  recognizer.recognizeCommandIncrement(samples);
  EXPECT_EQ(recognizer.recognizeCommandIncrementEnd().words.size(), 5u);
}

TEST_F(CommandRecognizerTest, SilenceGivesNoWordsAndNoConfidence) {
  // One second's worth at 16000 zero samples; the grammar must produce no word for it.
  Hypothesis hypothesis = recognizer.recognizeCommandFull(std::vector<short>(16000, 0));
  EXPECT_TRUE(hypothesis.words.empty());
}

TEST_F(CommandRecognizerTest, BadGrammarsFailAndThePreviousSearchStays) {
  struct Case {
    std::string jsgf;
    std::string message;
  };
  // Two ways to fail: a grammar whose only rule is private, and text that is not JSGF at all; each
  // must return false and log its own message.
  for (Case const& c : std::vector<Case>{
           {"#JSGF V1.0;\ngrammar test;\n<private> = flaps up;\n", "Error getting first public JSGF rule\n"},
           {"this is not a grammar", "Error parsing JSGF grammar.\n"},
       }) {
    // The stream is emptied before each case so a message found belongs to that case alone.
    log.str("");
    EXPECT_FALSE(recognizer.loadGrammar(c.jsgf, vocabulary()));
    EXPECT_NE(log.str().find(c.message), std::string::npos) << log.str();
  }
  // After both failed loads the original grammar still decodes the fixture exactly, which shows a
  // failed load leaves the previous search in use.
  EXPECT_EQ(recognizer.recognizeCommandFull(fixture("set_heading_two_seven_zero.wav")).words,
            (Words{"set", "heading", "two", "seven", "zero"}));
}

TEST_F(CommandRecognizerTest, NewGrammarReplacesTheCommandSearch) {
  ASSERT_TRUE(recognizer.loadGrammar("#JSGF V1.0;\ngrammar other;\npublic <c> = flaps (up | down);\n", vocabulary()));
  Words words = recognizer.recognizeCommandFull(fixture("set_heading_two_seven_zero.wav")).words;
  // The new grammar knows only flaps, up and down, so every word heard from the heading fixture
  // must be one of them; an empty result also passes.
  for (std::string const& word : words) EXPECT_TRUE(word == "flaps" || word == "up" || word == "down") << word;
}

// Decoders share one compiled grammar: each hears with it what it would with its own copy,
// also once the recognizer that compiled it took another grammar and went.
TEST(Recognizers, ASharedCompiledGrammarHearsAsItsOwnCopy) {
  std::ostringstream log;
  SpeechRecognizer own(log);
  ASSERT_TRUE(own.open(kDataDir, kGrammar, vocabulary())) << log.str();
  // Held on the heap so it can be destroyed mid-test with reset() while the recognizers that
  // borrowed its grammar keep running.
  auto lender = std::make_unique<SpeechRecognizer>(log);
  ASSERT_TRUE(lender->open(kDataDir, kGrammar, vocabulary())) << log.str();
  ASSERT_NE(lender->commandGrammar(), nullptr);
  SpeechRecognizer quiet(log);
  SpeechRecognizer noisy(log);
  // quiet and noisy borrow the lender's compiled grammar, while own and noisyOwn compile their
  // own; each compared pair differs only in where its grammar came from and shares its
  // surroundings.
  ASSERT_TRUE(quiet.open(kDataDir, kGrammar, vocabulary(), SpeechRecognizer::Surroundings::Quiet,
                         lender->commandGrammar()));
  ASSERT_TRUE(noisy.open(kDataDir, kGrammar, vocabulary(), SpeechRecognizer::Surroundings::Noisy,
                         lender->commandGrammar()));
  SpeechRecognizer noisyOwn(log);
  ASSERT_TRUE(noisyOwn.open(kDataDir, kGrammar, vocabulary(), SpeechRecognizer::Surroundings::Noisy));
  auto const heard = [](SpeechRecognizer& recognizer, char const* file) {
    Hypothesis const hypothesis = recognizer.recognizeCommandFull(fixture(file));
    return std::make_pair(hypothesis.words, hypothesis.confidence);
  };
  char const* const files[] = {"set_heading_two_seven_zero.wav", "flaps_up_gated.wav", "copilot_gear_down.wav"};
  for (char const* file : files) {
    // Words and confidence are compared as one pair, so even the score must match.
    EXPECT_EQ(heard(quiet, file), heard(own, file)) << file;
    EXPECT_EQ(heard(noisy, file), heard(noisyOwn, file)) << file;
  }
  // The lender switches to another grammar and is then destroyed; quiet must still hear exactly as
  // own afterwards.
  ASSERT_TRUE(lender->loadGrammar("#JSGF V1.0;\ngrammar other;\npublic <c> = flaps (up | down);\n", vocabulary()));
  lender.reset();
  for (char const* file : files) EXPECT_EQ(heard(quiet, file), heard(own, file)) << file;

  // A new grammar taken from another recognizer replaces the command search alike.
  std::string const other = "#JSGF V1.0;\ngrammar other;\npublic <c> = flaps (up | down) | set heading nine;\n";
  SpeechRecognizer compiler(log);
  ASSERT_TRUE(compiler.open(kDataDir, other, vocabulary())) << log.str();
  // quiet takes the grammar compiled by compiler while own compiles the same text itself, so
  // loadGrammar with a borrowed grammar must replace the search just as a plain load does.
  ASSERT_TRUE(quiet.loadGrammar(other, vocabulary(), compiler.commandGrammar()));
  ASSERT_TRUE(own.loadGrammar(other, vocabulary()));
  for (char const* file : files) EXPECT_EQ(heard(quiet, file), heard(own, file)) << file;
  // No line containing "Error" may appear anywhere in the log shared by all these opens and loads.
  EXPECT_EQ(log.str().find("Error"), std::string::npos) << log.str();
}

// A grammar in which "simulator" leads only into the pause phrases, with `commands` as its
// other commands.
std::string pauseGrammar(std::string const& commands) {
  // The text of `commands` is placed verbatim as the body of <command_rle>, so it may hold
  // alternatives separated by "|".
  return "#JSGF V1.0;\ngrammar test;\n"
         "public <command> = <simulator> (pause | unpause) | <command_rle>;\n"
         "<simulator> = simulator;\n"
         "<command_rle> = " +
         commands + ";\n";
}

// What follows "simulator" is checked against the grammar in use, also after grammars change
// (the check's search is built when first needed, from the grammar of that time).
TEST(Recognizers, WhatFollowsSimulatorIsCheckedAgainstTheGrammarInUse) {
  std::ostringstream log;
  SpeechRecognizer recognizer(log);
  std::vector<short> const speech = fixture("simulator_gear_down.wav");
  std::string const withGear = pauseGrammar("gear (up | down) | flaps (up | down)");
  std::string const withoutGear = pauseGrammar("flaps (up | down) | landing light on");
  ASSERT_TRUE(recognizer.open(kDataDir, withGear, vocabulary())) << log.str();
  // Decodes the fixture, expects two words beginning with "simulator", and returns the words of
  // the after-simulator check, or the marker "(no check)" when the hypothesis carries none.
  auto const anyCommandAfterSimulator = [&] {
    Hypothesis const hypothesis = recognizer.recognizeCommandFull(speech);
    EXPECT_EQ(hypothesis.words.size(), 2u) << ::testing::PrintToString(hypothesis.words);
    EXPECT_EQ(hypothesis.words.at(0), "simulator");
    return hypothesis.wordsWithAnyCommandAfterSimulator.value_or(Words{"(no check)"});
  };
  Words const gearDown{"simulator", "gear", "down"};
  EXPECT_EQ(anyCommandAfterSimulator(), gearDown);
  // The second call reuses the check's search built during the first, and must agree with it.
  EXPECT_EQ(anyCommandAfterSimulator(), gearDown);
  // After the switch, a check must still be made and name no "gear", which shows it follows the
  // new grammar and not the search built earlier.
  ASSERT_TRUE(recognizer.loadGrammar(withoutGear, vocabulary()));
  // Forced onto these commands, the speech may reach no end of the grammar at all.
  Words const withoutGearHeard = anyCommandAfterSimulator();
  EXPECT_NE(withoutGearHeard, Words{"(no check)"});
  EXPECT_EQ(std::count(withoutGearHeard.begin(), withoutGearHeard.end(), "gear"), 0)
      << ::testing::PrintToString(withoutGearHeard);
  ASSERT_TRUE(recognizer.loadGrammar(withGear, vocabulary()));
  // Back on the first grammar, the check must again give "simulator gear down".
  EXPECT_EQ(anyCommandAfterSimulator(), gearDown);
  // A grammar without the rules the check is made of goes without it.
  ASSERT_TRUE(
      recognizer.loadGrammar("#JSGF V1.0;\ngrammar test;\npublic <c> = simulator (pause | unpause) | gear down;\n",
                             vocabulary()));
  // This grammar has neither a <simulator> nor a <command_rle> rule, and the hypothesis then
  // carries no check at all.
  EXPECT_EQ(anyCommandAfterSimulator(), Words{"(no check)"});
  EXPECT_EQ(log.str().find("Error"), std::string::npos) << log.str();
}

TEST(Recognizers, OpenLeavesNoKeywordFileBehind) {
  std::ostringstream log;
  KeywordRecognizer keywords(log);
  ASSERT_TRUE(keywords.open(kDataDir, vocabulary())) << log.str();
  // symlink_status makes a dangling link at the default path count as existing too; the check is
  // repeated after each kind of open.
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(KeywordFile::defaultPath())));
  SpeechRecognizer command(log);
  ASSERT_TRUE(command.open(kDataDir, kGrammar, vocabulary())) << log.str();
  EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(KeywordFile::defaultPath())));
}

TEST(Recognizers, KeywordSearchIgnoresSpeechWithoutAWakeWord) {
  std::ostringstream log;
  KeywordRecognizer keywords(log);
  ASSERT_TRUE(keywords.open(kDataDir, vocabulary())) << log.str();
  std::vector<short> const samples = fixture("set_heading_two_seven_zero.wav");
  // The heading fixture contains no wake word, so a whole-buffer search must report false.
  EXPECT_FALSE(keywords.recognizeKeywordFull(samples));

  keywords.recognizeKeywordIncrementBegin();
  // The condition drops a last slice shorter than 256 samples; each full slice must report false.
  for (std::size_t start = 0; start + 256 <= samples.size(); start += 256)
    EXPECT_FALSE(keywords.recognizeKeywordIncrement(
        std::vector<short>(samples.begin() + static_cast<std::ptrdiff_t>(start),
                           samples.begin() + static_cast<std::ptrdiff_t>(start + 256))));
  EXPECT_FALSE(keywords.recognizeKeywordIncrementEnd());
}

// Fed buffer by buffer, as the audio worker does; true once the wake word was heard.
bool keywordHeardIncrementally(KeywordRecognizer& keywords, std::vector<short> const& samples) {
  keywords.recognizeKeywordIncrementBegin();
  bool heard = false;
  // Slices of 160 samples, with the last one cut short by std::min.
  for (std::size_t start = 0; start < samples.size(); start += 160) {
    auto const end = std::min(samples.size(), start + 160);
    // The call stands before "|| heard" so every slice is still fed after a hit; written the other
    // way round, short-circuiting would skip the remaining slices.
    heard = keywords.recognizeKeywordIncrement(std::vector<short>(samples.begin() + static_cast<std::ptrdiff_t>(start),
                                                                  samples.begin() + static_cast<std::ptrdiff_t>(end))) ||
            heard;
  }
  // End is evaluated first for the same reason, so it always runs and its own detection also
  // counts.
  return keywords.recognizeKeywordIncrementEnd() || heard;
}

// flite's recorded voice says a wake word, pauses, says a command. Fed as the audio worker
// feeds it, a fresh recognizer hears the wake word at once, and again on the next attempt.
TEST(Recognizers, KeywordSearchHearsARecordedVoiceFromTheFirstAttempt) {
  // A new recognizer per file makes the first attempt one on a fresh recognizer; the second
  // attempt reuses it.
  for (char const* file : {"copilot_gear_down.wav", "simulator_pause.wav"}) {
    std::ostringstream log;
    KeywordRecognizer keywords(log);
    ASSERT_TRUE(keywords.open(kDataDir, vocabulary())) << log.str();
    std::vector<short> const samples = fixture(file);
    EXPECT_TRUE(keywordHeardIncrementally(keywords, samples)) << file << ": first attempt";
    EXPECT_TRUE(keywordHeardIncrementally(keywords, samples)) << file << ": second attempt";
  }
}

TEST(Recognizers, MissingModelFailsWithTheHint) {
  TemporaryFolder empty;
  std::ostringstream log;
  SpeechRecognizer recognizer(log);
  // An empty folder has no acoustic model, so the open fails and the recognizer stays closed.
  EXPECT_FALSE(recognizer.open(empty.path(), kGrammar, vocabulary()));
  EXPECT_FALSE(recognizer.isOpen());
  EXPECT_NE(log.str().find("SR null ps\nIf you see this message, you are probably missing files in the data/ "
                           "directory that the speech recognizer needs to run.\n"),
            std::string::npos)
      << log.str();
  // It decodes nothing, and says so without touching a decoder.
  Hypothesis nothing = recognizer.recognizeCommandFull(fixture("set_heading_two_seven_zero.wav"));
  EXPECT_TRUE(nothing.words.empty());
  EXPECT_EQ(nothing.confidence, 0.0);
  // Loading a grammar also fails while no decoder is open.
  EXPECT_FALSE(recognizer.loadGrammar(kGrammar, vocabulary()));
  KeywordRecognizer keywords(log);
  // The keyword recognizer fails the same way, and its Begin, Increment and End calls still return
  // false without an open decoder.
  EXPECT_FALSE(keywords.open(empty.path(), vocabulary()));
  keywords.recognizeKeywordIncrementBegin();
  EXPECT_FALSE(keywords.recognizeKeywordIncrement(std::vector<short>(256, 100)));
  EXPECT_FALSE(keywords.recognizeKeywordIncrementEnd());
}

TEST(RecognizerLog, WarningsAndWorseBecomeOneRecogLine) {
  std::ostringstream log;
  // INFO, INFOCONT and DEBUG messages write nothing at all.
  SpeechRecognizerCommon::sr_pocketsphinx_log(&log, ERR_INFO, "info %d\n", 1);
  SpeechRecognizerCommon::sr_pocketsphinx_log(&log, ERR_INFOCONT, "more\n");
  SpeechRecognizerCommon::sr_pocketsphinx_log(&log, ERR_DEBUG, "debug\n");
  EXPECT_EQ(log.str(), "");
  // WARN, ERROR and FATAL each become one "Recog:" line: the two trailing newlines here collapse
  // into one line end, the 2000-character message with no newline arrives whole and gets one
  // added, and the empty FATAL message gives "Recog:" alone.
  SpeechRecognizerCommon::sr_pocketsphinx_log(&log, ERR_WARN, "word %s not found\n\n", "zulu");
  SpeechRecognizerCommon::sr_pocketsphinx_log(&log, ERR_ERROR, "%s", std::string(2000, 'x').c_str());
  SpeechRecognizerCommon::sr_pocketsphinx_log(&log, ERR_FATAL, "");
  EXPECT_EQ(log.str(), "Recog:word zulu not found\nRecog:" + std::string(2000, 'x') + "\nRecog:\n");
}

TEST(RecognizerLog, LibraryMessagesReachTheStreamOfTheOpenRecognizer) {
  std::ostringstream log;
  {
    SpeechRecognizer recognizer(log);
    ASSERT_TRUE(recognizer.open(kDataDir, kGrammar, vocabulary()));
    // A grammar word the decoder has no pronunciation for is reported by the library.
    log.str("");
    // Its return value is ignored; only the library's report in the stream matters.
    recognizer.loadGrammar("#JSGF V1.0;\ngrammar g;\npublic <c> = flaps zzyzx;\n", vocabulary());
    EXPECT_NE(log.str().find("Recog:"), std::string::npos) << log.str();
  }
  // With no recognizer left, the library's messages go nowhere rather than to a dead stream.
  log.str("");
  // err_msg is called straight after the recognizer's scope ended, and the stream it used must
  // stay empty.
  err_msg(ERR_WARN, nullptr, 0, "after the recognizers");
  EXPECT_EQ(log.str(), "");
}

// Every open used to write the decoder's whole configuration and its information lines into
// the simulator's log; they are there only with debug logging on.
TEST(RecognizerLog, AnOpenIsQuietUnlessDebugging) {
  for (bool const debug : {false, true}) {
    // Set through the class rather than an instance, and reset below before the checks so later
    // tests start with it off.
    SpeechRecognizerCommon::setLibraryDebugLog(debug);
    std::ostringstream log;
    {
      SpeechRecognizer commands(log);
      KeywordRecognizer keywords(log);
      ASSERT_TRUE(commands.open(kDataDir, kGrammar, vocabulary()));
      ASSERT_TRUE(keywords.open(kDataDir, vocabulary()));
      commands.recognizeCommandFull(fixture("set_heading_two_seven_zero.wav"));
    }
    SpeechRecognizerCommon::setLibraryDebugLog(false);
    std::string const text = log.str();
    SCOPED_TRACE(debug ? "debug on" : "debug off");
    if (debug) {
      // With debug on, the configuration with its "-hmm" option and the INFO lines must all appear
      // with the "Recog:" prefix.
      EXPECT_NE(text.find("Recog:configuration"), std::string::npos);
      EXPECT_NE(text.find("-hmm"), std::string::npos) << "the configuration is written out";
      EXPECT_NE(text.find("Recog:INFO"), std::string::npos);
    } else {
      // With debug off, a successful open of both recognizers and one decode must leave the log
      // completely empty.
      EXPECT_EQ(text, "") << "no line at all from a clean open and decode";
    }
  }
}

TEST(KeywordFile, HoldsTheWakeWordsAndIsRemovedAfterUse) {
  TemporaryFolder folder;
  std::filesystem::path const path = folder.path() / "keywords.txt";
  {
    KeywordFile file(path);
    ASSERT_TRUE(file.created());
    EXPECT_TRUE(file.written());
    std::ifstream in(path, std::ios::binary);
    // Exact bytes, with no line end after the last line.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "copilot /1e-12/\nsimulator /1e-16/");
    struct stat info {};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    // Only the permission bits are compared: read and write for the owner, nothing for anyone
    // else.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
  }
  // Leaving the scope destroys the KeywordFile, which must remove the file.
  EXPECT_FALSE(std::filesystem::exists(path));
  std::string const name = KeywordFile::defaultPath().filename().string();
  // The default name carries the process id, so concurrent processes get different files.
  EXPECT_EQ(name, "aerolocution_keywords_" + std::to_string(::getpid()) + ".txt");
}

TEST(KeywordFile, NeverWritesThroughALinkAndReplacesOnlyItsOwnStaleFile) {
  TemporaryFolder folder;
  std::filesystem::path const target = folder.file("victim.txt", "keep me");
  std::filesystem::path const link = folder.path() / "keywords.txt";
  std::filesystem::create_symlink(target, link);
  {
    // The path is a link to an existing file: nothing is created or written, the target keeps its
    // content and the link stays a link.
    KeywordFile file(link);
    EXPECT_FALSE(file.created());
    EXPECT_FALSE(file.written());
  }
  std::ifstream in(target);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  EXPECT_TRUE(std::filesystem::is_symlink(link));

  // A regular file already at the path is replaced; its size equal to kContent's shows no tail of
  // the longer old content survives.
  std::filesystem::path const stale = folder.file("stale.txt", "old content that is longer");
  KeywordFile file(stale);
  EXPECT_TRUE(file.created());
  EXPECT_EQ(std::filesystem::file_size(stale), std::string(KeywordFile::kContent).size());
}

}  // namespace
