// The root rule (the optional leading "copilot", whole utterances only) and the
// pilot's own phrases beside the built-in commands.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <sstream>

#include "command_grammar_support.h"

namespace {
// Wraps a speech text and a command path in the shared record the custom-command parser takes; the
// record lists may also hold null entries, as one case below does.
std::shared_ptr<CustomCommandRecord> record(std::string speech, std::string command) {
  return std::make_shared<CustomCommandRecord>(CustomCommandRecord{std::move(speech), std::move(command)});
}

// The commands that the custom-command rule alone makes of the whole phrase.
Texts customCommands(const Records& records, const std::string& phrase) {
  // The log gets a line for each record left out; this helper throws it away, while the logging
  // cases read their own streams.
  std::ostringstream log;
  const auto rule = createCustomCommandParser(records, log);
  // No rule is made when no record is usable, and then the phrase gives no command.
  if (!rule) return {};
  return wholePhraseCommands(*rule, phrase);
}
}  // namespace

// Only a lowercase "copilot", at most once and only as the first word, is accepted before the
// command; on its own, or with an empty utterance, nothing is made.
TEST(RootRule, CopilotIsOneOptionalLowerCaseWordInFront) {
  expectRoot({
      {"copilot pause", {"SimpleSwitch(Pause->On)"}},
      {"pause", {"SimpleSwitch(Pause->On)"}},
      {"copilot", {}},
      {"copilot copilot pause", {}},
      {"pause copilot", {}},
      {"look copilot left", {}},
      {"Copilot pause", {}},
      {"COPILOT pause", {}},
      {"", {}},
  });
}

// A parse counts only when it uses every word, so a trailing "please" or a fifth transponder digit
// leaves no command, while "look left wing" is a complete phrase of its own.
TEST(RootRule, OnlyWholeUtterancesMakeCommands) {
  expectRoot({
      {"view chase please", {}},
      {"squawk seven seven zero zero zero", {}},
      // A longer utterance that is itself complete still counts.
      {"look left", {"View(Left90)"}},
      {"look left wing", {"View(Left90)"}},
      {"simulator look left", {}},
      {"the simulator", {}},
  });
}

TEST(RootRule, GrammarTextWithoutCustomCommands) {
  // Without custom records the root offers the built-in command categories only, and no custom
  // rule is written.
  const std::string text = grammar().getJsgf();
  EXPECT_TRUE(text.ends_with("public <full_parser> = ([copilot] <command_rle>);\n")) << text;
  EXPECT_THAT(text, testing::HasSubstr(
                        "\n<command_rle> = (<sync_command>|<course_set_command>|<heading_bug_set_command>|"
                        "<altitude_bug_set_command>|<dh_bug_set_command>|<speed_bug_set_command>|"
                        "<vspeed_bug_set_command>|<simple_switch_set_command>|<altimeter_set_command>|"
                        "<apu_gen_command>|<command_audio>|<command_autopilot>|<command_electrical>|"
                        "<command_engine>|<command_fuel>|<command_mechanical>|<command_radio>|<command_sim>|"
                        "<command_systems>);\n"));
  EXPECT_THAT(text, testing::HasSubstr("\n<simple_switch> = (<switch_fuel>|<switch_ice>|<switch_electrical>|"
                                       "<switch_mechanical>);\n"));
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("custom_command")));
  // Ice appears only among the simple switch names; no ice command category is written.
  EXPECT_THAT(text, testing::Not(testing::HasSubstr("command_ice")));
}

TEST(RootRule, AudioPanelGrammarText) {
  const std::string text = grammar().getJsgf();
  // Each audio-panel definition must appear as a whole line of the written grammar, the leading
  // newline making it start a line.
  for (const char* line : {
           "<audio_monitor_verb> = (select|monitor|unmute|mute|silence);\n",
           "<audio_channel> = ((<com_radio>|<nav_radio>|<adf_radio>)|DME|marker|markers|markers_2);\n",
           "<audio_monitor_command> = (<audio_monitor_verb> <audio_channel>);\n",
           "<command_audio> = <audio_monitor_command>;\n",
       }) {
    EXPECT_THAT(text, testing::HasSubstr(std::string("\n") + line));
  }
}

