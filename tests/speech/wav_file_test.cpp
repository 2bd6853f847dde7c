/*
 * Tests loadWav and writeWav by writing a hand-built 44-byte PCM header plus sample bytes into a
 * temporary folder, then comparing either the decoded samples or the exact error text. A
 * parameterised suite alters one valid header per case to check which format check reports first.
 * Other tests cover missing, short, truncated, overlong and odd-sized files. Fixture files cover
 * extra chunks and the extensible format. Writing is checked by reading the file back and by
 * comparing its header bytes.
 */
#include "speech/wav_file.h"

#include <gtest/gtest.h>

#include <cstring>

#include "../support/temporary_folder.h"

namespace {

// riffSize counts every byte after the first eight, and 36 of those belong to the header, so the
// data size is riffSize minus 36. For example, validHeader(44) declares 8 data bytes, which is
// four samples. The byte rate 32000 comes from 16000 samples times 2 bytes, at 16 bits mono.
waveheader_t validHeader(std::int32_t riffSize) {
  waveheader_t header{};
  std::memcpy(header.chunkTag, "RIFF", 4);
  header.riffSize = riffSize;
  std::memcpy(header.formTag, "WAVE", 4);
  std::memcpy(header.formatTag, "fmt ", 4);
  header.formatSize = 16;
  header.audioFormat = 1;
  header.channels = 1;
  header.sampleRate = 16000;
  header.byteRate = 32000;
  header.blockAlign = 2;
  header.bitsPerSample = 16;
  std::memcpy(header.dataTag, "data", 4);
  header.dataSize = static_cast<std::uint32_t>(riffSize - 36);
  return header;
}

// Every sample byte is 0x01, so each pair reads as the short 0x0101 on any byte order.
std::string bytesOf(waveheader_t const& header, std::size_t sampleBytes) {
  std::string bytes(reinterpret_cast<char const*>(&header), sizeof header);
  return bytes + std::string(sampleBytes, '\x01');
}

struct HeaderCase {
  char const* name;
  void (*change)(waveheader_t&);
  std::string reason;  // after "Failed to process file <path>: "
};

// gtest uses this function to show a case by its name instead of dumping its bytes.
void PrintTo(HeaderCase const& c, std::ostream* os) { *os << c.name; }

class WavHeaderErrors : public ::testing::TestWithParam<HeaderCase> {};

TEST_P(WavHeaderErrors, NameTheFirstFailedCheck) {
  TemporaryFolder folder;
  waveheader_t header = validHeader(36 + 8);
  GetParam().change(header);
  auto path = folder.file("bad.wav", bytesOf(header, 8));
  auto result = loadWav(path);
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.error(), "Failed to process file " + path.string() + ": " + GetParam().reason);
}

// The first case breaks all three format fields, yet it expects only the bits-per-sample message,
// so that check must come before the channel and rate checks.
INSTANTIATE_TEST_SUITE_P(
    Checks, WavHeaderErrors,
    ::testing::Values(HeaderCase{"EightBitStereo44100",
                                 [](waveheader_t& h) { h.bitsPerSample = 8, h.channels = 2, h.sampleRate = 44100; },
                                 "Input audio file has 8 bits per sample instead of 16"},
                      HeaderCase{"Stereo", [](waveheader_t& h) { h.channels = 2; },
                                 "Input audio file has 2 channels, expected single channel mono"},
                      HeaderCase{"Rate44100", [](waveheader_t& h) { h.sampleRate = 44100; },
                                 "Input audio file has sample rate 44100, but decoder expects 16000"}),
    [](auto const& info) { return std::string(info.param.name); });

TEST(LoadWav, MissingShortAndTruncatedFiles) {
  TemporaryFolder folder;
  auto missing = folder.path() / "missing.wav";
  EXPECT_EQ(loadWav(missing).error(), "Failed to open file " + missing.string() + " for reading");

  // A 30-byte file is shorter than the 44-byte header.
  auto shortFile = folder.file("short.wav", std::string(30, 'x'));
  EXPECT_EQ(loadWav(shortFile).error(), "Failed read header from file " + shortFile.string());

  std::string const truncatedText = ". Maybe file is truncated?";
  // The header declares 100 data bytes, but only 98 follow.
  auto truncated = folder.file("truncated.wav", bytesOf(validHeader(36 + 100), 98));
  EXPECT_EQ(loadWav(truncated).error(), "Failed to read sample data from file " + truncated.string() + truncatedText);

  // A size near the largest count is refused by the length limit, before anything that
  // size is allocated.
  auto huge = folder.file("huge.wav", bytesOf(validHeader(0x7fffffff), 4));
  // 0x7fffffff minus 36 is 2147483611 bytes, which is 1073741805 samples, or 67108.86 seconds at
  // 16000 per second. The message shows the whole seconds only.
  EXPECT_EQ(loadWav(huge).error(), "Failed to process file " + huge.string() +
                                       ": Input audio file is longer than 60 seconds (67108 seconds)");
}

