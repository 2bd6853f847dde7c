#include "speech/utterance_capture.h"

#include <gtest/gtest.h>

#include "speech/audio_analysis.h"

namespace {

constexpr short kWakeWord = 1234;  // a buffer of these holds the wake word
const std::vector<short> kVoice(256, 1000);
const std::vector<short> kSilence(256, 0);
const std::vector<short> kWake(256, kWakeWord);

// Voice wherever a frame is not silent, so that the tests choose voice buffer by buffer.
class ScriptedDetector : public FVAD {
 protected:
  bool frameHasVoice(short const* frame, std::size_t length) override {
    return std::any_of(frame, frame + length, [](short s) { return s != 0; });
  }
};

class FakeSpotter : public KeywordSpotter {
 public:
  void recognizeKeywordIncrementBegin() override {
    ++begins;
    spotted = false;
  }
  bool recognizeKeywordIncrement(std::vector<short> const& samples) override {
    searched.push_back(samples);
    spotted = spotted || std::find(samples.begin(), samples.end(), kWakeWord) != samples.end();
    return spotted;
  }
  bool recognizeKeywordIncrementEnd() override {
    ++ends;
    return spotted;
  }
  int begins = 0;
  int ends = 0;
  bool spotted = false;
  std::vector<std::vector<short>> searched;
};

class CaptureTest : public ::testing::Test {
 protected:
  // One silent buffer ends a phase, so that each case says buffer by buffer what happens.
  CaptureTest() {
    detector.setFrameLength(160);
    capture.setSilenceToEnd(0);
    capture.setPauseAfterWakeWord(0);
  }

  // Handles one input, numbered like the recognizer does, and returns the one report.
  AudioResult send(RecognizerInputType type, std::vector<short> samples = {}) {
    capture.processAudio(RecognizerInput{std::move(samples), type, ++sequence});
    std::optional<AudioResult> report = reports.get();
    EXPECT_TRUE(report.has_value());
    EXPECT_FALSE(reports.get().has_value()) << "more than one report for input " << sequence;
    return report.value_or(AudioResult{});
  }
  AudioResult samples(std::vector<short> const& buffer) { return send(RecognizerInputType::Samples, buffer); }

  std::vector<TentativeSpeechInput> takeTentative() {
    std::vector<TentativeSpeechInput> taken;
    while (auto message = tentative.get()) taken.push_back(std::move(*message));
    return taken;
  }

