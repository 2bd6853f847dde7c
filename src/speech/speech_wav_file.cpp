/*
 * Builds a 16 kHz mono 16-bit PCM WAV image in memory, header first and samples after, then writes
 * it in one go. A sample count too large for the 32-bit size fields is refused before any file is
 * opened.
 */
#include "speech/speech_wav_file.h"

#include <array>
#include <fstream>
#include <string_view>

namespace {
constexpr std::uint32_t sampleRate = 16000;
constexpr std::uint16_t bytesPerSample = 2;

// WAV numbers are little-endian whatever the machine.
void putBytes(std::vector<char>& out, std::uint32_t value, int count) {
  for (int i = 0; i < count; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}
void putTag(std::vector<char>& out, std::string_view tag) { out.insert(out.end(), tag.begin(), tag.end()); }
}  // namespace

bool writeSpeechWav(std::filesystem::path const& file, std::vector<std::int16_t> const& samples) {
  // The RIFF size field is 32 bits wide.
  if (samples.size() > (0xFFFFFFFFull - 36) / bytesPerSample) return false;
  // 36 is the number of header bytes that follow the RIFF size field. For example, 1000 samples
  // give a dataSize of 2000 and a RIFF size of 2036.
  const auto dataSize = static_cast<std::uint32_t>(samples.size() * bytesPerSample) & ~std::uint32_t{1};

  std::vector<char> bytes;
  bytes.reserve(44 + dataSize);
  putTag(bytes, "RIFF");
  putBytes(bytes, dataSize + 36, 4);
  putTag(bytes, "WAVE");
  putTag(bytes, "fmt ");
  putBytes(bytes, 16, 4);                            // format chunk size
  putBytes(bytes, 1, 2);                             // PCM
  putBytes(bytes, 1, 2);                             // mono
  putBytes(bytes, sampleRate, 4);
  putBytes(bytes, sampleRate * bytesPerSample, 4);   // byte rate
  putBytes(bytes, bytesPerSample, 2);                // block align
  putBytes(bytes, 16, 2);                            // bits per sample
  putTag(bytes, "data");
  putBytes(bytes, dataSize, 4);
  // Casting to uint16_t first keeps the two's-complement bits, so -1 becomes 0xFFFF and is written
  // as FF FF.
  for (std::int16_t sample : samples) putBytes(bytes, static_cast<std::uint16_t>(sample), 2);

  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  if (!out) return false;
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  // close flushes the stream, so a write that fails late is still reported here.
  return !out.fail();
}