// An empty record list gives an empty optional, not an empty rule.
TEST(CustomPhrases, NoRecordsGiveNoRule) { EXPECT_FALSE(createCustomCommandParser({}, std::cerr).has_value()); }

// Both the written rule and its matches are checked. The two-word phrase is written in
// parentheses, and matching goes by exact words and case, so a shorter, lowercase or longer phrase
// gives nothing.
TEST(CustomPhrases, OneRecordIsMatchedExactlyAndCaseSensitively) {
  const Records records{record("FLAPS CHECK", "sim/flaps/check")};
  const auto rule = createCustomCommandParser(records, std::cerr);
  ASSERT_TRUE(rule.has_value());
  EXPECT_EQ(rule->name(), "custom_commands");
  std::ostringstream text;
  rule->writeJSGF(text);
  EXPECT_THAT(text.str(), testing::HasSubstr("\n<custom_command_0> = (FLAPS CHECK);\n"));
  EXPECT_THAT(text.str(), testing::HasSubstr("\npublic <custom_commands> = <custom_command_0>;\n"));

  EXPECT_EQ(customCommands(records, "FLAPS CHECK"), Texts{"CustomCommand(sim/flaps/check)"});
  EXPECT_EQ(customCommands(records, "FLAPS"), Texts{});
  EXPECT_EQ(customCommands(records, "flaps check"), Texts{});
  EXPECT_EQ(customCommands(records, "FLAPS CHECK CHECK"), Texts{});
}

// Duplicate speech texts each keep their own rule and command, so "LIGHTS" gives a/lights then
// b/lights in list order. A one-word phrase is written without parentheses.
TEST(CustomPhrases, RecordsInListOrderAndSamePhrasesGiveOneCommandEach) {
  const Records records{record("LIGHTS", "a/lights"), record("GEAR CHECK", "a/gear"), record("LIGHTS", "b/lights")};
  const auto rule = createCustomCommandParser(records, std::cerr);
  ASSERT_TRUE(rule.has_value());
  std::ostringstream text;
  rule->writeJSGF(text);
  EXPECT_THAT(text.str(), testing::HasSubstr("\n<custom_command_0> = LIGHTS;\n"));
  EXPECT_THAT(text.str(), testing::HasSubstr("\n<custom_command_2> = LIGHTS;\n"));
  EXPECT_THAT(text.str(), testing::HasSubstr(
                              "\npublic <custom_commands> = (<custom_command_0>|<custom_command_1>|<custom_command_2>);\n"));
  EXPECT_EQ(customCommands(records, "LIGHTS"), (Texts{"CustomCommand(a/lights)", "CustomCommand(b/lights)"}));
  EXPECT_EQ(customCommands(records, "GEAR CHECK"), Texts{"CustomCommand(a/gear)"});
}

TEST(CustomPhrases, WordsWithOtherCharactersNeverMatchARecognizedWord) {
  // Recognized words arrive cut at their first underscore.
  EXPECT_EQ(customCommands({record("GEAR_2 DOWN", "x")}, "GEAR DOWN"), Texts{});
  // Even the uncut word never matches, because a record with an underscore gives no rule at all,
  // and its log line says "left out".
  EXPECT_EQ(customCommands({record("GEAR_2 DOWN", "x")}, "GEAR_2 DOWN"), Texts{});
  std::ostringstream log;
  EXPECT_FALSE(createCustomCommandParser({record("GEAR_2 DOWN", "x")}, log).has_value());
  EXPECT_THAT(log.str(), testing::HasSubstr("left out"));
  // Apostrophes, hyphens and dots stay part of a word and match when spoken exactly.
  EXPECT_EQ(customCommands({record("O'HARE TOWER-2 V1.5", "x")}, "O'HARE TOWER-2 V1.5"), Texts{"CustomCommand(x)"});
}

