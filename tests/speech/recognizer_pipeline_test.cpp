// The recognizer end to end: spoken fixtures through the workers to commands, the per-frame
// drain, recognition of recorded audio, and grammar reloads.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "audio/virtual_audio.h"
#include "locked_log.h"
#include "steady_noise.h"
#include "thread_signal.h"
#include "speech/recognizer.h"
#include "speech/wav_file.h"
#include "speech_folders.h"
#include "../support/temporary_folder.h"

namespace {

std::shared_ptr<CustomCommandRecord> record(std::string speech, std::string command) {
  return std::make_shared<CustomCommandRecord>(CustomCommandRecord{std::move(speech), std::move(command)});
}

auto inAMinute() { return std::chrono::steady_clock::now() + std::chrono::minutes(1); }

std::vector<short> fixture(std::string const& name) {
  auto samples = loadWav(kSpeech / name);
  EXPECT_TRUE(samples.ok()) << samples.error();
  return samples.ok() ? samples.value() : std::vector<short>{};
}

// Feeds audio as the microphone does, in buffers of 256 samples; returns the number of
// the last one.
std::uint64_t feedBuffers(Recognizer& recognizer, short const* samples, std::size_t count) {
  std::uint64_t last = 0;
  for (std::size_t start = 0; start < count; start += 256)
    last = recognizer.sendSamples(samples + start, std::min<std::size_t>(256, count - start));
  return last;
}

// The audio between a press and a release of push-to-talk; returns the release's number.
// The fixtures end in half a second of silence, so the release ends the utterance.
std::uint64_t speakWithPushToTalk(Recognizer& recognizer, std::vector<short> const& samples) {
  recognizer.startRecording();
  feedBuffers(recognizer, samples.data(), samples.size());
  return recognizer.stopRecording();
}

// One recognizer for the suite: the same phrase recorded twice as a custom command, so
// that its words have two complete parses.
class RecognizerPipeline : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    records = {record("CALL THE FLIGHT ATTENDANT", "sim/attendant/call"),
               record("CALL THE FLIGHT ATTENDANT", "sim/attendant/chime")};
    recognizer = new Recognizer(sharedLog());
    ASSERT_TRUE(recognizer->open(kDataDir, records, false)) << sharedLog().text();
  }
  static void TearDownTestSuite() {
    delete recognizer;
    recognizer = nullptr;
  }
  static inline Recognizer* recognizer = nullptr;
  static inline CustomCommandRecords records;
};

TEST_F(RecognizerPipeline, SpokenFixturesBecomeTheirCommands) {
  struct Case {
    char const* file;
    char const* command;
  };
  Case const cases[] = {
      {"turn_on_autopilot.wav", "Autopilot(On)"},
      {"set_heading_two_seven_zero.wav", "SetHeading(270)"},
      {"tune_com_one_121_5.wav", "TuneRadio(COM1->121.50,Default)"},
      {"flaps_ten_degrees.wav", "FlapsDeg(10)"},
      {"call_the_flight_attendant_kal16.wav", "CustomCommand(sim/attendant/call)"},
  };
  for (Case const& c : cases) {
    SCOPED_TRACE(c.file);
    RecognitionOutcome outcome = recognizer->recognizeWav(kSpeech / c.file);
    ASSERT_NE(outcome.command, nullptr) << "words: " << outcome.words;
    EXPECT_EQ(outcome.command->to_string(), c.command);
    EXPECT_EQ(outcome.words, recognizer->getLatestFinalSpokenWords());
    EXPECT_GT(outcome.confidence, 0.0);
    // The command was moved out: what stays behind is never a null command.
    for (auto const& rest : recognizer->getLatestFinalResult().commands) EXPECT_NE(rest, nullptr);
  }
  EXPECT_EQ(recognizer->getLatestFinalResult().commands.size(), 1u) << "the second custom parse stays";
}

// Speech made by flite's recorded voice, which no part of the recognizer was tuned on.
TEST_F(RecognizerPipeline, EitherWakeWordThenAPauseThenTheCommandOnTheListeningPath) {
  struct Case {
    char const* file;
    char const* command;
  };
  for (Case const& c :
       {Case{"copilot_gear_down.wav", "Gear(Down)"}, Case{"simulator_pause.wav", "SimpleSwitch(Pause->On)"}}) {
    bool woke = false;
    RecognitionOutcome outcome = recognizer->listenToSamples(fixture(c.file), woke);
    EXPECT_TRUE(woke) << c.file;
    ASSERT_NE(outcome.command, nullptr) << c.file << ": words: " << outcome.words;
    EXPECT_EQ(outcome.command->to_string(), c.command) << c.file;
  }
}

