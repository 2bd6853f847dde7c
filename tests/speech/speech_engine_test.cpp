// The speech engine with espeak-ng behind it, speaking into a recording speaker.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/synth/espeak_synthesizer.h"
#include "recording_output.h"
#include "speech/speech_engine.h"

namespace {

double rms(std::vector<std::int16_t> const& samples) {
  double sum = 0;
  for (std::int16_t s : samples) sum += double(s) * s;
  return samples.empty() ? 0 : std::sqrt(sum / samples.size());
}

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

TEST(SpeechEngine, SpeaksAnAnswerAudiblyAndLogsItsPhoneticForm) {
  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  EXPECT_FALSE(engine.isSpeaking());
  EXPECT_TRUE(engine.speakPhrase("VNAV armed"));
  EXPECT_TRUE(engine.isSpeaking());
  EXPECT_EQ(log.str(), "Spoke vee nav armed\n");
  ASSERT_TRUE(speaker.waitFor([&] { return !engine.isSpeaking(); }));

  const auto recorded = speaker.recorded();
  EXPECT_GT(recorded.size(), 8000u);  // more than half a second at 16 kHz
  EXPECT_LT(recorded.size(), 64000u);
  EXPECT_GT(rms(recorded), 500.0);
}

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
  ASSERT_TRUE(EspeakSynthesizer().synthesize(phrase, [] { return true; }, expected));

  RecordingOutput speaker(RecordingOutput::Hearing::Manual);
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  engine.speakPhrase(phrase);
  ASSERT_TRUE(speaker.waitFor([&] { return speaker.recordedCount() > 0; }));
  EXPECT_TRUE(engine.pause());
  ASSERT_TRUE(speaker.waitFor([&] {
    speaker.hearAll();
    return engine.isPaused();
  }));
  EXPECT_TRUE(engine.isSpeaking());
  const std::size_t pausedAt = speaker.recordedCount();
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

// Reads a file written by speakToFile: the 44-byte header, then little-endian samples.
struct WavFile {
  std::string riff, wave, fmt, data;
  std::uint32_t riffSize = 0, formatSize = 0, sampleRate = 0, byteRate = 0, dataSize = 0;
  std::uint16_t format = 0, channels = 0, blockAlign = 0, bits = 0;
  std::vector<std::int16_t> samples;
};

WavFile readWav(std::filesystem::path const& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  WavFile wav;
  if (bytes.size() < 44) return wav;
  auto tag = [&](std::size_t at) { return std::string(bytes.begin() + at, bytes.begin() + at + 4); };
  auto u32 = [&](std::size_t at) {
    return std::uint32_t(bytes[at]) | std::uint32_t(bytes[at + 1]) << 8 | std::uint32_t(bytes[at + 2]) << 16 |
           std::uint32_t(bytes[at + 3]) << 24;
  };
  auto u16 = [&](std::size_t at) { return static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8); };
  wav = {tag(0), tag(8), tag(12), tag(36), u32(4), u32(16), u32(24), u32(28), u32(40),
         u16(20), u16(22), u16(32), u16(34), {}};
  for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) wav.samples.push_back(static_cast<std::int16_t>(u16(at)));
  return wav;
}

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
  const WavFile wav = readWav(file);
  EXPECT_EQ(wav.riff, "RIFF");
  EXPECT_EQ(wav.wave, "WAVE");
  EXPECT_EQ(wav.fmt, "fmt ");
  EXPECT_EQ(wav.data, "data");
  EXPECT_EQ(wav.formatSize, 16u);
  EXPECT_EQ(wav.format, 1);
  EXPECT_EQ(wav.channels, 1);
  EXPECT_EQ(wav.sampleRate, 16000u);
  EXPECT_EQ(wav.byteRate, 32000u);
  EXPECT_EQ(wav.blockAlign, 2);
  EXPECT_EQ(wav.bits, 16);
  EXPECT_EQ(wav.dataSize, wav.samples.size() * 2);
  EXPECT_EQ(wav.riffSize, wav.dataSize + 36);
  EXPECT_NEAR(double(wav.samples.size()), double(expected.samples.size()), 160);
  EXPECT_GT(rms(wav.samples), 500.0);
  std::filesystem::remove(file);
}

TEST(SpeechEngine, ReportsAFileThatCannotBeWritten) {
  RecordingOutput speaker;
  std::ostringstream log;
  SpeechEngine engine(log, speaker);
  const auto file = std::filesystem::path(AEROLOCUTION_BINARY_DIR) / "no such folder" / "a\"b&c.wav";
  EXPECT_FALSE(engine.speakToFile("Gear down", file));
  EXPECT_EQ(log.str(), "Couldn't write speech to file \"" + (file.parent_path() / "a&\"b&&c.wav").string() + "\"\n");
}

}  // namespace
