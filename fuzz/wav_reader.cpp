// Any bytes as a WAV file: the reader returns samples within the length limit, or a
// problem and no samples, and never reads outside the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "audio/wav_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const audio::WavReading reading = audio::readWavBytes(std::string_view(reinterpret_cast<const char*>(data), size));
  const std::size_t limit = audio::kWavMaxSeconds * audio::kWavSampleRate;
  if (reading.problem == audio::WavProblem::None && reading.samples.size() > limit) __builtin_trap();
  if (reading.problem != audio::WavProblem::None && !reading.samples.empty()) __builtin_trap();
  return 0;
}