TEST_F(RecognizerPipeline, SpeechWithoutTheWakeWordIsNotCapturedWhileListening) {
  bool woke = true;
  RecognitionOutcome outcome = recognizer->listenToSamples(fixture("flaps_ten_degrees.wav"), woke);
  EXPECT_FALSE(woke);
  EXPECT_EQ(outcome.command, nullptr);
}

TEST_F(RecognizerPipeline, AReadBackIsNotUnderstoodAndCommandsNothing) {
  // The second holds a whole command word for word ("squawk four six two one") and fits it
  // closely; the words after it are what gives it away.
  for (char const* file : {"cleared_for_takeoff.wav", "squawk_4621_good_day_kal16.wav"}) {
    RecognitionOutcome outcome = recognizer->recognizeWav(kSpeech / file);
    EXPECT_EQ(outcome.command, nullptr) << file << ": words: " << outcome.words;
    SpeechResult const& result = recognizer->getLatestFinalResult();
    EXPECT_TRUE(result.rejected) << file;
    EXPECT_TRUE(result.commands.empty()) << file;
    EXPECT_FALSE(result.words.empty()) << file << ": the words heard stay for the overlay";
    EXPECT_NE(sharedLog().text().find("not understood: \"" + outcome.words + "\", score "), std::string::npos)
        << sharedLog().text();
  }
}

// "simulator" leads only into the pause phrases: the search forced "simulator, gear down"
// onto "simulator unpause", which resumed the simulation.
TEST_F(RecognizerPipeline, AnotherCommandAfterSimulatorPausesOrResumesNothing) {
  for (bool const listening : {false, true}) {
    std::vector<short> const speech = fixture("simulator_gear_down.wav");
    bool woke = false;
    RecognitionOutcome outcome =
        listening ? recognizer->listenToSamples(speech, woke) : recognizer->recognizeSamples(speech);
    // Without a wake the latest final result would be the push-to-talk one, checked again.
    if (listening) {
      ASSERT_TRUE(woke);
    }
    EXPECT_EQ(outcome.command, nullptr) << "listening " << listening << ": words: " << outcome.words;
    EXPECT_TRUE(recognizer->getLatestFinalResult().rejected) << "listening " << listening;
    EXPECT_TRUE(recognizer->getLatestFinalResult().commands.empty()) << "listening " << listening;
  }
  EXPECT_NE(sharedLog().text().find("with any command after \"simulator\" it is \"simulator gear down\""),
            std::string::npos)
      << sharedLog().text();
}

TEST_F(RecognizerPipeline, ExactZeroGapsInTheAudioCostNothing) {
  RecognitionOutcome outcome = recognizer->recognizeWav(kSpeech / "flaps_up_gated.wav");
  ASSERT_NE(outcome.command, nullptr) << "words: " << outcome.words;
  EXPECT_EQ(outcome.command->to_string(), "FlapsAbs(Up)");
}

TEST_F(RecognizerPipeline, TheSameAudioGivesTheSameResultWhateverCameBefore) {
  auto const heard = [](RecognitionOutcome const& outcome) {
    return (outcome.command ? outcome.command->to_string() : "-") + " / " + outcome.words;
  };
  std::string const first = heard(recognizer->recognizeWav(kSpeech / "flaps_up_gated.wav"));
  recognizer->recognizeWav(kSpeech / "set_heading_two_seven_zero.wav");
  recognizer->recognizeWav(kSpeech / "cleared_for_takeoff.wav");
  EXPECT_EQ(heard(recognizer->recognizeWav(kSpeech / "flaps_up_gated.wav")), first);
  EXPECT_EQ(heard(recognizer->recognizeWav(kSpeech / "flaps_up_gated.wav")), first);
}

