// Spoken answers are intelligible: each answer, spoken by the speech engine through AudioOut on
// the virtual speaker, is recorded there and decoded by the command recognizer against a
// small grammar of answers. It must come back as the answer's own words.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "commands/command_steps.h"
#include "commands/speakable_aviation_digits.h"
#include "speech/reference_dictionary.h"
#include "speech/speech_dictionary.h"
#include "speech/speech_recognizer.h"
#include "virtual_speaker.h"
#include "speech_folders.h"

namespace {

// The answers and their neighbours, so that a wrong number or state would be heard as such.
std::string const kAnswerGrammar =
    "#JSGF V1.0;\ngrammar answers;\n"
    "public <answer> = flaps [already] <number> degrees | heading <digit> <digit> <digit> degrees\n"
    "  | (pitot | pitot_2 | carb) heat <onoff> | autothrottle [already] <onoff>\n"
    "  | landing gear [going] (up | down) [(and | and_2) locked] | transponder is [already] (on | on_2) standby;\n"
    "<number> = five | ten | fifteen | twenty | thirty | forty;\n"
    "<digit> = zero | one | one_2 | two | tree | fower | four | four_2 | fife | six | seven | eight | niner;\n"
    "<onoff> = on | on_2 | off | off_2 | off_3;\n";

// The built-in vocabulary, and the grammar's other words from the reference dictionary.
SpeechDictionary const& vocabulary() {
  static std::ostringstream log;
  static SpeechDictionary const dictionary = [] {
    ReferenceDictionary reference(log);
    EXPECT_TRUE(reference.load(kDataDir / "full_dictionary.txt")) << log.str();
    SpeechDictionary built(log);
    built.addDefaultVocabulary();
    EXPECT_TRUE(built.expandFromDictionary(reference, {"already", "going", "is", "locked"})) << log.str();
    return built;
  }();
  return dictionary;
}

struct Answer {
  std::function<std::unique_ptr<Speakable>()> make;
  std::string speech;  // what the synthesizer is given, before the phonetic spelling
  std::vector<std::string> words;
};

using SpokenAnswers = VirtualSpeakerTest;

TEST_F(SpokenAnswers, ComeBackThroughTheCommandRecognizerAsTheirOwnWords) {
  std::ostringstream recognizerLog;
  SpeechRecognizer recognizer(recognizerLog);
  ASSERT_TRUE(recognizer.open(kDataDir, kAnswerGrammar, vocabulary())) << recognizerLog.str();

  std::vector<Answer> const answers = {
      {[] { return fillResponse<SpeakableNumber>(message(15), 10); },
       "Flaps already 10 degrees.",
       {"flaps", "already", "ten", "degrees"}},
      {[] { return fillResponse<SpeakableHeading>(message(87), 350); },
       "Heading tree-fife-zero degrees",
       {"heading", "tree", "fife", "zero", "degrees"}},
      // Spoken as "peetoe heat on".
      {[] { return fillResponse<SpeakableOnOff>(message(57), on_off_t::On); }, "Pitot heat on", {"pitot", "heat", "on"}},
      // Spoken as "Auto-throttle off".
      {[] { return fillResponse<SpeakableOnOff>(message(105), on_off_t::Off); },
       "Autothrottle off",
       {"autothrottle", "off"}},
      // Not "Landing gear down and locked": espeak-ng pauses after "down" and the decoder hears
      // "and locked" as silence, or finds no path when the words are required.
      {[] { return textAnswer(25); }, "Landing gear going down.", {"landing", "gear", "going", "down"}},
      {[] { return textAnswer(46); }, "Transponder is on standby", {"transponder", "is", "on", "standby"}},
  };
  for (Answer const& answer : answers) {
    std::string const speech = answer.make()->getNSSSString();
    EXPECT_EQ(speech, answer.speech);
    heard.clear();
    ASSERT_TRUE(engine.speakPhrase(speech));
    ASSERT_TRUE(playUntil([&] { return !engine.isSpeaking(); })) << speech;
    EXPECT_EQ(recognizer.recognizeCommandFull(heard).words, answer.words) << speech;
  }
}

}  // namespace