// Each unusable record is skipped with one log line while the good record still works. That covers
// the empty text, a double blank, a leading or trailing blank, an underscore, an exclamation mark
// and the null entry.
TEST(CustomPhrases, UnspeakableRecordsAreLeftOutAndLoggedTheOthersStillWork) {
  // Captured so that any write to standard error shows up in the check below.
  testing::internal::CaptureStderr();
  std::ostringstream logStream;
  const Records records{record("", "empty"),          record("GEAR  DOWN", "two blanks"),
                        record(" GEAR", "leading"),   record("GEAR ", "trailing"),
                        record("GEAR_UP", "underscore"), record("GEAR!", "bang"),
                        nullptr,                      record("FLAPS UP", "good")};
  const auto rule = createCustomCommandParser(records, logStream);
  const std::string log = logStream.str();
  // The caller's log only: stderr is no log a user of the simulator reads.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  ASSERT_TRUE(rule.has_value());
  std::ostringstream text;
  rule->writeJSGF(text);
  // Rules keep the record's place in the list in their names.
  EXPECT_THAT(text.str(), testing::HasSubstr("\npublic <custom_commands> = <custom_command_7>;\n"));
  EXPECT_EQ(wholePhraseCommands(*rule, "FLAPS UP"), Texts{"CustomCommand(good)"});
  // Records are named in the log by their command in parentheses; the null entry has no command,
  // so it is named by its place in the list, 6.
  for (const char* left_out : {"(empty)", "(two blanks)", "(leading)", "(trailing)", "(underscore)", "(bang)",
                               "Custom command 6 left out"}) {
    EXPECT_THAT(log, testing::HasSubstr(left_out));
  }
  EXPECT_THAT(log, testing::Not(testing::HasSubstr("(good)")));
  // Seven newlines means one line per left-out record and none for the good one.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 7) << log;
}

TEST(CustomPhrases, OnlyUnspeakableRecordsGiveNoRule) {
  std::ostringstream log;
  const auto rule = createCustomCommandParser({record("  ", "blanks"), record("", "empty")}, log);
  EXPECT_FALSE(rule.has_value());
  // A full Parser still builds when its only record is left out: it logs the record, writes the
  // root without a custom alternative and parses built-in phrases.
  const Parser parser({record("", "empty")}, log);
  EXPECT_THAT(log.str(), testing::HasSubstr("(empty) left out"));
  EXPECT_TRUE(parser.getJsgf().ends_with("public <full_parser> = ([copilot] <command_rle>);\n"));
  EXPECT_EQ(rootCommands(parser, "pause"), Texts{"SimpleSwitch(Pause->On)"});
}

TEST(CustomPhrases, SpokenAtTheRootLikeABuiltInCommand) {
  const Parser parser({record("FLAPS CHECK", "sim/flaps/check"), record("pause", "my/pause")}, std::cerr);
  // With usable records the root takes either the built-in categories or the custom rule, behind
  // the same optional "copilot".
  EXPECT_TRUE(parser.getJsgf().ends_with("public <full_parser> = ([copilot] (<command_rle>|<custom_commands>));\n"));
  EXPECT_EQ(rootCommands(parser, "FLAPS CHECK"), Texts{"CustomCommand(sim/flaps/check)"});
  EXPECT_EQ(rootCommands(parser, "copilot FLAPS CHECK"), Texts{"CustomCommand(sim/flaps/check)"});
  EXPECT_EQ(rootCommands(parser, "FLAPS CHECK please"), Texts{});
  EXPECT_EQ(rootCommands(parser, "FLAPS copilot CHECK"), Texts{});
  // Complete under both a built-in rule and a custom phrase: both, the built-in first.
  EXPECT_EQ(rootCommands(parser, "pause"), (Texts{"SimpleSwitch(Pause->On)", "CustomCommand(my/pause)"}));
  // A phrase that no custom record matches still parses through the built-in rules only.
  EXPECT_EQ(rootCommands(parser, "look left"), Texts{"View(Left90)"});
}