TEST_F(RecognizerPipeline, FinalResultWithTwoParsesRunsBothCommandsInOrder) {
  // Spoken as a microphone does, which waits for nothing: the custom commands' grammar
  // must be in use first.
  ASSERT_TRUE(recognizer->waitForGrammar(inAMinute()));
  std::uint64_t const release = speakWithPushToTalk(*recognizer, fixture("call_the_flight_attendant_kal16.wav"));
  std::vector<std::string> ran;
  std::vector<std::uint64_t> tentativeNumbers;
  bool finalSeen = false;
  // The drain never waits: call it frame after frame until the final result and the
  // tentative result of the release (numbered one less, and maybe later) came; a tentative
  // result taken after the final one is kept but not handed over.
  auto const endTaken = [&] { return recognizer->getLatestTentativeResult().sequence == release - 1; };
  while (!finalSeen || !endTaken()) {
    recognizer->processResults(
        [&](SpeechResult const& result) {
          if (result.isFinal) {
            EXPECT_EQ(result.sequence, release);
            EXPECT_EQ(result.commands.size(), 2u);
            EXPECT_TRUE(ran.empty()) << "each result is handed over before its commands run";
            finalSeen = true;
          } else {
            EXPECT_TRUE(result.commands.empty());
            EXPECT_FALSE(finalSeen) << "no tentative words after the final ones";
            tentativeNumbers.push_back(result.sequence);
          }
        },
        [&](std::unique_ptr<Command const> const& command) { ran.push_back(command->to_string()); });
    std::this_thread::yield();
  }
  EXPECT_EQ(ran, (std::vector<std::string>{"CustomCommand(sim/attendant/call)", "CustomCommand(sim/attendant/chime)"}));
  EXPECT_EQ(recognizer->getLatestFinalSpokenWords(), "CALL THE FLIGHT ATTENDANT");
  EXPECT_EQ(recognizer->getLatestSpokenWords(), "CALL THE FLIGHT ATTENDANT") << "the final result is the newest";
  EXPECT_EQ(recognizer->getLatestFinalResult().commands.size(), 2u) << "the result keeps its commands";
  EXPECT_EQ(recognizer->getLatestAudioResult().state, RecognizerState::Idle);
  EXPECT_TRUE(std::is_sorted(tentativeNumbers.begin(), tentativeNumbers.end()));
}

TEST_F(RecognizerPipeline, WaitForStopsAtTheNumberedResultWithoutCallbacks) {
  std::uint64_t const release = speakWithPushToTalk(*recognizer, fixture("flaps_ten_degrees.wav"));
  recognizer->processResults(nullptr, nullptr, release);
  EXPECT_EQ(recognizer->getLatestFinalResult().sequence, release);
  EXPECT_EQ(recognizer->getLatestFinalSpokenWords(), "flaps ten degrees");
}

TEST_F(RecognizerPipeline, RecordedAudioEndingInVoiceStillGetsItsFinalResult) {
  std::vector<short> speech = fixture("turn_on_autopilot.wav");
  // Cut where the speech is loudest: the last buffer holds voice when push-to-talk is released.
  speech.resize(speech.size() / 2);
  RecognitionOutcome outcome = recognizer->recognizeSamples(speech);
  // Ended in the silence after the release, with the whole of the speech.
  EXPECT_GE(recognizer->getLatestFinalResult().samples.size(), speech.size());
  EXPECT_EQ(outcome.words, recognizer->getLatestFinalSpokenWords());
}

TEST_F(RecognizerPipeline, UnreadableWavGivesAnEmptyOutcome) {
  RecognitionOutcome outcome = recognizer->recognizeWav(kSpeech / "no_such_file.wav");
  EXPECT_EQ(outcome.command, nullptr);
  EXPECT_EQ(outcome.words, "");
  EXPECT_EQ(outcome.confidence, 0.0);
  EXPECT_NE(sharedLog().text().find("Failed to recognize wav. Reason: "), std::string::npos);
}

TEST(Recognizer, NeverOpenedDrainsNothingAndIsDestroyedSafely) {
  Recognizer recognizer(sharedLog());
  recognizer.startRecording();
  std::vector<short> const buffer(256, 1000);
  EXPECT_EQ(recognizer.sendSamples(buffer.data(), buffer.size()), 2u);
  bool called = false;
  recognizer.processResults([&](SpeechResult const&) { called = true; },
                            [&](std::unique_ptr<Command const> const&) { called = true; });
  EXPECT_FALSE(called);
  EXPECT_EQ(recognizer.getLatestSpokenWords(), "");
  EXPECT_EQ(recognizer.getLatestAudioResult().level, -1000.0);
  EXPECT_EQ(recognizer.getLatestAudioResult().vad, VadState::Silence);
  // Nothing would ever answer: recorded audio is refused at once instead of waited for.
  EXPECT_EQ(recognizer.recognizeSamples(buffer).command, nullptr);
}

