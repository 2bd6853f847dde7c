#include "audio/wav_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <functional>

namespace audio {
namespace {

// Reads up to n bytes at offset into out; returns how many it read.
using ReadAt = std::function<std::size_t(std::uint64_t offset, unsigned char* out, std::size_t n)>;

// Real files hold a format chunk, perhaps a fact or LIST chunk or two, then the data; a
// file of thousands of empty chunks is an attack on the time spent walking them.
constexpr int kMaxChunksBeforeData = 256;
constexpr std::uint16_t kFormatPcm = 1;
constexpr std::uint16_t kFormatExtensible = 0xfffe;

std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
         (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

WavReading failure(WavProblem problem, std::string reason = {}) {
  WavReading reading;
  reading.problem = problem;
  reading.reason = std::move(reason);
  return reading;
}

struct Format {
  std::uint16_t tag = 0;
  std::int16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint16_t bits = 0;
};

// The format chunk's fields; the extensible format names its real format in the first two
// bytes of its sub-format.
Format formatOf(const unsigned char* body, std::uint32_t size) {
  Format format;
  format.tag = le16(body);
  format.channels = static_cast<std::int16_t>(le16(body + 2));
  format.rate = le32(body + 4);
  format.bits = le16(body + 14);
  if (format.tag == kFormatExtensible && size >= 40) format.tag = le16(body + 24);
  return format;
}

// Why this format cannot be read, in the order a header is checked; empty when it can.
std::string formatProblem(const Format& format) {
  if (format.bits != 16)
    return "Input audio file has " + std::to_string(format.bits) + " bits per sample instead of 16";
  if (format.tag != kFormatPcm)
    return "Input audio file has compression " + std::to_string(static_cast<std::int16_t>(format.tag)) +
           " and not required PCM";
  if (format.channels != 1)
    return "Input audio file has " + std::to_string(format.channels) + " channels, expected single channel mono";
  if (format.rate != static_cast<std::uint32_t>(kWavSampleRate))
    return "Input audio file has sample rate " + std::to_string(format.rate) + ", but decoder expects " +
           std::to_string(kWavSampleRate);
  return {};
}

WavReading readSamples(const ReadAt& readAt, std::uint64_t offset, std::uint64_t count) {
  WavReading reading;
  if (count == 0) return reading;
  std::vector<unsigned char> bytes(count * 2);
  if (readAt(offset, bytes.data(), bytes.size()) != bytes.size()) return failure(WavProblem::Truncated);
  reading.samples.resize(count);
  for (std::size_t i = 0; i < count; ++i) reading.samples[i] = static_cast<std::int16_t>(le16(&bytes[2 * i]));
  return reading;
}

// Walks the chunks from the one after the RIFF header up to the data chunk. All offsets
// are 64-bit: no chunk size can make them wrap round.
WavReading readWav(const ReadAt& readAt, std::uint64_t length) {
  unsigned char head[12];
  if (length < sizeof head || readAt(0, head, sizeof head) != sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
      std::memcmp(head + 8, "WAVE", 4) != 0)
    return failure(WavProblem::NotWav);

  bool haveFormat = false;
  Format format;
  std::uint64_t offset = sizeof head;
  for (int chunks = 0; chunks < kMaxChunksBeforeData && offset + 8 <= length; ++chunks) {
    unsigned char header[8];
    if (readAt(offset, header, sizeof header) != sizeof header) break;
    const std::uint32_t size = le32(header + 4);
    const std::uint64_t body = offset + 8;
    if (std::memcmp(header, "fmt ", 4) == 0) {
      unsigned char fields[40] = {};
      const std::size_t wanted = std::min<std::size_t>(size, sizeof fields);
      if (size < 16 || readAt(body, fields, wanted) != wanted) return failure(WavProblem::NotWav);
      format = formatOf(fields, size);
      haveFormat = true;
    } else if (std::memcmp(header, "data", 4) == 0) {
      if (!haveFormat) return failure(WavProblem::NotWav);
      if (auto problem = formatProblem(format); !problem.empty()) return failure(WavProblem::Format, problem);
      const std::uint64_t count = size / 2;
      constexpr std::uint64_t kMaxSamples = std::uint64_t{kWavMaxSeconds} * kWavSampleRate;
      if (count > kMaxSamples)
        return failure(WavProblem::Format, "Input audio file is longer than " + std::to_string(kWavMaxSeconds) +
                                               " seconds (" + std::to_string(count / kWavSampleRate) +
                                               " seconds)");
      if (body + count * 2 > length) return failure(WavProblem::Truncated);
      return readSamples(readAt, body, count);
    }
    offset = body + size + (size & 1);  // chunks start at even offsets
  }
  return failure(WavProblem::NotWav);
}

}  // namespace

WavReading readWavFile(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return failure(WavProblem::CannotOpen);
  struct stat status {};
  if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
    ::close(descriptor);
    return failure(WavProblem::CannotOpen);
  }
  const ReadAt readAt = [descriptor](std::uint64_t offset, unsigned char* out, std::size_t n) {
    std::size_t done = 0;
    while (done < n) {
      const ssize_t got = ::pread(descriptor, out + done, n - done, static_cast<off_t>(offset + done));
      if (got < 0 && errno == EINTR) continue;
      if (got <= 0) break;
      done += static_cast<std::size_t>(got);
    }
    return done;
  };
  WavReading reading = readWav(readAt, static_cast<std::uint64_t>(status.st_size));
  ::close(descriptor);
  return reading;
}

WavReading readWavBytes(std::string_view bytes) {
  const ReadAt readAt = [bytes](std::uint64_t offset, unsigned char* out, std::size_t n) -> std::size_t {
    if (offset >= bytes.size() || n == 0) return 0;
    const std::size_t count = std::min<std::size_t>(n, bytes.size() - offset);
    std::memcpy(out, bytes.data() + offset, count);
    return count;
  };
  return readWav(readAt, bytes.size());
}

}  // namespace audio
