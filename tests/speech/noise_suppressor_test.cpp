#include "speech/noise_suppressor.h"
#include "signal_level.h"
#include "steady_noise.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

std::vector<short> cleanInPieces(NoiseSuppressor& suppressor, std::vector<short> const& samples, std::size_t piece) {
  std::vector<short> out;
  for (std::size_t at = 0; at < samples.size(); at += piece) {
    auto const end = std::min(samples.size(), at + piece);
    suppressor.process(std::vector<short>(samples.begin() + static_cast<std::ptrdiff_t>(at),
                                          samples.begin() + static_cast<std::ptrdiff_t>(end)),
                       out);
  }
  suppressor.flush(out);
  return out;
}

}  // namespace

TEST(NoiseSuppressor, SteadyNoiseComesOutMuchQuieter) {
  NoiseSuppressor suppressor;
  std::vector<short> const noise = steadyNoise(16000 * 3, 1000.0);
  std::vector<short> const cleaned = cleanInPieces(suppressor, noise, noise.size());
  ASSERT_EQ(cleaned.size(), noise.size());
  // Once it has learned the noise (its last second), at least 6 dB quieter.
  std::size_t const from = 16000 * 2;
  EXPECT_LT(rms(cleaned, from, cleaned.size()), rms(noise, from, noise.size()) / 2.0);
}

TEST(NoiseSuppressor, TheHighSettingTakesOutMoreThanTheModerateOne) {
  std::vector<short> const noise = steadyNoise(16000 * 3, 1000.0);
  NoiseSuppressor moderate(NoiseSuppressor::Strength::Moderate);
  NoiseSuppressor high(NoiseSuppressor::Strength::High);
  std::vector<short> const moderately = cleanInPieces(moderate, noise, noise.size());
  std::vector<short> const strongly = cleanInPieces(high, noise, noise.size());
  std::size_t const from = 16000 * 2;
  EXPECT_LT(rms(strongly, from, strongly.size()), 0.9 * rms(moderately, from, moderately.size()));
}

// Fresh, the suppressor lets the first tenth of a second through louder than it will once it
// knows the noise; having heard the same audio once, it cleans the start as well as the rest.
TEST(NoiseSuppressor, LearningTheAudioFirstCleansItsStartToo) {
  std::vector<short> const noise = steadyNoise(16000 * 2, 1000.0);
  std::size_t const tenth = 1600;
  NoiseSuppressor fresh;
  std::vector<short> const freshOut = cleanInPieces(fresh, noise, noise.size());
  double const settled = rms(freshOut, noise.size() - 8000, noise.size());
  ASSERT_GT(rms(freshOut, 0, tenth), 1.4 * settled) << "a fresh suppressor is already settled";

  NoiseSuppressor learned;
  learned.learn(noise);
  std::vector<short> const cleaned = cleanInPieces(learned, noise, noise.size());
  ASSERT_EQ(cleaned.size(), noise.size());
  EXPECT_LT(rms(cleaned, 0, tenth), 1.15 * settled);
}

// Buffers of any size, 10 ms frames or not, give the same samples, none lost or added; after
// a reset the same audio comes out the same, whatever was heard before.
TEST(NoiseSuppressor, OutputDependsOnlyOnTheAudioSinceTheReset) {
  std::vector<short> const audio = steadyNoise(16000 + 77, 3000.0);
  NoiseSuppressor whole;
  std::vector<short> const reference = cleanInPieces(whole, audio, audio.size());
  ASSERT_EQ(reference.size(), audio.size());

  for (std::size_t piece : {1u, 159u, 160u, 256u, 4000u}) {
    NoiseSuppressor pieces;
    EXPECT_EQ(cleanInPieces(pieces, audio, piece), reference) << piece << "-sample buffers";
  }

  NoiseSuppressor reused;
  cleanInPieces(reused, steadyNoise(16000, 8000.0, 99), 256);
  reused.reset();
  EXPECT_EQ(cleanInPieces(reused, audio, 256), reference);
}
