#include "speech/audio_analysis.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

TEST(ComputeVolume, FullScaleSineReadsAboutZeroAndSilenceMinusInfinity) {
  std::vector<short> sine(1600);
  for (std::size_t i = 0; i < sine.size(); ++i)
    sine[i] = static_cast<short>(std::lround(32767 * std::sin(2 * std::numbers::pi * 1000 * i / 16000.0)));
  EXPECT_NEAR(computeVolumeForWindow(sine), 0.0, 0.01);

  std::vector<short> halfSine = sine;
  for (short& s : halfSine) s = static_cast<short>(s / 2);
  EXPECT_NEAR(computeVolumeForWindow(halfSine), -6.02, 0.01);

  double const silence = computeVolumeForWindow(std::vector<short>(256, 0));
  EXPECT_TRUE(std::isinf(silence) && silence < 0);
}

TEST(FadeWindow, RampsHeadAndTailOverTenMilliseconds) {
  std::vector<short> samples(1000, 10000);
  fadeWindow(samples);
  EXPECT_EQ(samples.front(), 250);  // 1/40
  EXPECT_EQ(samples.back(), 250);
  EXPECT_EQ(samples[80], static_cast<short>(std::lround(10000 * std::pow(40.0, -0.5))));
  EXPECT_EQ(samples[159], static_cast<short>(std::lround(10000 * std::pow(40.0, -1.0 / 160))));
  EXPECT_EQ(samples[160], 10000);
  EXPECT_EQ(samples[839], 10000);
  EXPECT_EQ(samples[840], samples[159]);
}

TEST(FadeWindow, RoundsHeadHalvesAwayFromZeroAndTailHalvesToEven) {
  // The first and the last sample are scaled by 1/40: 100 and -100 become exactly 2.5 and -2.5.
  std::vector<short> samples(1000, 100);
  samples[0] = samples[999] = 100;
  fadeWindow(samples);
  EXPECT_EQ(samples.front(), 3);
  EXPECT_EQ(samples.back(), 2);
  std::vector<short> negative(1000, -100);
  fadeWindow(negative);
  EXPECT_EQ(negative.front(), -3);
  EXPECT_EQ(negative.back(), -2);
}

TEST(FadeWindow, ShortUtterancesAreScaledTwiceWhereTheRampsOverlap) {
  std::vector<short> samples(200, 8000);
  fadeWindow(samples);
  auto f = [](std::size_t i) { return std::pow(40.0, -(160.0 - i) / 160.0); };
  EXPECT_EQ(samples[39], static_cast<short>(std::round(8000 * f(39))));  // head only
  short const headOnly = static_cast<short>(std::round(8000 * f(100)));
  EXPECT_EQ(samples[100], static_cast<short>(std::nearbyint(f(99) * headOnly)));  // tail index 200-1-100 = 99
  EXPECT_EQ(samples[170], static_cast<short>(std::nearbyint(8000 * f(29))));      // tail only

  std::vector<short> one = {16000};
  fadeWindow(one);
  EXPECT_EQ(one[0], 10);  // 16000 / 40 = 400, then 400 / 40 = 10
  std::vector<short> none;
  fadeWindow(none);
  EXPECT_TRUE(none.empty());
}

namespace {

// One second of a 300 Hz tone standing for speech, with half a second of pause either side.
std::vector<short> toneWithPauses(double toneAmplitude) {
  std::vector<short> samples(16000 * 2, 0);
  for (std::size_t i = 8000; i < 24000; ++i)
    samples[i] = static_cast<short>(std::lround(toneAmplitude * std::sin(2 * std::numbers::pi * 300 * i / 16000.0)));
  return samples;
}

// Adds noise that is the same power everywhere: a square wave of +-amplitude at 4 kHz.
std::vector<short> withSteadyNoise(std::vector<short> samples, short amplitude) {
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<short>(samples[i] + ((i / 2) % 2 == 0 ? amplitude : -amplitude));
  return samples;
}

}  // namespace

TEST(SpeechOverBackground, MeasuresHowFarThePausesLieBelowTheSpeech) {
  // Tone power 10000^2/2 against noise power 300^2: 27.4 dB; the loud half holds tone and
  // noise, so a little more.
  EXPECT_NEAR(speechOverBackgroundDb(withSteadyNoise(toneWithPauses(10000), 300)), 27.4, 0.5);
  EXPECT_NEAR(speechOverBackgroundDb(withSteadyNoise(toneWithPauses(10000), 1000)), 17.0, 0.5);
  // Noise alone: the loud half is no louder than the quiet tenth.
  EXPECT_NEAR(speechOverBackgroundDb(withSteadyNoise(std::vector<short>(16000, 0), 1000)), 0.0, 0.01);
}

TEST(SpeechOverBackground, DigitalSilenceAndTooShortAreNotNoise) {
  EXPECT_TRUE(std::isinf(speechOverBackgroundDb(toneWithPauses(10000))));
  EXPECT_TRUE(std::isinf(speechOverBackgroundDb(std::vector<short>(16000, 0))));
  EXPECT_TRUE(std::isinf(speechOverBackgroundDb(withSteadyNoise(std::vector<short>(159 * 10, 0), 1000))))
      << "under ten whole frames";
}
