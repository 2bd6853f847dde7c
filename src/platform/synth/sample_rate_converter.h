// Converts 16-bit mono samples from one sample rate to another (band-limited sinc interpolation).
#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The converted samples, or nothing when the rates are not positive or the converter fails.
std::optional<std::vector<std::int16_t>> convertSampleRate(std::span<const std::int16_t> samples,
                                                           int fromRate, int toRate);
