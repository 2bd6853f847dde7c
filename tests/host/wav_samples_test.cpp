// The host's WAV files: what it writes reads back, and what it reads goes through the
// chunk-walking reader, with texts that name the file.
#include "host/wav_samples.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using aerolocution::host::readWavSamples;
using aerolocution::host::writeWavSamples;

// Directory of the WAV fixtures used by both tests.
const std::filesystem::path kWav = AEROLOCUTION_FIXTURES "/wav";

TEST(HostWavSamples, WrittenSamplesReadBackAndChunksAroundTheDataAreSkipped) {
  std::random_device random;
  // A random file name in the temporary directory keeps concurrent runs from sharing the file; it
  // is removed after reading.
  const auto path = std::filesystem::temp_directory_path() / ("aerolocution_host_wav_" + std::to_string(random()));
  // Covers zero, both signs and the two int16 extremes.
  const std::vector<std::int16_t> written{0, 1, -1, 32767, -32768};
  ASSERT_TRUE(writeWavSamples(path, written));
  std::vector<std::int16_t> read;
  std::string error;
  EXPECT_TRUE(readWavSamples(path, read, error)) << error;
  EXPECT_EQ(read, written);
  std::filesystem::remove(path);

  // Both fixtures hold the same four samples in different file layouts, so the reader must find
  // the data chunk in each.
  for (const char* name : {"list_before_data.wav", "extensible_pcm.wav"}) {
    EXPECT_TRUE(readWavSamples(kWav / name, read, error)) << name << ": " << error;
    EXPECT_EQ(read, (std::vector<std::int16_t>{1, -2, 3, -4})) << name;
  }
}

TEST(HostWavSamples, RefusalsNameTheFileAndTheReason) {
  std::vector<std::int16_t> read;
  std::string error;
  EXPECT_FALSE(readWavSamples(kWav / "no_riff_tags.wav", read, error));
  EXPECT_EQ(error, "\"" + (kWav / "no_riff_tags.wav").string() + "\" is not a WAV file");
  EXPECT_FALSE(readWavSamples(kWav / "truncated_data.wav", read, error));
  EXPECT_EQ(error, "\"" + (kWav / "truncated_data.wav").string() + "\" is truncated");
  EXPECT_FALSE(readWavSamples(kWav / "missing.wav", read, error));
  EXPECT_EQ(error, "cannot read \"" + (kWav / "missing.wav").string() + "\"");
  // After a failed read the output vector is left empty.
  EXPECT_TRUE(read.empty());
}

}  // namespace
