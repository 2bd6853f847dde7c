/*
 * Reads WAV files through the audio reader, turning each of its problems into a message, and
 * writes 16 kHz mono 16-bit files behind a packed 44-byte header followed by the samples.
 */
#include "speech/wav_file.h"

#include <cstring>
#include <fstream>

#include "audio/wav_reader.h"

namespace {
constexpr std::int32_t kHeaderBytesAfterRiffSize = 36;
}

ValueOrError<std::vector<short>> loadWav(std::filesystem::path const& path) {
  using Result = ValueOrError<std::vector<short>>;
  std::string const name = path.string();
  audio::WavReading reading = audio::readWavFile(path);
  switch (reading.problem) {
    case audio::WavProblem::None:
      // The reader's samples are copied element by element into a vector of short.
      return Result::success(std::vector<short>(reading.samples.begin(), reading.samples.end()));
    case audio::WavProblem::CannotOpen:
      return Result::failure("Failed to open file " + name + " for reading");
    case audio::WavProblem::NotWav:
      return Result::failure("Failed read header from file " + name);
    case audio::WavProblem::Format:
      return Result::failure("Failed to process file " + name + ": " + reading.reason);
    case audio::WavProblem::Truncated:
      break;
  }
  // Truncated, and any problem value the switch does not list, ends up here.
  return Result::failure("Failed to read sample data from file " + name + ". Maybe file is truncated?");
}

bool writeWav(std::filesystem::path const& path, std::vector<short> const& samples) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  // For example, 1000 samples give 2000 data bytes, and the RIFF size then becomes 2036.
  auto const dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(short)) & ~std::uint32_t{1};
  waveheader_t header{};
  std::memcpy(header.chunkTag, "RIFF", 4);
  header.riffSize = static_cast<std::int32_t>(dataBytes + kHeaderBytesAfterRiffSize);
  std::memcpy(header.formTag, "WAVE", 4);
  std::memcpy(header.formatTag, "fmt ", 4);
  header.formatSize = 16;
  header.audioFormat = 1;
  header.channels = 1;
  header.sampleRate = kWavSampleRate;
  header.byteRate = kWavSampleRate * sizeof(short);
  header.blockAlign = sizeof(short);
  header.bitsPerSample = 16;
  std::memcpy(header.dataTag, "data", 4);
  header.dataSize = dataBytes;
  // The packed struct is written byte for byte as it lies in memory, exactly 44 bytes, and the
  // samples follow in the same way.
  file.write(reinterpret_cast<char const*>(&header), sizeof header);
  file.write(reinterpret_cast<char const*>(samples.data()),
             static_cast<std::streamsize>(samples.size() * sizeof(short)));
  file.close();
  // close flushes the stream, so a failure in either write shows up here.
  return !file.fail();
}
