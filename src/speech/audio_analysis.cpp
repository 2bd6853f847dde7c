/*
 * Three independent helpers over 16-bit sample buffers: an RMS level in dB relative to full scale,
 * a ratio of loud to quiet frame power, and an in-place fade of both ends. None keeps state
 * between calls.
 */
#include "speech/audio_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

double computeVolumeForWindow(std::vector<short> const& samples) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  for (short sample : samples) {
    // Scaled so that 32767 is 1.0; -32768 comes out slightly above 1 in magnitude.
    float const x = static_cast<float>(sample) / 32767.0f;
    sum += static_cast<double>(x * x);
  }
  // 3.0103 dB is 20·log10(√2). A full-scale sine, whose RMS is 1/√2, therefore reads about 0.
  // All-zero input gives log10(0), which is -infinity.
  return 20.0 * std::log10(std::sqrt(sum / static_cast<double>(samples.size()))) + 3.0103;
}

double speechOverBackgroundDb(std::vector<short> const& samples) {
  constexpr std::size_t kFrame = 160;
  std::vector<double> powers;
  // Only whole 160-sample frames count, and a trailing partial frame is ignored. Each power is the
  // mean square of the raw samples.
  for (auto frame = samples.begin(); samples.end() - frame >= static_cast<std::ptrdiff_t>(kFrame); frame += kFrame)
    powers.push_back(std::inner_product(frame, frame + kFrame, frame, 0.0) / kFrame);
  if (powers.size() < 10) return std::numeric_limits<double>::infinity();
  std::sort(powers.begin(), powers.end());
  // For 25 frames, quietCount is 2 and loudCount is 25 - 12 = 13, so with an odd count the loud
  // half takes the middle frame.
  auto const quietCount = static_cast<std::ptrdiff_t>(powers.size() / 10);
  auto const loudCount = static_cast<std::ptrdiff_t>(powers.size() - powers.size() / 2);
  double const quiet = std::accumulate(powers.begin(), powers.begin() + quietCount, 0.0) / quietCount;
  double const loud = std::accumulate(powers.end() - loudCount, powers.end(), 0.0) / loudCount;
  if (quiet <= 0.0) return std::numeric_limits<double>::infinity();
  return 10.0 * std::log10(loud / quiet);
}

void fadeWindow(std::vector<short>& samples) {
  std::size_t const n = samples.size();
  if (n == 0) return;
  std::size_t const c = std::min<std::size_t>(n, 160);
  auto factor = [c](std::size_t i) { return std::pow(40.0, -static_cast<double>(c - i) / static_cast<double>(c)); };
  // factor(0) is 1/40, which is about -32 dB, and it rises toward 1 at i = c. The second loop
  // applies the same factors mirrored, so the very last sample also gets 1/40.
  for (std::size_t i = 0; i < c; ++i) samples[i] = static_cast<short>(std::round(factor(i) * samples[i]));
  for (std::size_t i = 0; i < c; ++i) {
    short& sample = samples[n - 1 - i];
    sample = static_cast<short>(std::nearbyint(factor(i) * sample));
  }
}
