// The speech engine with espeak-ng behind it, speaking into a recording speaker.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <sstream>

#include "platform/synth/espeak_synthesizer.h"
#include "recording_output.h"
#include "signal_level.h"
#include "speech/speech_engine.h"
#include "speech/speech_player.h"
#include "speech/wav_file.h"
#include "virtual_speaker.h"

namespace {

// Rate and volume start at 1, and each listed value, including volume 0 and rate 2, reads back as
// set.
TEST(SpeechEngine, RateAndVolumeRoundTrip) {
  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  EXPECT_FLOAT_EQ(engine.getRate(), 1.0f);
  EXPECT_FLOAT_EQ(engine.getVolume(), 1.0f);
  for (float factor : {0.5f, 0.75f, 1.0f, 1.25f, 1.5f, 2.0f}) {
    EXPECT_TRUE(engine.setRate(factor));
    EXPECT_FLOAT_EQ(engine.getRate(), factor);
  }
  for (float volume : {0.0f, 0.2f, 0.25f, 0.8f, 1.0f}) {
    EXPECT_TRUE(engine.setVolume(volume));
    EXPECT_FLOAT_EQ(engine.getVolume(), volume);
  }
}

// A settings placeholder, an excluded voice name and a relative path are each refused without
// logging, and the initial voice stays. An identifier taken from getVoices is accepted.
TEST(SpeechEngine, RefusesAnUnknownVoiceAndKeepsTheCurrentOne) {
  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  const voice_desc initial = engine.getVoice();
  EXPECT_EQ(initial.identifier, engine.getDefaultVoice().identifier);
  EXPECT_EQ(initial.name, "English (America)");

  // "default" is what the settings hold before any voice was chosen.
  for (const char* identifier : {"default", "Zarvox", "../voices/gmw/en"}) {
    EXPECT_FALSE(engine.setVoice(identifier)) << identifier;
    EXPECT_EQ(engine.getVoice().identifier, initial.identifier);
  }
  EXPECT_TRUE(log.str().empty());

  const auto voices = engine.getVoices();
  auto scottish = std::find_if(voices.begin(), voices.end(),
                               [](voice_desc const& v) { return v.identifier == "gmw/en-GB-scotland"; });
  ASSERT_NE(scottish, voices.end());
  EXPECT_TRUE(engine.setVoice(scottish->identifier));
  EXPECT_EQ(engine.getVoice().name, scottish->name);
}

// Index-by-index comparison with a fresh EspeakSynthesizer shows that getVoices keeps the
// synthesizer's order. The sizes match only because espeak offers none of the excluded names,
// which the engine leaves out.
TEST(SpeechEngine, ListsTheSynthesizersVoicesInItsOrder) {
  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  EspeakSynthesizer synthesizer;
  const auto voices = engine.getVoices();
  ASSERT_EQ(voices.size(), synthesizer.voices().size());  // espeak has none of the excluded names
  for (std::size_t i = 0; i < voices.size(); ++i) {
    EXPECT_EQ(voices[i].name, synthesizer.voices()[i].name);
    EXPECT_EQ(voices[i].identifier, synthesizer.voices()[i].identifier);
  }
}

// With Manual hearing, the speaker holds what it is handed until hearAll, so isSpeaking is still
// true right after speakPhrase. The log shows the rewritten text ("VNAV" becomes "vee nav"), not
// the text given.
TEST(SpeechEngine, SpeaksAnAnswerAudiblyAndLogsItsPhoneticForm) {
  // Heard only when the test says so: speaking cannot end before the test has looked.
  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  EXPECT_FALSE(engine.isSpeaking());
  EXPECT_TRUE(engine.speakPhrase("VNAV armed"));
  EXPECT_TRUE(engine.isSpeaking());
  EXPECT_EQ(log.str(), "Spoke vee nav armed\n");
  // hearAll runs on each poll, because in Manual mode nothing is consumed otherwise and the engine
  // would never finish.
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return !engine.isSpeaking();
  }));

  const auto recorded = speaker.recorded();
  // At 16 kHz, 8000 samples are 0.5 s and 64000 are 4 s. An RMS above 500 shows the speech is not
  // near silence.
  EXPECT_GT(recorded.size(), 8000u);  // more than half a second at 16 kHz
  EXPECT_LT(recorded.size(), 64000u);
  EXPECT_GT(rms(recorded), 500.0);
}

