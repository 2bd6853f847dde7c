// Steady noise, as a fan or an engine gives, seeded so every run hears the same.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <random>
#include <vector>

inline std::vector<short> steadyNoise(std::size_t count, double amplitude, std::uint32_t seed = 7) {
  std::mt19937 random(seed);
  std::normal_distribution<double> gaussian(0.0, amplitude);
  std::vector<short> samples(count);
  for (auto& sample : samples) sample = static_cast<short>(std::clamp(gaussian(random), -32768.0, 32767.0));
  return samples;
}

// `samples` heard over steady noise of `amplitude`.
inline std::vector<short> withSteadyNoise(std::vector<short> samples, double amplitude) {
  std::vector<short> const noise = steadyNoise(samples.size(), amplitude);
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<short>(std::clamp(samples[i] + noise[i], -32768, 32767));
  return samples;
}
