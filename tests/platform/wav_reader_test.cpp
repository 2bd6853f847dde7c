// WAV reading by RIFF chunks: the samples of the data chunk whatever lies before it,
// files that are no WAV refused, and a length limit checked before anything is read.
#include "audio/wav_reader.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

// AEROLOCUTION_FIXTURES must be a string literal from the build, joined by concatenation with the
// wav subfolder.
const std::filesystem::path kFixtures = AEROLOCUTION_FIXTURES "/wav";
// Every fixture read in the first test holds these four samples, whatever chunks surround its
// data.
const std::vector<std::int16_t> kFixtureSamples{1, -2, 3, -4};

// The whole file as raw bytes, opened in binary mode so nothing is translated; a missing file
// gives an empty string.
std::string bytesOf(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Appends v as four little-endian bytes, lowest first: 16000, which is 0x3e80, gives 0x80 0x3e
// 0x00 0x00.
void put32(std::string& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}

// The 44-byte header of a 16 kHz mono 16-bit file whose data chunk declares dataBytes.
std::string headerFor(std::uint32_t dataBytes) {
  std::string out = "RIFF";
  // The RIFF size counts what follows its own eight bytes: 4 for WAVE, 24 for the fmt chunk with
  // its header and 8 for the data header, so 36 plus the data.
  put32(out, 36 + dataBytes);
  out += "WAVEfmt ";
  put32(out, 16);
  out += std::string("\x01\x00\x01\x00", 4);
  put32(out, 16000);
  put32(out, 32000);
  out += std::string("\x02\x00\x10\x00", 4);
  out += "data";
  put32(out, dataBytes);
  return out;
}

// A fresh file name in the temporary folder, removed afterwards.
class WavFile {
 public:
  WavFile() {
    std::random_device random;
    path = std::filesystem::temp_directory_path() / ("aerolocution_wav_" + std::to_string(random()) + ".wav");
  }
  ~WavFile() {
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
  }
  std::filesystem::path path;
};

}  // namespace

TEST(WavReader, ReadsTheDataChunkWhateverChunksSurroundIt) {
  for (const char* name : {"plain.wav", "list_before_data.wav", "fmt18_fact.wav", "trailing_list.wav",
                           "odd_chunk_before_data.wav", "extensible_pcm.wav"}) {
    // Each fixture is read from its path and again from its bytes, so both entry points must walk
    // the chunks alike.
    const audio::WavReading fromFile = audio::readWavFile(kFixtures / name);
    EXPECT_EQ(fromFile.problem, audio::WavProblem::None) << name << ": " << fromFile.reason;
    EXPECT_EQ(fromFile.samples, kFixtureSamples) << name;
    const audio::WavReading fromBytes = audio::readWavBytes(bytesOf(kFixtures / name));
    EXPECT_EQ(fromBytes.samples, kFixtureSamples) << name;
  }
}

TEST(WavReader, RefusesFilesThatAreNoCompleteWav) {
  struct Case {
    const char* name;
    audio::WavProblem problem;
  };
  for (const Case& c : {Case{"no_riff_tags.wav", audio::WavProblem::NotWav},
                        Case{"no_data_chunk.wav", audio::WavProblem::NotWav},
                        Case{"truncated_data.wav", audio::WavProblem::Truncated},
                        Case{"missing.wav", audio::WavProblem::CannotOpen}}) {
    // Each refusal also leaves samples empty, so a caller never gets part of the audio.
    const audio::WavReading reading = audio::readWavFile(kFixtures / c.name);
    EXPECT_EQ(reading.problem, c.problem) << c.name;
    EXPECT_TRUE(reading.samples.empty()) << c.name;
  }
  // Empty input counts as no WAV at all, not as a truncated one.
  EXPECT_EQ(audio::readWavBytes("").problem, audio::WavProblem::NotWav);
  EXPECT_EQ(audio::readWavBytes(bytesOf(kFixtures / "truncated_data.wav")).problem, audio::WavProblem::Truncated);
}

TEST(WavReader, AMinuteIsReadOneSampleMoreIsRefused) {
  // The most samples accepted is kWavMaxSeconds times kWavSampleRate; at two bytes a sample the
  // data chunk declares twice that.
  const std::size_t minute = audio::kWavMaxSeconds * audio::kWavSampleRate;
  const std::string samples(2 * minute, '\x01');
  const audio::WavReading full = audio::readWavBytes(headerFor(2 * minute) + samples);
  EXPECT_EQ(full.problem, audio::WavProblem::None) << full.reason;
  EXPECT_EQ(full.samples.size(), minute);

  // Two bytes more is one sample over the limit, refused as a Format problem with no samples.
  const audio::WavReading longer = audio::readWavBytes(headerFor(2 * minute + 2) + samples + "\x01\x01");
  EXPECT_EQ(longer.problem, audio::WavProblem::Format);
  EXPECT_EQ(longer.reason, "Input audio file is longer than 60 seconds (60 seconds)");
  EXPECT_TRUE(longer.samples.empty());
}