  ScriptedDetector detector;
  FakeSpotter spotter;
  SynchronizedQueue<TentativeSpeechInput> tentative;
  SynchronizedQueue<FinalSpeechInput> finals;
  SynchronizedQueue<AudioResult> reports;
  UtteranceCapture capture{detector, spotter, tentative, finals, reports};
  std::uint64_t sequence = 0;
};

std::vector<short> joined(std::initializer_list<std::vector<short>> parts) {
  std::vector<short> all;
  for (auto const& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

TEST_F(CaptureTest, PushToTalkCapturesUntilReleasedAndSilent) {
  send(RecognizerInputType::ListenForKeywordOff);
  EXPECT_EQ(send(RecognizerInputType::StartRecording).state, RecognizerState::CommandCapture);  // 2
  EXPECT_EQ(samples(kVoice).vad, VadState::Voice);                                              // 3
  EXPECT_EQ(samples(kSilence).state, RecognizerState::CommandCapture);  // 4: held, so silence goes on
  AudioResult last = send(RecognizerInputType::StopRecording);          // 5: ends
  EXPECT_EQ(last.state, RecognizerState::Idle);
  EXPECT_EQ(last.vad, VadState::Silence);

  auto messages = takeTentative();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].type, TentativeSpeechInputType::Begin);
  EXPECT_EQ(messages[0].sequence, 2u);
  EXPECT_EQ(messages[1].type, TentativeSpeechInputType::Samples);
  EXPECT_EQ(messages[1].sequence, 3u);
  EXPECT_EQ(messages[1].samples, kVoice);
  EXPECT_EQ(messages[2].sequence, 4u);
  EXPECT_EQ(messages[3].type, TentativeSpeechInputType::End);
  EXPECT_EQ(messages[3].sequence, 4u);  // one less than the final

  std::optional<FinalSpeechInput> final = finals.get();
  ASSERT_TRUE(final.has_value());
  EXPECT_EQ(final->type, FinalSpeechInputType::Utterance);
  EXPECT_EQ(final->sequence, 5u);
  std::vector<short> expected = joined({kVoice, kSilence});
  fadeWindow(expected);
  EXPECT_EQ(final->samples, expected);
  EXPECT_FALSE(finals.get().has_value());
}

TEST_F(CaptureTest, WakeWordStartsACaptureWithTheWholeKeywordPhase) {
  EXPECT_EQ(samples(kVoice).state, RecognizerState::Keyword);  // 1: starts the phase, searched
  EXPECT_EQ(spotter.begins, 1);
  EXPECT_EQ(spotter.searched, std::vector<std::vector<short>>{kVoice});
  EXPECT_EQ(samples(kVoice).state, RecognizerState::Keyword);        // 2: searched, no wake word
  EXPECT_EQ(samples(kWake).state, RecognizerState::CommandCapture);  // 3: spotted
  EXPECT_EQ(spotter.ends, 1);
  EXPECT_EQ(samples(kVoice).state, RecognizerState::CommandCapture);  // 4
  EXPECT_EQ(samples(kSilence).state, RecognizerState::Idle);          // 5: ends

  auto messages = takeTentative();
  ASSERT_EQ(messages.size(), 4u);
  EXPECT_EQ(messages[0].type, TentativeSpeechInputType::Begin);
  EXPECT_EQ(messages[0].sequence, 3u);
  EXPECT_EQ(messages[1].type, TentativeSpeechInputType::Samples);
  EXPECT_EQ(messages[1].sequence, 3u);
  EXPECT_EQ(messages[1].samples, joined({kVoice, kVoice, kWake}));  // the whole phase, wake word included
  EXPECT_EQ(messages[2].samples, kVoice);
  EXPECT_EQ(messages[3].type, TentativeSpeechInputType::End);
  EXPECT_EQ(messages[3].sequence, 4u);

  std::optional<FinalSpeechInput> final = finals.get();
  ASSERT_TRUE(final.has_value());
  EXPECT_EQ(final->sequence, 5u);
  std::vector<short> expected = joined({kVoice, kVoice, kWake, kVoice});
  fadeWindow(expected);
  EXPECT_EQ(final->samples, expected);
}

// The detector hears a word late: the phase starts with the audio before the voice, so the
// search sees the word's onset and the background it begins from.
TEST_F(CaptureTest, KeywordPhaseStartsWithTheAudioJustBeforeTheVoice) {
  std::vector<short> heard;
  for (int n = 0; n < 30; ++n) {  // longer than what is kept
    std::vector<short> quiet(256, 0);
    quiet[10] = static_cast<short>(n + 1);  // each buffer told apart; its detector frame stays silent
    heard.insert(heard.end(), quiet.begin(), quiet.end());
    samples(quiet);
  }
  heard.insert(heard.end(), kWake.begin(), kWake.end());
  std::vector<short> const preRoll(heard.end() - UtteranceCapture::kPreRoll, heard.end());

  EXPECT_EQ(samples(kWake).state, RecognizerState::CommandCapture);  // spotted in its first buffer
  ASSERT_EQ(spotter.searched.size(), 1u);
  EXPECT_EQ(spotter.searched[0], preRoll);
  auto messages = takeTentative();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].samples, kWake) << "the capture starts at the voice";
}

TEST_F(CaptureTest, KeywordPhaseWithoutWakeWordEndsIdleAndSendsNothing) {
  samples(kVoice);
  samples(kVoice);
  EXPECT_EQ(samples(kSilence).state, RecognizerState::Idle);
  EXPECT_EQ(spotter.ends, 1);
  EXPECT_EQ(spotter.searched.size(), 2u);  // the ending buffer is not searched
  EXPECT_TRUE(takeTentative().empty());
  EXPECT_FALSE(finals.get().has_value());
  // The next phase starts afresh; its search hears the pre-roll, the phase before included.
  samples(kVoice);
  EXPECT_EQ(spotter.searched.back(), joined({kVoice, kVoice, kSilence, kVoice}));
  samples(kWake);
  auto messages = takeTentative();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1].samples, joined({kVoice, kWake}));
}