TEST(Recognizer, CustomPhrasesAndGrammarReloads) {
  Recognizer recognizer(sharedLog());
  // A phrase the dictionary cannot say is left out; the recognizer opens with the others.
  ASSERT_TRUE(recognizer.open(kDataDir,
                              {record("XYZZYQ PLUGH", "sim/magic"), record("CALL THE FLIGHT ATTENDANT", "sim/old")},
                              false))
      << sharedLog().text();
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  EXPECT_NE(sharedLog().text().find("Custom command \"XYZZYQ PLUGH\" left out: the word \"XYZZYQ\""),
            std::string::npos);
  std::vector<short> const attendant = fixture("call_the_flight_attendant_kal16.wav");
  // Speech in noise has a final recognizer of its own: every grammar reaches both.
  std::vector<short> const attendantInNoise = withSteadyNoise(attendant, 600.0);
  auto recognizedFrom = [&](std::vector<short> const& samples) {
    RecognitionOutcome outcome = recognizer.recognizeSamples(samples);
    return outcome.command ? outcome.command->to_string() : "no command (" + outcome.words + ")";
  };
  auto recognized = [&] { return recognizedFrom(attendant); };
  EXPECT_EQ(recognized(), "CustomCommand(sim/old)");
  EXPECT_EQ(recognizedFrom(attendantInNoise), "CustomCommand(sim/old)");

  // A reload leaves out a record with a word the dictionary lacks, as the open does, and
  // takes the others: the saved list and the live grammar never part silently.
  recognizer.reloadGrammar(
      {record("CALL THE XYZZYQ", "sim/unsayable"), record("CALL THE FLIGHT ATTENDANT", "sim/reloaded")});
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  EXPECT_NE(sharedLog().text().find("Custom command \"CALL THE XYZZYQ\" left out: the word \"XYZZYQ\""),
            std::string::npos);
  EXPECT_EQ(recognized(), "CustomCommand(sim/reloaded)");
  EXPECT_EQ(recognizedFrom(attendantInNoise), "CustomCommand(sim/reloaded)");

  // A reload in the middle of a push-to-talk capture, once the tentative recognizer has
  // decoded the first half: the capture goes on and is decoded with the new grammar.
  std::size_t const half = attendant.size() / 2;
  recognizer.startRecording();
  std::uint64_t const halfway = feedBuffers(recognizer, attendant.data(), half);
  recognizer.processResults(nullptr, nullptr, halfway);
  EXPECT_EQ(recognizer.getLatestTentativeResult().sequence, halfway);
  recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", "sim/new")});
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  feedBuffers(recognizer, attendant.data() + half, attendant.size() - half);
  std::uint64_t const release = recognizer.stopRecording();
  recognizer.processResults(nullptr, nullptr, release);
  ASSERT_TRUE(recognizer.getLatestFinalResult().isFinal);
  EXPECT_EQ(recognizer.getLatestFinalResult().sequence, release);
  ASSERT_EQ(recognizer.getLatestFinalResult().commands.size(), 1u) << recognizer.getLatestFinalSpokenWords();
  EXPECT_EQ(recognizer.getLatestFinalResult().commands[0]->to_string(), "CustomCommand(sim/new)");
  EXPECT_EQ(recognized(), "CustomCommand(sim/new)");

  // A reload that drops the phrase takes it from both final recognizers.
  recognizer.reloadGrammar({});
  for (auto const* samples : {&attendant, &attendantInNoise})
    EXPECT_EQ(recognizer.recognizeSamples(*samples).words.find("ATTENDANT"), std::string::npos);
}