TEST(WavReader, AHugeSparseFileIsRefusedWithoutReadingIt) {
  WavFile file;
  // 0x7ffffff0 is 2147483632 bytes; at two bytes a sample and 16000 samples a second that is 67108
  // whole seconds, the figure in the reason.
  const std::uint32_t dataBytes = 0x7ffffff0;
  { std::ofstream(file.path, std::ios::binary) << headerFor(dataBytes); }
  // The declared data now really exists on disk as zeros, so only a check of the declared length
  // keeps the reader from loading two gigabytes.
  std::filesystem::resize_file(file.path, 44 + std::uintmax_t{dataBytes});
  const audio::WavReading reading = audio::readWavFile(file.path);
  EXPECT_EQ(reading.problem, audio::WavProblem::Format);
  EXPECT_EQ(reading.reason, "Input audio file is longer than 60 seconds (67108 seconds)");
}

TEST(WavReader, NamesWhatIsWrongWithAFormatItCannotRead) {
  struct Case {
    const char* what;
    std::uint16_t format, channels;
    std::uint32_t rate;
    std::uint16_t bits;
    std::string reason;
  };
  // The reason prints the format tag as a signed 16-bit number, so the extensible tag 0xfffe
  // appears as -2.
  const std::vector<Case> cases{
      {"8 bits, stereo, 44100", 1, 2, 44100, 8, "Input audio file has 8 bits per sample instead of 16"},
      {"float", 3, 1, 16000, 32, "Input audio file has 32 bits per sample instead of 16"},
      {"16-bit float tag", 3, 1, 16000, 16, "Input audio file has compression 3 and not required PCM"},
      {"extensible without its extension", 0xfffe, 1, 16000, 16,
       "Input audio file has compression -2 and not required PCM"},
      {"stereo", 1, 2, 16000, 16, "Input audio file has 2 channels, expected single channel mono"},
      {"44100", 1, 1, 44100, 16, "Input audio file has sample rate 44100, but decoder expects 16000"},
  };
  for (const Case& c : cases) {
    // Bytes per frame: two channels of 8 bits give 2, mono 32-bit float gives 4.
    const auto blockAlign = static_cast<std::uint16_t>(c.channels * c.bits / 8);
    std::string bytes = "RIFF";
    put32(bytes, 36 + 8);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    // Format tag in the low half and channel count in the high half of one little-endian word, as
    // the fmt chunk lays them out.
    put32(bytes, c.format | (std::uint32_t{c.channels} << 16));
    put32(bytes, c.rate);
    // The byte rate is the sample rate times the bytes per frame, so each header is consistent
    // apart from the one value under test.
    put32(bytes, c.rate * blockAlign);
    // Block align in the low half, bits per sample in the high half.
    put32(bytes, blockAlign | (std::uint32_t{c.bits} << 16));
    bytes += "data";
    put32(bytes, 8);
    // Eight zero bytes of real data, so each case fails on its format alone and not on a short
    // data chunk.
    bytes += std::string(8, '\0');
    const audio::WavReading reading = audio::readWavBytes(bytes);
    EXPECT_EQ(reading.problem, audio::WavProblem::Format) << c.what;
    EXPECT_EQ(reading.reason, c.reason) << c.what;
  }
}

TEST(WavReader, ChunkSizesNeverLeadOutsideTheFileNorOnForever) {
  // Bytes 12 to 35 of a header are the fmt chunk with its own eight-byte header, reused as a
  // ready-made chunk.
  const std::string fmt = headerFor(0).substr(12, 24);
  const std::string samples("\x01\x00\x02\x00", 4);
  auto riff = [](const std::string& chunks) {
    std::string out = "RIFF";
    put32(out, static_cast<std::uint32_t>(4 + chunks.size()));
    return out + "WAVE" + chunks;
  };
  auto chunk = [](const char* id, std::uint32_t size, const std::string& body) {
    std::string out = id;
    put32(out, size);
    return out + body;
  };
  // A chunk whose size runs past the end hides the data behind it.
  EXPECT_EQ(audio::readWavBytes(riff(fmt + chunk("LIST", 0xffffffff, "INFO") + chunk("data", 4, samples))).problem,
            audio::WavProblem::NotWav);
  // Data before the format is no readable file.
  EXPECT_EQ(audio::readWavBytes(riff(chunk("data", 4, samples) + fmt)).problem, audio::WavProblem::NotWav);
  // Thousands of empty chunks are not walked.
  std::string empties;
  // A thousand empty eight-byte chunks go past the number of chunks the reader walks, so the data
  // after them is never found.
  for (int i = 0; i < 1000; ++i) empties += chunk("junk", 0, "");
  EXPECT_EQ(audio::readWavBytes(riff(fmt + empties + chunk("data", 4, samples))).problem, audio::WavProblem::NotWav);
  // A hundred of them stay within that bound: the data is found and read as the samples 1 and 2.
  EXPECT_EQ(audio::readWavBytes(riff(fmt + empties.substr(0, 8 * 100) + chunk("data", 4, samples))).samples,
            (std::vector<std::int16_t>{1, 2}));
}