TEST_F(CaptureTest, PushToTalkDuringAKeywordPhaseStartsTheCaptureAtOnce) {
  samples(kVoice);  // 1: keyword phase
  samples(kVoice);  // 2
  EXPECT_EQ(send(RecognizerInputType::StartRecording).state, RecognizerState::CommandCapture);  // 3
  EXPECT_EQ(spotter.ends, 1);
  auto messages = takeTentative();
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0].sequence, 3u);
  EXPECT_EQ(messages[1].samples, joined({kVoice, kVoice}));
}

TEST_F(CaptureTest, PushToTalkPressedOnVoiceWhileIdleHoldsTheKeywordPhase) {
  samples(kSilence);  // 1: idle
  // Voice heard while idle (normally it starts a keyword phase at once): the press that
  // finds it starts a keyword phase, not a capture.
  capture.processAudioBasics(kVoice);
  EXPECT_EQ(send(RecognizerInputType::StartRecording).state, RecognizerState::Keyword);  // 2
  EXPECT_EQ(samples(kSilence).state, RecognizerState::Keyword);                          // 3: held, silent: stays
  EXPECT_EQ(samples(kSilence).state, RecognizerState::Keyword);                          // 4
  EXPECT_EQ(send(RecognizerInputType::StopRecording).state, RecognizerState::Idle);      // 5: released, silent
  EXPECT_TRUE(takeTentative().empty());
  EXPECT_FALSE(finals.get().has_value());
}

TEST_F(CaptureTest, ReleaseDuringVoiceEndsOnlyAtTheNextSilentBuffer) {
  send(RecognizerInputType::ListenForKeywordOff);
  send(RecognizerInputType::StartRecording);
  samples(kVoice);
  EXPECT_EQ(send(RecognizerInputType::StopRecording).state, RecognizerState::CommandCapture);
  EXPECT_EQ(send(RecognizerInputType::MuteVAD).state, RecognizerState::CommandCapture);
  EXPECT_EQ(samples(kVoice).state, RecognizerState::CommandCapture);
  EXPECT_EQ(samples(kSilence).state, RecognizerState::Idle);
  std::optional<FinalSpeechInput> final = finals.get();
  ASSERT_TRUE(final.has_value());
  EXPECT_EQ(final->samples.size(), 512u);
}

TEST_F(CaptureTest, PushToTalkPressedAgainDuringACaptureChangesNothing) {
  send(RecognizerInputType::ListenForKeywordOff);
  send(RecognizerInputType::StartRecording);
  samples(kVoice);
  takeTentative();
  EXPECT_EQ(send(RecognizerInputType::StartRecording).state, RecognizerState::CommandCapture);
  auto messages = takeTentative();
  ASSERT_EQ(messages.size(), 1u);  // only the samples message of an input without samples
  EXPECT_EQ(messages[0].type, TentativeSpeechInputType::Samples);
  EXPECT_TRUE(messages[0].samples.empty());
}

TEST_F(CaptureTest, KeywordListeningSwitchedOffAbandonsACapture) {
  samples(kVoice);
  samples(kWake);  // capture by wake word
  takeTentative();
  EXPECT_EQ(send(RecognizerInputType::ListenForKeywordOff).state, RecognizerState::Idle);
  EXPECT_TRUE(takeTentative().empty());
  EXPECT_FALSE(finals.get().has_value());
  EXPECT_TRUE(capture.getUtterance().empty());
  // Voice no longer starts a keyword phase.
  EXPECT_EQ(samples(kVoice).state, RecognizerState::Idle);
}

TEST_F(CaptureTest, KeywordListeningSwitchedOffLeavesAKeywordPhaseRunning) {
  samples(kVoice);
  EXPECT_EQ(send(RecognizerInputType::ListenForKeywordOff).state, RecognizerState::Keyword);
  EXPECT_EQ(samples(kWake).state, RecognizerState::CommandCapture);
}

