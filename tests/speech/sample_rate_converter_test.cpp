// Converting the synthesizer's samples to the 16 kHz that the audio layer plays.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/synth/sample_rate_converter.h"

namespace {

std::vector<std::int16_t> sine(double frequency, int rate, std::size_t count) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) {
    samples[i] = static_cast<std::int16_t>(std::lround(10000 * std::sin(2 * std::numbers::pi * frequency * i / rate)));
  }
  return samples;
}

TEST(ConvertSampleRate, KeepsDurationAndPitch) {
  const auto input = sine(1000, 22050, 22050);
  const auto output = convertSampleRate(input, 22050, 16000);
  ASSERT_TRUE(output);
  EXPECT_NEAR(static_cast<double>(output->size()), 16000, 2);

  // A 1 kHz tone crosses zero upwards 1000 times a second, whatever the rate.
  int upward = 0;
  for (std::size_t i = 1000; i + 1 < 15000; ++i) upward += (*output)[i] < 0 && (*output)[i + 1] >= 0;
  EXPECT_NEAR(upward, 875, 2);  // 14000 samples = 0.875 s
  const auto peak = *std::max_element(output->begin() + 1000, output->end() - 1000);
  EXPECT_NEAR(peak, 10000, 300);
}

TEST(ConvertSampleRate, PassesEqualRatesAndEmptyInputThroughAndRefusesBadRates) {
  const auto input = sine(440, 16000, 100);
  EXPECT_EQ(convertSampleRate(input, 16000, 16000), input);
  EXPECT_EQ(convertSampleRate({}, 22050, 16000), std::vector<std::int16_t>{});
  EXPECT_FALSE(convertSampleRate(input, 0, 16000));
  EXPECT_FALSE(convertSampleRate(input, 22050, -1));
}

}  // namespace
