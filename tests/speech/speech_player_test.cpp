// The player behind the speech engine, with a made-up phrase whose samples and word starts are
// known exactly, so that each slice it hands the speaker can be checked.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "debug_string_capture.h"
#include "recording_output.h"
#include "speech/speech_player.h"

namespace {

// 20000 samples whose values tell their position; words start at 0, 5000, 9000 and 14000.
SynthesizedSpeech fourWords(std::int16_t base = 1) {
  SynthesizedSpeech speech;
  for (int i = 0; i < 20000; ++i) speech.samples.push_back(static_cast<std::int16_t>(base + i % 1000));
  speech.wordStarts = {0, 5000, 9000, 14000};
  return speech;
}

// Renders "second" as a phrase of its own so that a cut-off phrase can be told apart.
SpeechPlayer::Render madeUpRender(bool succeed = true) {
  return [succeed](std::string const& text, std::function<bool()> const&, SynthesizedSpeech& speech) {
    speech = fourWords(text == "second" ? 2000 : 1);
    return succeed;
  };
}

TEST(SpeechPlayer, HandsOverTheWholePhraseInSlicesThatNeverCrossAWordStart) {
  // Heard only when the test says so: speaking cannot end before the test has looked.
  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  SpeechPlayer player(speaker, madeUpRender());
  player.speak("first");
  EXPECT_TRUE(player.isSpeaking());
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return !player.isSpeaking();
  }));

  EXPECT_EQ(speaker.recorded(), fourWords().samples);
  for (auto [first, last] : speaker.blocks()) {
    EXPECT_LE(last - first, SpeechPlayer::sliceSamples);
    for (std::size_t start : fourWords().wordStarts) EXPECT_FALSE(first < start && start < last) << first;
  }
}

TEST(SpeechPlayer, KeepsOnlyAShortLeadOverWhatHasBeenHeard) {
  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  SpeechPlayer player(speaker, madeUpRender());
  player.speak("first");
  ASSERT_TRUE(speaker.waitFor([&] { return speaker.recordedCount() >= SpeechPlayer::leadSamples; }));
  // Nothing is heard yet, so the player waits with exactly its lead handed over.
  EXPECT_EQ(speaker.recordedCount(), SpeechPlayer::leadSamples);
  EXPECT_TRUE(player.isSpeaking());
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return !player.isSpeaking();
  }));
  EXPECT_EQ(speaker.recorded(), fourWords().samples);
}

TEST(SpeechPlayer, PauseHoldsAtTheNextWordStartAndResumeFinishesThePhrase) {
  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  SpeechPlayer player(speaker, madeUpRender());
  player.speak("first");
  ASSERT_TRUE(speaker.waitFor([&] { return speaker.recordedCount() >= SpeechPlayer::leadSamples; }));

  player.pause();
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return player.isPaused();
  }));
  // The first word runs to sample 5000; the second word is not started.
  EXPECT_EQ(speaker.recordedCount(), 5000u);
  EXPECT_TRUE(player.isSpeaking());

  player.resume();
  EXPECT_FALSE(player.isPaused());
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return !player.isSpeaking();
  }));
  EXPECT_EQ(speaker.recorded(), fourWords().samples);
}

TEST(SpeechPlayer, IsNotPausedWhileNothingIsSpoken) {
  RecordingOutput speaker;
  SpeechPlayer player(speaker, madeUpRender());
  player.pause();
  EXPECT_FALSE(player.isPaused());
  EXPECT_FALSE(player.isSpeaking());

  // A pause asked for while silent does not hold the next phrase.
  player.speak("first");
  ASSERT_TRUE(speaker.waitFor([&] { return !player.isSpeaking(); }));
  EXPECT_EQ(speaker.recordedCount(), 20000u);
  EXPECT_FALSE(player.isPaused());
}

TEST(SpeechPlayer, ANewPhraseCutsOffTheOneBeingSpokenAndDropsItsPause) {
  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  SpeechPlayer player(speaker, madeUpRender());
  player.speak("first");
  ASSERT_TRUE(speaker.waitFor([&] { return speaker.recordedCount() >= SpeechPlayer::leadSamples; }));
  player.pause();
  player.speak("second");
  EXPECT_FALSE(player.isPaused());
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return !player.isSpeaking();
  }));

  const auto recorded = speaker.recorded();
  const auto second = fourWords(2000).samples;
  ASSERT_GT(recorded.size(), second.size());
  const std::size_t firstPart = recorded.size() - second.size();
  EXPECT_LT(firstPart, 20000u);
  EXPECT_TRUE(std::equal(second.begin(), second.end(), recorded.begin() + static_cast<std::ptrdiff_t>(firstPart)));
}

TEST(SpeechPlayer, ScalesSamplesByTheVolume) {
  const struct {
    float volume;
    float gain;
  } cases[] = {{1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}};
  for (auto const& c : cases) {
    RecordingOutput speaker;
    SpeechPlayer player(speaker, madeUpRender());
    player.setVolume(c.volume);
    player.speak("first");
    ASSERT_TRUE(speaker.waitFor([&] { return !player.isSpeaking(); }));
    const auto recorded = speaker.recorded();
    const auto original = fourWords().samples;
    ASSERT_EQ(recorded.size(), original.size());
    for (std::size_t i = 0; i < original.size(); i += 997) {
      EXPECT_EQ(recorded[i], std::lround(original[i] * c.gain)) << "volume " << c.volume << " sample " << i;
    }
  }
}

TEST(SpeechPlayer, EndsSpeakingWhenTheOutputRefusesOrRenderingFails) {
  RecordingOutput refusing(RecordingOutput::Hearing::Immediate, false);
  SpeechPlayer refused(refusing, madeUpRender());
  refused.speak("first");
  ASSERT_TRUE(refusing.waitFor([&] { return !refused.isSpeaking(); }));
  EXPECT_EQ(refusing.blocks().size(), 1u);  // nothing more is offered after a refusal

  RecordingOutput speaker;
  SpeechPlayer failing(speaker, madeUpRender(false));
  failing.speak("first");
  ASSERT_TRUE(speaker.waitFor([&] { return !failing.isSpeaking(); }));
  EXPECT_EQ(speaker.recordedCount(), 0u);
}

TEST(SpeechPlayer, StopsCleanlyWhilePaused) {
  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  auto player = std::make_unique<SpeechPlayer>(speaker, madeUpRender());
  player->speak("first");
  player->pause();
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return player->isPaused();
  }));
  player.reset();  // joins the worker that waits for a resume
}

// The worker outlives a synthesizer that throws: the phrase ends unspoken, the failure is
// logged, and the next phrase is spoken.
TEST(SpeechPlayer, SynthesisThatThrowsLosesOnlyItsPhrase) {
  debugStringCalls().clear();
  RecordingOutput speaker;
  SpeechPlayer player(speaker, [](std::string const& text, std::function<bool()> const&, SynthesizedSpeech& speech) {
    if (text == "bad") throw std::runtime_error("voice data damaged");
    speech = fourWords();
    return true;
  });
  player.speak("bad");
  ASSERT_TRUE(speaker.waitFor([&] { return !player.isSpeaking(); }));
  EXPECT_EQ(debugLog(), "Error in speech synthesis: voice data damaged\n");
  player.speak("good");
  ASSERT_TRUE(speaker.waitFor([&] { return !player.isSpeaking(); }));
  EXPECT_EQ(speaker.recorded(), fourWords().samples);
}

}  // namespace