TEST_F(CaptureTest, InputsWithoutSamplesKeepVoiceAndLevel) {
  send(RecognizerInputType::ListenForKeywordOff);
  AudioResult loud = samples(kVoice);
  EXPECT_NEAR(loud.level, computeVolumeForWindow(kVoice), 1e-9);
  for (auto type : {RecognizerInputType::MuteVAD, RecognizerInputType::UnmuteVAD, RecognizerInputType::StopRecording}) {
    AudioResult report = send(type);
    EXPECT_EQ(report.vad, VadState::Voice);
    EXPECT_EQ(report.level, loud.level);
    EXPECT_EQ(report.state, RecognizerState::Idle);
  }
  // Voice still set when keyword listening comes back on: that input starts a keyword phase.
  EXPECT_EQ(send(RecognizerInputType::ListenForKeywordOn).state, RecognizerState::Keyword);
  EXPECT_EQ(samples(kSilence).vad, VadState::Silence);
}

}  // namespace

// With the real silences that end a capture: a pause after the wake word or between words
// keeps it going, while a push-to-talk release still ends at once.
class PausedCaptureTest : public CaptureTest {
 protected:
  PausedCaptureTest() {
    capture.setSilenceToEnd(UtteranceCapture::kSilenceToEnd);
    capture.setPauseAfterWakeWord(UtteranceCapture::kPauseAfterWakeWord);
  }
  // Buffers adding up to at least `seconds`; the state after the last one.
  RecognizerState repeat(std::vector<short> const& buffer, double seconds) {
    RecognizerState state = capture.getState();
    for (double done = 0; done < seconds * 16000; done += static_cast<double>(buffer.size()))
      state = samples(buffer).state;
    return state;
  }
  RecognizerState silence(double seconds) { return repeat(kSilence, seconds); }
  RecognizerState voice(double seconds) { return repeat(kVoice, seconds); }
};

TEST_F(PausedCaptureTest, AWaitAfterTheWakeWordKeepsTheCaptureGoingUntilTheCommand) {
  samples(kVoice);
  EXPECT_EQ(samples(kWake).state, RecognizerState::CommandCapture);
  EXPECT_EQ(silence(1.2), RecognizerState::CommandCapture);  // a noise gate can make it this long
  EXPECT_EQ(voice(0.5), RecognizerState::CommandCapture);    // the command after the pause
  EXPECT_EQ(silence(0.5), RecognizerState::CommandCapture);  // a pause between its words
  EXPECT_EQ(silence(0.4), RecognizerState::Idle);            // 0.9 s in all: more than ends it

  std::optional<FinalSpeechInput> final = finals.get();
  ASSERT_TRUE(final.has_value());
  auto const lastVoice = std::find(final->samples.rbegin(), final->samples.rend(), 1000);
  ASSERT_NE(lastVoice, final->samples.rend()) << "the command after the pause is in the utterance";
  // The silence that ended it is cut to what the decoder needs after the words.
  EXPECT_LE(lastVoice - final->samples.rbegin(), 16000 / 4);
}

TEST_F(PausedCaptureTest, AWakeWordWithoutACommandEndsAfterTheLongerWait) {
  samples(kVoice);
  EXPECT_EQ(samples(kWake).state, RecognizerState::CommandCapture);
  EXPECT_EQ(voice(0.15), RecognizerState::CommandCapture);  // the end of the wake word
  EXPECT_EQ(silence(1.4), RecognizerState::CommandCapture);
  EXPECT_EQ(silence(0.2), RecognizerState::Idle);
  EXPECT_TRUE(finals.get().has_value());
}

TEST_F(PausedCaptureTest, AKeywordPhaseGoesOnThroughAShortPause) {
  samples(kVoice);
  samples(kVoice);
  EXPECT_EQ(silence(0.3), RecognizerState::Keyword);  // a stop consonant or a breath
  EXPECT_EQ(samples(kWake).state, RecognizerState::CommandCapture);
}

TEST_F(PausedCaptureTest, PushToTalkReleaseEndsTheCaptureAtOnce) {
  send(RecognizerInputType::ListenForKeywordOff);
  send(RecognizerInputType::StartRecording);
  samples(kVoice);
  samples(kSilence);
  EXPECT_EQ(send(RecognizerInputType::StopRecording).state, RecognizerState::Idle);
  EXPECT_TRUE(finals.get().has_value());
}
