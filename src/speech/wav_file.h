// WAV files of 16 kHz mono signed 16-bit samples: read by their RIFF chunks, up to a
// minute long, and written behind the 44-byte RIFF header.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/value_or_error.h"

// The header as it lies in the file (every number little-endian).
#pragma pack(push, 1)
struct waveheader_t {
  char chunkTag[4];
  std::int32_t riffSize;
  char formTag[4];
  char formatTag[4];
  std::uint32_t formatSize;
  std::int16_t audioFormat;
  std::int16_t channels;
  std::uint32_t sampleRate;
  std::uint32_t byteRate;
  std::uint16_t blockAlign;
  std::uint16_t bitsPerSample;
  char dataTag[4];
  std::uint32_t dataSize;
};
#pragma pack(pop)
static_assert(sizeof(waveheader_t) == 44);

inline constexpr int kWavSampleRate = 16000;

// The file's samples, or why they cannot be read (not a WAV file, another format,
// longer than a minute, truncated).
ValueOrError<std::vector<short>> loadWav(std::filesystem::path const& path);
bool writeWav(std::filesystem::path const& path, std::vector<short> const& samples);