TEST(Recognizer, ADictionaryCutAfterATabLeavesOutThatWordAndNothingElse) {
  // A data folder whose dictionary an interrupted copy cut right after "cabin"'s tab.
  TemporaryFolder folder("aerolocution-cut-dictionary");
  std::filesystem::create_directory_symlink(std::filesystem::canonical(kDataDir / "cmusphinx-en-us-5.2"),
                                            folder / "cmusphinx-en-us-5.2");
  ReferenceDictionary whole(sharedLog());
  ASSERT_TRUE(whole.load(kDataDir / "full_dictionary.txt"));
  std::string text;
  for (char const* word : {"attendant", "call", "flight", "the"}) text += word + ("\t" + whole.get(word).value()) + "\n";
  folder.file("full_dictionary.txt", text + "cabin\t");

  Recognizer recognizer(sharedLog());
  ASSERT_TRUE(recognizer.open(folder.path(),
                              {record("CALL THE CABIN", "sim/cabin"), record("CALL THE FLIGHT ATTENDANT", "sim/attendant")},
                              false))
      << sharedLog().text();
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  EXPECT_FALSE(recognizer.getReferenceDictionary().contains("CABIN"));
  EXPECT_NE(sharedLog().text().find("Custom command \"CALL THE CABIN\" left out: the word \"CABIN\""),
            std::string::npos);
  RecognitionOutcome outcome = recognizer.recognizeSamples(fixture("call_the_flight_attendant_kal16.wav"));
  ASSERT_NE(outcome.command, nullptr) << outcome.words;
  EXPECT_EQ(outcome.command->to_string(), "CustomCommand(sim/attendant)");
}

// A recognizer whose grammar thread can be held, once a grammar is built, until the test
// lets it go on, and whose built grammars can be spoiled.
class HeldRebuildRecognizer : public Recognizer {
 public:
  HeldRebuildRecognizer() : Recognizer(sharedLog()) {
    grammarBuilt = [this](std::string& jsgf) {
      ++built;
      // A grammar without a public rule: no decoder takes it (one that does not parse would
      // leak a token in the library's lexer).
      if (spoil) jsgf = "#JSGF V1.0;\ngrammar broken;\n<command> = nothing;\n";
      if (hold) holdHere();
    };
    decodersBuilt = [this] {
      if (holdWithDecoders) holdHere();
    };
  }
  // The hook uses this object's members: the rebuild ends before they go. Stopped before
  // the rebuild is let go, so it never reaches the recognizers.
  ~HeldRebuildRecognizer() override {
    grammarRebuilds.requestStop();
    release.raise();
    grammarRebuilds.stop();
  }
  void holdHere() {
    held.raise();
    release.wait();
  }
  // Written before the first rebuild; `built` only by the grammar thread, read after a wait.
  bool hold = false;              // once the grammar's text is made
  bool holdWithDecoders = false;  // once the new decoders are open
  bool spoil = false;
  int built = 0;
  ThreadSignal held;     // a rebuild is held
  ThreadSignal release;  // lets every held rebuild go on
};

// A custom phrase's command, spoken with push-to-talk as a microphone feeds it: nothing on
// this path waits for a grammar being built.
std::string spokenCommand(Recognizer& recognizer, std::vector<short> const& speech) {
  std::uint64_t const release = speakWithPushToTalk(recognizer, speech);
  recognizer.processResults(nullptr, nullptr, release);
  SpeechResult const& result = recognizer.getLatestFinalResult();
  if (result.sequence != release) return "no result";
  return result.commands.empty() ? "no command" : result.commands[0]->to_string();
}

