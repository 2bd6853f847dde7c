// Root-mean-square level of audio samples, for tests that compare loudness.
#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

// Over samples[from, to); 0 for an empty range.
inline double rms(std::vector<short> const& samples, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(samples[i]) * samples[i];
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

inline double rms(std::vector<short> const& samples) { return rms(samples, 0, samples.size()); }