// Each call uses a fresh engine on a speaker that is not in Manual mode and hears by itself, so
// the phrase runs to its end unaided. Volume 0.25 must scale the RMS by 0.25, within 2% of the
// normal RMS. Rate 2 must cut the length below three quarters of normal.
TEST(SpeechEngine, VolumeAndRateShapeWhatIsHeard) {
  auto speak = [](float volume, float rate) {
    RecordingOutput speaker;
    std::ostringstream log;
    SpeechEngine engine(log, speaker);
    engine.setVolume(volume);
    engine.setRate(rate);
    engine.speakPhrase("Gear down");
    EXPECT_TRUE(speaker.waitFor([&] { return !engine.isSpeaking(); }));
    return speaker.recorded();
  };
  const auto normal = speak(1.0f, 1.0f);
  const auto quiet = speak(0.25f, 1.0f);
  EXPECT_NEAR(rms(quiet), rms(normal) * 0.25, rms(normal) * 0.02);
  EXPECT_LT(speak(1.0f, 2.0f).size(), normal.size() * 3 / 4);
}

TEST(SpeechEngine, PausesAtAWordBoundaryAndResumes) {
  const std::string phrase = "Flaps set to ten degrees";
  SynthesizedSpeech expected;
  // Rendering the phrase directly gives its samples and word starts for comparison. The callback
  // that always returns true lets rendering run to the end.
  ASSERT_TRUE(EspeakSynthesizer().synthesize(phrase, [] { return true; }, expected));

  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  engine.speakPhrase(phrase);
  ASSERT_TRUE(speaker.waitFor([&] { return speaker.recordedCount() > 0; }));
  // Pause is asked for once the first samples were handed over. Hearing continues until the engine
  // reports it is paused.
  EXPECT_TRUE(engine.pause());
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return engine.isPaused();
  }));
  EXPECT_TRUE(engine.isSpeaking());
  const std::size_t pausedAt = speaker.recordedCount();
  // binary_search needs wordStarts in ascending order. The count heard at the pause must be
  // exactly one of them, and below the total, so the pause happened before the phrase ended.
  EXPECT_TRUE(std::binary_search(expected.wordStarts.begin(), expected.wordStarts.end(), pausedAt)) << pausedAt;
  EXPECT_LT(pausedAt, expected.samples.size());

  EXPECT_TRUE(engine.resume());
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return !engine.isSpeaking();
  }));
  EXPECT_FALSE(engine.isPaused());
  // espeak adds a little noise, so the length varies by a few samples between renderings.
  EXPECT_NEAR(double(speaker.recordedCount()), double(expected.samples.size()), 160);
}

// With nothing spoken, pause and resume still return true, but no paused state is kept.
TEST(SpeechEngine, IsNotPausedWhileNothingIsSpoken) {
  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  EXPECT_TRUE(engine.pause());
  EXPECT_FALSE(engine.isPaused());
  EXPECT_FALSE(engine.isSpeaking());
  EXPECT_TRUE(engine.resume());
  EXPECT_FALSE(engine.isPaused());
}

// Any leftover file is removed first, so an old file can't make the test pass.
TEST(SpeechEngine, SpeaksIntoA16kHzMonoWavFile) {
  const auto folder = std::filesystem::path(AEROLOCUTION_BINARY_DIR) / "synthesis_tests";
  std::filesystem::create_directories(folder);
  const auto file = folder / "flaps.wav";
  std::filesystem::remove(file);

  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  ASSERT_TRUE(engine.speakToFile("Flaps set to ten degrees", file));
  EXPECT_TRUE(log.str().empty());
  EXPECT_EQ(speaker.recordedCount(), 0u);  // nothing is played

  SynthesizedSpeech expected;
  ASSERT_TRUE(EspeakSynthesizer().synthesize("Flaps set to ten degrees", [] { return true; }, expected));
  const auto wav = loadWav(file);
  ASSERT_TRUE(wav.ok()) << wav.error();
  // The size is the 44-byte header plus 2 bytes per 16-bit sample: 20000 samples give 40044 bytes.
  EXPECT_EQ(std::filesystem::file_size(file), 44 + wav.value().size() * 2);
  EXPECT_NEAR(double(wav.value().size()), double(expected.samples.size()), 160);
  EXPECT_GT(rms(wav.value()), 500.0);
  std::filesystem::remove(file);
}

