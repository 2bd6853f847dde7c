#include "speech/fvad.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "speech/wav_file.h"

namespace {

class CountingDetector : public FVAD {
 public:
  std::vector<std::vector<short>> frames;

 protected:
  bool frameHasVoice(short const* frame, std::size_t length) override {
    frames.emplace_back(frame, frame + length);
    return true;
  }
};

TEST(FVAD, JudgesOnlyTheLastFrameOfEachBuffer) {
  CountingDetector detector;
  detector.setFrameLength(160);
  std::vector<short> first(100);
  for (short i = 0; i < 100; ++i) first[i] = i;
  EXPECT_FALSE(detector.detect(first));  // not a whole frame yet
  std::vector<short> second(100);
  for (short i = 0; i < 100; ++i) second[i] = static_cast<short>(100 + i);
  EXPECT_TRUE(detector.detect(second));
  ASSERT_EQ(detector.frames.size(), 1u);
  EXPECT_EQ(detector.frames[0].front(), 40);  // samples 40..199
  EXPECT_EQ(detector.frames[0].back(), 199);

  std::vector<short> big(1000);
  for (int i = 0; i < 1000; ++i) big[i] = static_cast<short>(i);
  EXPECT_TRUE(detector.detect(big));
  EXPECT_EQ(detector.frames[1].front(), 840);
  EXPECT_EQ(detector.frames[1].size(), 160u);
}

TEST(FVAD, WithoutAFrameLengthNothingIsVoice) {
  CountingDetector detector;
  EXPECT_FALSE(detector.detect(std::vector<short>(512, 1000)));
  EXPECT_TRUE(detector.frames.empty());
}

// The WebRTC detector's model can call digital silence voice: after some minutes of speech
// it did so for up to 0.8 s after the words, and a capture without push-to-talk went on.
TEST(FVAD, ExactZerosHoldNoVoiceWhateverTheModelSays) {
  CountingDetector detector;  // its model hears voice in every frame
  detector.setFrameLength(160);
  EXPECT_TRUE(detector.detect(std::vector<short>(160, 1000)));
  EXPECT_FALSE(detector.detect(std::vector<short>(160, 0)));
  EXPECT_FALSE(detector.detect(std::vector<short>(512, 0)));
  EXPECT_EQ(detector.frames.size(), 1u);  // the model is not asked about digital silence

  std::vector<short> faint(160, 0);  // one sample off zero is no longer digital silence
  faint[80] = 1;
  EXPECT_TRUE(detector.detect(faint));
  std::vector<short> endsInZeros(300, 1000);  // only the last frame is judged
  std::fill(endsInZeros.end() - 160, endsInZeros.end(), 0);
  EXPECT_FALSE(detector.detect(endsInZeros));
}

TEST(FVAD, WebRtcDetectorHearsSpeechAndNotSilence) {
  FVAD detector;
  ASSERT_TRUE(detector.setMode(0));
  ASSERT_TRUE(detector.setSampleRate(16000));
  EXPECT_FALSE(detector.setSampleRate(22050));
  detector.setFrameLength(160);
  auto speech = loadWav(AEROLOCUTION_FIXTURES "/speech/set_heading_two_seven_zero.wav");
  ASSERT_TRUE(speech.ok()) << speech.error();
  int voiced = 0;
  int voicedBeforeSpeech = 0;
  bool speechBegun = false;
  std::vector<short> const& samples = speech.value();
  for (std::size_t start = 0; start + 256 <= samples.size(); start += 256) {
    std::vector<short> buffer(samples.begin() + static_cast<std::ptrdiff_t>(start),
                              samples.begin() + static_cast<std::ptrdiff_t>(start + 256));
    bool const voice = detector.detect(buffer);
    speechBegun = speechBegun || std::any_of(buffer.begin(), buffer.end(), [](short s) { return s != 0; });
    voiced += voice ? 1 : 0;
    voicedBeforeSpeech += voice && !speechBegun ? 1 : 0;
  }
  EXPECT_GT(voiced, 20);  // the phrase lasts well over a second
  EXPECT_EQ(voicedBeforeSpeech, 0);
}

}  // namespace
