/*
 * Reads and writes the 16 kHz mono 16-bit WAV files. Reading delegates to audio::readWavFile and
 * turns each WavProblem into a message with the quoted path. Writing builds the whole file in
 * memory, a 44-byte RIFF header and then the little-endian samples, and writes it in one call.
 */
#include "wav_samples.h"

#include <fstream>
#include <utility>

#include "audio/wav_reader.h"

namespace aerolocution::host {
namespace {

constexpr std::uint32_t kSampleRate = 16000;

// Little-endian byte order, as WAV needs: 0x12345678 is appended as 78 56 34 12.
void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void put16(std::string& out, std::uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}

}  // namespace

bool readWavSamples(const std::filesystem::path& path, std::vector<std::int16_t>& samples, std::string& error) {
  audio::WavReading reading = audio::readWavFile(path);
  const std::string quoted = "\"" + path.string() + "\"";
  switch (reading.problem) {
    case audio::WavProblem::None:
      samples = std::move(reading.samples);
      return true;
    case audio::WavProblem::CannotOpen:
      error = "cannot read " + quoted;
      return false;
    case audio::WavProblem::NotWav:
      error = quoted + " is not a WAV file";
      return false;
    case audio::WavProblem::Format:
      error = quoted + " is not 16 kHz mono 16-bit PCM of at most " + std::to_string(audio::kWavMaxSeconds) +
              " seconds: " + reading.reason;
      return false;
    // Truncated leaves the switch so that its message is set after it.
    case audio::WavProblem::Truncated:
      break;
  }
  error = quoted + " is truncated";
  return false;
}

bool writeWavSamples(const std::filesystem::path& path, const std::vector<std::int16_t>& samples) {
  // Two bytes per sample: 16000 samples (one second) give 32000 data bytes and a RIFF size of 36 +
  // 32000.
  const auto data_size = static_cast<std::uint32_t>(samples.size() * 2);
  std::string out = "RIFF";
  put32(out, 36 + data_size);
  out += "WAVEfmt ";
  put32(out, 16);
  put16(out, 1);
  put16(out, 1);
  put32(out, kSampleRate);
  // Byte rate is the sample rate times the 2-byte block of one mono 16-bit sample.
  put32(out, kSampleRate * 2);
  put16(out, 2);
  put16(out, 16);
  out += "data";
  put32(out, data_size);
  // The cast keeps the two's-complement bits, so -1 is written as ff ff.
  for (auto sample : samples) put16(out, static_cast<std::uint16_t>(sample));
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(out.data(), static_cast<std::streamsize>(out.size()));
  // True only when the stream is still good after opening and writing.
  return static_cast<bool>(file);
}

}  // namespace aerolocution::host