std::size_t occurrences(std::string const& text, std::string const& part) {
  std::size_t count = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(GrammarRebuild, TheCallerGoesOnAndSpeechMeetsThePreviousGrammarUntilTheNewOneIsReady) {
  HeldRebuildRecognizer recognizer;
  ASSERT_TRUE(recognizer.open(kDataDir, {record("CALL THE FLIGHT ATTENDANT", "sim/old")}, false));
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  std::vector<short> const attendant = fixture("call_the_flight_attendant_kal16.wav");

  recognizer.hold = true;
  recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", "sim/new")});
  // Back here while the new grammar is held on the grammar thread.
  ASSERT_TRUE(recognizer.held.wait());
  EXPECT_FALSE(recognizer.waitForGrammar(std::chrono::steady_clock::now()));
  EXPECT_EQ(spokenCommand(recognizer, attendant), "CustomCommand(sim/old)");

  recognizer.release.raise();
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  EXPECT_EQ(spokenCommand(recognizer, attendant), "CustomCommand(sim/new)");
}

TEST(GrammarRebuild, TheNewDecodersAreBuiltWhileTheWorkersGoOnHearing) {
  // Compiling a long list into the decoders takes seconds: none of it may hold up a command.
  HeldRebuildRecognizer recognizer;
  ASSERT_TRUE(recognizer.open(kDataDir, {record("CALL THE FLIGHT ATTENDANT", "sim/old")}, false));
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  recognizer.holdWithDecoders = true;
  recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", "sim/new")});
  ASSERT_TRUE(recognizer.held.wait());
  EXPECT_EQ(spokenCommand(recognizer, fixture("set_heading_two_seven_zero.wav")), "SetHeading(270)");
  EXPECT_EQ(spokenCommand(recognizer, fixture("call_the_flight_attendant_kal16.wav")), "CustomCommand(sim/old)");
  recognizer.release.raise();
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  EXPECT_EQ(spokenCommand(recognizer, fixture("call_the_flight_attendant_kal16.wav")), "CustomCommand(sim/new)");
}

TEST(GrammarRebuild, OfQuickRebuildsOnlyTheLatestFollowsTheOneUnderWay) {
  HeldRebuildRecognizer recognizer;
  ASSERT_TRUE(recognizer.open(kDataDir, {}, false));
  recognizer.hold = true;
  recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", "sim/first")});
  ASSERT_TRUE(recognizer.held.wait());
  for (char const* command : {"sim/second", "sim/third", "sim/latest"})
    recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", command)});
  recognizer.release.raise();
  // recognizeSamples waits for the grammar itself.
  RecognitionOutcome outcome = recognizer.recognizeSamples(fixture("call_the_flight_attendant_kal16.wav"));
  ASSERT_NE(outcome.command, nullptr) << outcome.words;
  EXPECT_EQ(outcome.command->to_string(), "CustomCommand(sim/latest)");
  EXPECT_EQ(recognizer.built, 2) << "the one under way and the latest; none in between";
}

TEST(GrammarRebuild, AFailedRebuildKeepsTheGrammarInUseAndIsLogged) {
  HeldRebuildRecognizer recognizer;
  ASSERT_TRUE(recognizer.open(kDataDir, {record("CALL THE FLIGHT ATTENDANT", "sim/old")}, false));
  ASSERT_TRUE(recognizer.waitForGrammar(inAMinute()));
  std::string const before = sharedLog().text();
  recognizer.spoil = true;
  recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", "sim/new")});
  RecognitionOutcome outcome = recognizer.recognizeSamples(fixture("call_the_flight_attendant_kal16.wav"));
  ASSERT_NE(outcome.command, nullptr) << outcome.words;
  EXPECT_EQ(outcome.command->to_string(), "CustomCommand(sim/old)");
  std::string const after = sharedLog().text();
  for (char const* line : {"Failed to load new grammar.\n", "Failed to reload grammar with custom commands\n"})
    EXPECT_EQ(occurrences(after, line), occurrences(before, line) + 1) << line;
}

TEST(GrammarRebuild, DestroyedDuringARebuildStopsItBeforeItReachesTheRecognizers) {
  std::string const before = sharedLog().text();
  {
    HeldRebuildRecognizer recognizer;
    ASSERT_TRUE(recognizer.open(kDataDir, {}, false));
    // A spoiled grammar that reached the recognizers would log its failure.
    recognizer.hold = true;
    recognizer.spoil = true;
    recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", "sim/new")});
    ASSERT_TRUE(recognizer.held.wait());
    recognizer.reloadGrammar({record("CALL THE FLIGHT ATTENDANT", "sim/dropped")});
  }
  std::string const after = sharedLog().text();
  for (char const* line :
       {"Failed to load new grammar.", "Failed to reload grammar", "JSGF rule", "the grammar rebuild"})
    EXPECT_EQ(occurrences(after, line), occurrences(before, line)) << line;
}

TEST(GrammarRebuild, ARecognizerGoesWhileItsCustomCommandsAreStillBeingBuilt) {
  // Many commands at the open: the rebuild is under way when the recognizer goes, and the
  // destruction joins it (the sanitizer builds check that nothing is left behind).
  CustomCommandRecords many;
  for (int n = 0; n < 500; ++n) many.push_back(record("CALL THE FLIGHT ATTENDANT", "sim/n" + std::to_string(n)));
  auto recognizer = std::make_unique<Recognizer>(sharedLog());
  ASSERT_TRUE(recognizer->open(kDataDir, many, false));
  recognizer.reset();
}

// The microphone path: buffers from the audio system's thread (here the virtual
// microphone, fed on the test's thread) through push-to-talk to the command.
class RecognizerWithAudio : public ::testing::Test {
 protected:
  RecognizerWithAudio() { audio::setAudioBackend(&backend); }
  ~RecognizerWithAudio() override { audio::setAudioBackend(nullptr); }
  audio::VirtualAudioBackend backend;
};

TEST_F(RecognizerWithAudio, MicrophoneSpeechWithPushToTalkBecomesItsCommand) {
  Recognizer recognizer(sharedLog());
  ASSERT_TRUE(recognizer.open(kDataDir, {}, true)) << sharedLog().text();
  EXPECT_NE(sharedLog().text().find("Audio input device: virtual-microphone\nAudio output device: virtual-speaker\n"),
            std::string::npos);
  std::vector<short> const speech = fixture("set_heading_two_seven_zero.wav");
  recognizer.startRecording();
  EXPECT_GT(backend.feedMicrophone(std::vector<std::int16_t>(speech.begin(), speech.end())), 0u);
  std::uint64_t const release = recognizer.stopRecording();
  recognizer.processResults(nullptr, nullptr, release);
  ASSERT_EQ(recognizer.getLatestFinalResult().commands.size(), 1u) << recognizer.getLatestFinalSpokenWords();
  EXPECT_EQ(recognizer.getLatestFinalResult().commands[0]->to_string(), "SetHeading(270)");
}

// A backend whose devices cannot be opened.
class NoDevices : public audio::AudioBackend {
 public:
  explicit NoDevices(bool inputWorks) : inputWorks(inputWorks) {}
  audio::AudioStatus newInput(audio::AudioBufferCallback callback, std::unique_ptr<audio::AudioQueue>& queue) override {
    return inputWorks ? working.newInput(std::move(callback), queue) : audio::kAudioNotOpen;
  }
  audio::AudioStatus newOutput(audio::AudioBufferCallback, std::unique_ptr<audio::AudioQueue>&) override {
    return audio::kAudioNotOpen;
  }
  audio::VirtualAudioBackend working;
  bool inputWorks;
};

TEST(RecognizerAudioFailure, DeviceThatCannotBeOpenedFailsTheOpenAndLeavesNothingOpen) {
  for (bool inputWorks : {false, true}) {
    NoDevices backend(inputWorks);
    audio::setAudioBackend(&backend);
    {
      Recognizer recognizer(sharedLog());
      EXPECT_FALSE(recognizer.open(kDataDir, {}, true));
      EXPECT_FALSE(recognizer.isReady());
      EXPECT_FALSE(backend.working.microphoneOpen());
    }
    audio::setAudioBackend(nullptr);
    EXPECT_NE(sharedLog().text().find(inputWorks ? "Can't open the audio output device\n"
                                                 : "Can't open the audio input device\n"),
              std::string::npos);
  }
}


// A recognizer whose result queue the test fills itself, in any order.
class QueuedResultsRecognizer : public Recognizer {
 public:
  using Recognizer::Recognizer;
  void deliver(bool isFinal, std::uint64_t sequence, std::vector<std::string> words) {
    SpeechResult result;
    result.isFinal = isFinal;
    result.sequence = sequence;
    result.words = std::move(words);
    speechResultQueue.push(std::move(result));
  }
};

TEST(Recognizer, ATentativeResultOlderThanTheFinalOneIsNeverShown) {
  QueuedResultsRecognizer recognizer(sharedLog());
  recognizer.deliver(false, 3, {"flip"});
  recognizer.deliver(true, 5, {"flip", "NAV1"});
  recognizer.deliver(false, 4, {"throttle", "one"});  // decoded late, before the final's end
  recognizer.deliver(false, 7, {"gear"});              // the next utterance
  std::vector<std::string> shown;
  recognizer.processResults(
      [&](SpeechResult const& result) {
        std::string text;
        for (auto const& word : result.words) text += (text.empty() ? "" : " ") + word;
        shown.push_back(text);
      },
      nullptr);
  EXPECT_EQ(shown, (std::vector<std::string>{"flip", "flip NAV1", "gear"}));
  EXPECT_EQ(recognizer.getLatestFinalSpokenWords(), "flip NAV1");
}

}  // namespace