// The samples come from the data chunk: header fields that the chunks make unneeded
// neither shift nor stretch them.
TEST(LoadWav, ReadsTheDataChunkWhateverTheRedundantHeaderFieldsSay) {
  TemporaryFolder folder;
  struct Case {
    char const* what;
    void (*change)(waveheader_t&);
  };
  // Block align and the RIFF size are ignored, so each case still yields four samples of 0x0101.
  for (Case const& c : {Case{"block align 0", [](waveheader_t& h) { h.blockAlign = 0; }},
                        Case{"block align 4", [](waveheader_t& h) { h.blockAlign = 4; }},
                        Case{"RIFF size below the header", [](waveheader_t& h) { h.riffSize = 10; }}}) {
    waveheader_t header = validHeader(36 + 8);
    c.change(header);
    auto result = loadWav(folder.file("odd.wav", bytesOf(header, 8)));
    ASSERT_TRUE(result.ok()) << c.what << ": " << result.error();
    EXPECT_EQ(result.value(), std::vector<short>(4, 0x0101)) << c.what;
  }
  // A data chunk of an odd length holds its whole samples only.
  waveheader_t header = validHeader(36 + 6);
  // A data size of 5 gives 5 / 2 = 2 whole samples, and the odd byte is dropped even though six
  // bytes are present.
  header.dataSize = 5;
  auto result = loadWav(folder.file("odd_data.wav", bytesOf(header, 6)));
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value(), std::vector<short>(2, 0x0101));
}

TEST(LoadWav, ChunksAroundTheDataAndTheExtensibleFormatGiveTheSamplesAlone) {
  std::filesystem::path const wav = AEROLOCUTION_FIXTURES "/wav";
  // Each fixture stores the same four samples in a different chunk layout. Files without RIFF tags
  // or without a data chunk fail as a header read.
  for (char const* name : {"list_before_data.wav", "fmt18_fact.wav", "trailing_list.wav", "extensible_pcm.wav"}) {
    auto result = loadWav(wav / name);
    ASSERT_TRUE(result.ok()) << name << ": " << result.error();
    EXPECT_EQ(result.value(), (std::vector<short>{1, -2, 3, -4})) << name;
  }
  EXPECT_EQ(loadWav(wav / "no_riff_tags.wav").error(), "Failed read header from file " + (wav / "no_riff_tags.wav").string());
  EXPECT_EQ(loadWav(wav / "no_data_chunk.wav").error(),
            "Failed read header from file " + (wav / "no_data_chunk.wav").string());
}

TEST(LoadWav, AudioLongerThanAMinuteIsRefused) {
  TemporaryFolder folder;
  std::size_t const minute = 60 * 16000;
  // 2 * minute + 2 bytes is 960001 samples, one more than 60 seconds allows. 960001 / 16000 =
  // 60.00006, so the message still says 60 seconds.
  auto path = folder.file("long.wav", bytesOf(validHeader(static_cast<std::int32_t>(36 + 2 * minute + 2)), 2 * minute + 2));
  EXPECT_EQ(loadWav(path).error(),
            "Failed to process file " + path.string() + ": Input audio file is longer than 60 seconds (60 seconds)");
}

TEST(WriteWav, WrittenFileReadsBackTheSameSamples) {
  TemporaryFolder folder;
  std::vector<short> samples = {0, 1, -1, 32767, -32768, 1234};
  ASSERT_TRUE(writeWav(folder.path() / "out.wav", samples));
  // The file is the 44 header bytes plus 6 samples of 2 bytes each.
  EXPECT_EQ(std::filesystem::file_size(folder.path() / "out.wav"), 44u + 12u);
  auto result = loadWav(folder.path() / "out.wav");
  ASSERT_TRUE(result.ok()) << result.error();
  EXPECT_EQ(result.value(), samples);
}

TEST(WriteWav, NoSamplesWriteTheHeaderAlone) {
  TemporaryFolder folder;
  ASSERT_TRUE(writeWav(folder.path() / "empty.wav", {}));
  std::ifstream file(folder.path() / "empty.wav", std::ios::binary);
  waveheader_t header{};
  ASSERT_TRUE(file.read(reinterpret_cast<char*>(&header), sizeof header));
  EXPECT_EQ(file.peek(), std::char_traits<char>::eof());
  // The header written for no samples matches validHeader(36) byte for byte, with a data size of
  // 0.
  waveheader_t const expected = validHeader(36);
  EXPECT_EQ(std::memcmp(&header, &expected, sizeof header), 0);
  auto result = loadWav(folder.path() / "empty.wav");
  ASSERT_TRUE(result.ok());
  EXPECT_TRUE(result.value().empty());
  // The folder "missing" does not exist, so the write reports failure.
  EXPECT_FALSE(writeWav(folder.path() / "missing" / "x.wav", {1}));
}

}  // namespace
