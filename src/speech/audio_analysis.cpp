#include "speech/audio_analysis.h"

#include <algorithm>
#include <cmath>
#include <limits>

double computeVolumeForWindow(std::vector<short> const& samples) {
  if (samples.empty()) return -std::numeric_limits<double>::infinity();
  double sum = 0.0;
  for (short sample : samples) {
    float const x = static_cast<float>(sample) / 32767.0f;
    sum += static_cast<double>(x * x);
  }
  return 20.0 * std::log10(std::sqrt(sum / static_cast<double>(samples.size()))) + 3.0103;
}

void fadeWindow(std::vector<short>& samples) {
  std::size_t const n = samples.size();
  if (n == 0) return;
  std::size_t const c = std::min<std::size_t>(n, 160);
  auto factor = [c](std::size_t i) { return std::pow(40.0, -static_cast<double>(c - i) / static_cast<double>(c)); };
  for (std::size_t i = 0; i < c; ++i) samples[i] = static_cast<short>(std::round(factor(i) * samples[i]));
  for (std::size_t i = 0; i < c; ++i) {
    short& sample = samples[n - 1 - i];
    sample = static_cast<short>(std::nearbyint(factor(i) * sample));
  }
}