TEST(SpeechEngine, ReportsAFileThatCannotBeWritten) {
  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  const auto file = std::filesystem::path(AEROLOCUTION_BINARY_DIR) / "no such folder" / "a\"b&c.wav";
  EXPECT_FALSE(engine.speakToFile("Gear down", file));
  // The whole path is quoted as the dictionary's log does it, with & doubled and " preceded by &.
  // The expectation escapes only the file name, because the folder part holds neither character.
  EXPECT_EQ(log.str(), "Couldn't write speech to file \"" + (file.parent_path() / "a&\"b&&c.wav").string() + "\"\n");
}

// ---- through AudioOut on the virtual speaker, as under the headless host -----------------

using SpeechOnTheSpeaker = VirtualSpeakerTest;

// engine, out, heard, backend, waitFor and playUntil come from VirtualSpeakerTest.
TEST_F(SpeechOnTheSpeaker, SpeaksAudiblyAndStaysSpeakingUntilTheSpeakerHasPlayedIt) {
  EXPECT_TRUE(engine.speakPhrase("Gear down"));
  // Unplayed, the engine keeps only a short lead in the output and is still speaking.
  ASSERT_TRUE(waitFor([&] { return out.queuedSamples() >= SpeechPlayer::leadSamples; }));
  EXPECT_TRUE(engine.isSpeaking());
  // Before anything plays, the output holds at least leadSamples but less than one more slice, so
  // the player tops up only to its lead.
  EXPECT_LT(out.queuedSamples(), SpeechPlayer::leadSamples + SpeechPlayer::sliceSamples);

  ASSERT_TRUE(playUntil([&] { return !engine.isSpeaking(); }));
  EXPECT_GT(heard.size(), 8000u);  // more than half a second at 16 kHz
  EXPECT_GT(rms(heard), 500.0);
  EXPECT_EQ(out.queuedSamples(), 0u);
  EXPECT_FALSE(backend.speakerRunning());  // drained, the device stopped by itself
  // "Gear down" matches no rewrite rule, so it is logged unchanged.
  EXPECT_EQ(log.str(), "Spoke Gear down\n");
}

// Pause comes right after the first samples are heard, so the hold falls at an early word start,
// before half of the phrase.
TEST_F(SpeechOnTheSpeaker, PauseStopsTheSpeakerAtAWordBoundaryAndResumeContinues) {
  const std::string phrase = "Flaps set to ten degrees";
  SynthesizedSpeech expected;
  ASSERT_TRUE(EspeakSynthesizer().synthesize(phrase, [] { return true; }, expected));

  engine.speakPhrase(phrase);
  ASSERT_TRUE(playUntil([&] { return !heard.empty(); }));
  EXPECT_TRUE(engine.pause());
  // Held at the next word start; what was handed over before it still plays out.
  ASSERT_TRUE(playUntil([&] { return engine.isPaused() && out.queuedSamples() == 0; }));
  const std::size_t pausedAt = heard.size();
  EXPECT_TRUE(std::binary_search(expected.wordStarts.begin(), expected.wordStarts.end(), pausedAt)) << pausedAt;
  EXPECT_LT(pausedAt, expected.samples.size() / 2);
  EXPECT_FALSE(backend.speakerRunning());
  // With the device stopped, a play step yields no samples.
  EXPECT_EQ(backend.playSpeaker(), 0u);
  EXPECT_TRUE(engine.isSpeaking());

  EXPECT_TRUE(engine.resume());
  ASSERT_TRUE(playUntil([&] { return !engine.isSpeaking(); }));
  EXPECT_FALSE(engine.isPaused());
  // The part after the pause must be audible, not silence appended to the phrase.
  EXPECT_GT(rms(std::vector<std::int16_t>(heard.begin() + std::ptrdiff_t(pausedAt), heard.end())), 500.0);
  // espeak adds a little noise, so the length varies by a few samples between renderings.
  EXPECT_NEAR(double(heard.size()), double(expected.samples.size()), 160);
}

}  // namespace
