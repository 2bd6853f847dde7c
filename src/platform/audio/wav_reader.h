// Reading 16 kHz mono signed 16-bit WAV files by their RIFF chunks: chunks before the
// samples are skipped, the extensible format is accepted, and audio longer than a limit
// is refused before any of it is read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace audio {

inline constexpr int kWavSampleRate = 16000;
// A spoken command takes seconds; a minute is more than any of them.
inline constexpr std::size_t kWavMaxSeconds = 60;

enum class WavProblem {
  None,
  CannotOpen,  // the file cannot be opened for reading
  NotWav,      // no RIFF/WAVE file with a format chunk before a data chunk
  Format,      // a WAV file, but not what can be read; `reason` says why
  Truncated,   // the data chunk promises more samples than the file holds
};

struct WavReading {
  std::vector<std::int16_t> samples;
  WavProblem problem = WavProblem::None;
  std::string reason;  // set with WavProblem::Format
};

WavReading readWavFile(const std::filesystem::path& path);
// The same reading of a file's bytes held in memory.
WavReading readWavBytes(std::string_view bytes);

}  // namespace audio
