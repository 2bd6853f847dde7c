/*
 * Converts by turning the samples into floats, running libsamplerate's one-shot converter over the
 * whole buffer, and turning the generated frames back into 16-bit samples. Equal rates and empty
 * input are copied unchanged.
 */
#include "platform/synth/sample_rate_converter.h"

#include <samplerate.h>

#include <cmath>
#include <limits>

std::optional<std::vector<std::int16_t>> convertSampleRate(std::span<const std::int16_t> samples,
                                                           int fromRate, int toRate) {
  if (fromRate <= 0 || toRate <= 0) return std::nullopt;
  if (fromRate == toRate || samples.empty()) {
    return std::vector<std::int16_t>(samples.begin(), samples.end());
  }
  // libsamplerate counts in int; a phrase is a few seconds, far below that.
  if (samples.size() > static_cast<std::size_t>(std::numeric_limits<int>::max() / 4)) return std::nullopt;

  const double ratio = static_cast<double>(toRate) / fromRate;
  std::vector<float> input(samples.size());
  src_short_to_float_array(samples.data(), input.data(), static_cast<int>(samples.size()));
  // Room for the expected count plus a margin; e.g. 1000 samples from 22050 to 16000 Hz: ratio ≈
  // 0.7256, ceil gives 726, plus 16 makes 742 floats.
  std::vector<float> output(static_cast<std::size_t>(std::ceil(samples.size() * ratio)) + 16);

  SRC_DATA data{};
  data.data_in = input.data();
  data.input_frames = static_cast<long>(input.size());
  data.data_out = output.data();
  data.output_frames = static_cast<long>(output.size());
  // The whole phrase goes in one call, so the converter is told no more input follows.
  data.end_of_input = 1;
  data.src_ratio = ratio;
  if (src_simple(&data, SRC_SINC_FASTEST, 1) != 0) return std::nullopt;

  // Only the frames actually generated are kept, not the spare room.
  std::vector<std::int16_t> converted(static_cast<std::size_t>(data.output_frames_gen));
  src_float_to_short_array(output.data(), converted.data(), static_cast<int>(converted.size()));
  return converted;
}