// The parser holds its records through shared pointers, and a command it made does not. Once the
// parser is gone the record expires, and the command prints None in place of its path.
TEST(CustomPhrases, TheGrammarKeepsRecordsAliveButCommandsDoNot) {
  auto flaps = record("FLAPS CHECK", "sim/flaps/check");
  auto parser = std::make_unique<Parser>(Records{flaps}, std::cerr);
  const std::weak_ptr<CustomCommandRecord> watch = flaps;
  // Dropping the test's own pointer leaves only the grammar holding the record.
  flaps.reset();
  ASSERT_FALSE(watch.expired());

  auto commands = parser->full_parser.match(wordsOf("FLAPS CHECK"));
  ASSERT_EQ(commands.size(), 1u);
  EXPECT_EQ(commands[0]->to_string(), "CustomCommand(sim/flaps/check)");
  parser.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(commands[0]->to_string(), "CustomCommand(None)");
}

// Each match builds fresh command objects, so two parses of the same words give two different
// pointers.
TEST(CustomPhrases, EveryParseMakesACommandOfItsOwn) {
  const Parser parser({record("GEAR CHECK", "a/gear")}, std::cerr);
  const auto first = parser.full_parser.match(wordsOf("GEAR CHECK"));
  const auto second = parser.full_parser.match(wordsOf("GEAR CHECK"));
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(first[0].get(), second[0].get());
}

namespace {

// Runs work on a thread with the stack of a secondary thread in the simulator's process.
void runOnSmallStack(std::function<void()> work) {
  // Set to 512 KiB explicitly, so the test does not rest on the platform's default thread stack
  // size.
  constexpr std::size_t kStackBytes = 512 * 1024;
  pthread_attr_t attributes;
  ASSERT_EQ(pthread_attr_init(&attributes), 0);
  ASSERT_EQ(pthread_attr_setstacksize(&attributes, kStackBytes), 0);
  pthread_t thread;
  // A lambda with no captures converts to the plain function pointer pthread_create takes; it
  // calls the std::function passed through the void pointer.
  const auto run = [](void* argument) -> void* {
    (*static_cast<std::function<void()>*>(argument))();
    return nullptr;
  };
  // Passing the address of work holds up because the join below waits for the thread to end before
  // work goes out of scope.
  ASSERT_EQ(pthread_create(&thread, &attributes, run, &work), 0);
  pthread_attr_destroy(&attributes);
  // After the join, the results the work wrote through its captured references are visible to the
  // caller.
  ASSERT_EQ(pthread_join(thread, nullptr), 0);
}

}  // namespace

// Ten thousand records test scale and stack depth together. The first and last phrases must match,
// a number one past the end must not, and the written list must hold all rules in order.
TEST(CustomPhrases, TenThousandRecordsMatchAndWriteOnASmallThreadStack) {
  constexpr int kCount = 10000;
  Records records;
  std::string expectedList;
  for (int i = 0; i < kCount; ++i) {
    records.push_back(record("CUSTOM PHRASE " + std::to_string(i), "my/command/" + std::to_string(i)));
    // Builds "(<custom_command_0>|<custom_command_1>|...", with its closing parenthesis added in
    // the check below.
    expectedList += (i == 0 ? "(" : "|") + std::string("<custom_command_") + std::to_string(i) + ">";
  }
  Texts first, last, missing;
  std::string text;
  // Everything that touches the parser runs on the small stack, its construction and destruction
  // included; only plain results are copied out through the captured references.
  runOnSmallStack([&] {
    std::ostringstream log;
    const Parser parser(records, log);
    first = rootCommands(parser, "copilot CUSTOM PHRASE 0");
    last = rootCommands(parser, "CUSTOM PHRASE 9999");
    missing = rootCommands(parser, "CUSTOM PHRASE 10000");
    text = parser.getJsgf();
  });
  EXPECT_EQ(first, Texts{"CustomCommand(my/command/0)"});
  EXPECT_EQ(last, Texts{"CustomCommand(my/command/9999)"});
  EXPECT_EQ(missing, Texts{});
  EXPECT_THAT(text, testing::HasSubstr("\n<custom_commands> = " + expectedList + ");\n"));
  // Checks the definition of the last record too, so the writer must have reached the end of the
  // list.
  EXPECT_THAT(text, testing::HasSubstr("\n<custom_command_9999> = ((CUSTOM PHRASE) 9999);\n"));
}
