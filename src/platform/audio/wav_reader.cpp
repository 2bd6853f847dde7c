#include "audio/wav_reader.h"

#include <fcntl.h>
#include <sndfile.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace audio {
namespace {

struct CloseSndfile {
  void operator()(SNDFILE* file) const { sf_close(file); }
};
using SndfileHandle = std::unique_ptr<SNDFILE, CloseSndfile>;

WavReading failure(WavProblem problem, std::string reason = {}) {
  WavReading reading;
  reading.problem = problem;
  reading.reason = std::move(reason);
  return reading;
}

int bitsOfPcm(int subtype) {
  switch (subtype) {
    case SF_FORMAT_PCM_S8:
    case SF_FORMAT_PCM_U8:
      return 8;
    case SF_FORMAT_PCM_16:
      return 16;
    case SF_FORMAT_PCM_24:
      return 24;
    case SF_FORMAT_PCM_32:
      return 32;
    default:
      return 0;
  }
}

std::string subtypeName(int subtype) {
  SF_FORMAT_INFO info{};
  info.format = subtype;
  if (sf_command(nullptr, SFC_GET_FORMAT_INFO, &info, sizeof info) != 0 || !info.name) return "unknown";
  return info.name;
}

// The byte count the data chunk declares; libsndfile shortens its frame count to what the
// file holds, so this is how a truncated file shows.
sf_count_t declaredDataBytes(SNDFILE* file) {
  SF_CHUNK_INFO wanted{};
  std::memcpy(wanted.id, "data", 4);
  wanted.id_size = 4;
  SF_CHUNK_ITERATOR* chunk = sf_get_chunk_iterator(file, &wanted);
  if (!chunk) return -1;
  SF_CHUNK_INFO found{};
  if (sf_get_chunk_size(chunk, &found) != SF_ERR_NO_ERROR) return -1;
  return found.datalen;
}

// Only RIFF/WAVE files go to libsndfile: it would also try its other formats' parsers
// (MPEG, FLAC, Ogg, ...) on whatever it is given.
bool startsAsWav(std::string_view head) {
  return head.size() >= 12 && (head.starts_with("RIFF") || head.starts_with("RIFX")) && head.substr(8, 4) == "WAVE";
}

WavReading readOpened(SNDFILE* opened, const SF_INFO& info) {
  const SndfileHandle file(opened);
  if (!file) return failure(WavProblem::NotWav);
  const int major = info.format & SF_FORMAT_TYPEMASK;
  if (major != SF_FORMAT_WAV && major != SF_FORMAT_WAVEX) return failure(WavProblem::NotWav);

  const int subtype = info.format & SF_FORMAT_SUBMASK;
  if (const int bits = bitsOfPcm(subtype); bits != 16) {
    if (bits != 0)
      return failure(WavProblem::Format,
                     "Input audio file has " + std::to_string(bits) + " bits per sample instead of 16");
    return failure(WavProblem::Format,
                   "Input audio file has compression " + subtypeName(subtype) + " and not required PCM");
  }
  if (info.channels != 1)
    return failure(WavProblem::Format, "Input audio file has " + std::to_string(info.channels) +
                                           " channels, expected single channel mono");
  if (info.samplerate != kWavSampleRate)
    return failure(WavProblem::Format, "Input audio file has sample rate " + std::to_string(info.samplerate) +
                                           ", but decoder expects " + std::to_string(kWavSampleRate));
  constexpr sf_count_t kMaxSamples = static_cast<sf_count_t>(kWavMaxSeconds) * kWavSampleRate;
  if (info.frames < 0 || info.frames > kMaxSamples)
    return failure(WavProblem::Format, "Input audio file is longer than " + std::to_string(kWavMaxSeconds) +
                                           " seconds (" + std::to_string(info.frames / kWavSampleRate) +
                                           " seconds)");
  if (declaredDataBytes(file.get()) / 2 > info.frames) return failure(WavProblem::Truncated);

  WavReading reading;
  reading.samples.resize(static_cast<std::size_t>(info.frames));
  if (sf_readf_short(file.get(), reading.samples.data(), info.frames) != info.frames)
    return failure(WavProblem::Truncated);
  return reading;
}

// libsndfile's virtual file over bytes in memory.
struct MemoryFile {
  std::string_view bytes;
  sf_count_t position = 0;
};

sf_count_t memoryLength(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t memorySeek(sf_count_t offset, int whence, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  const sf_count_t length = static_cast<sf_count_t>(file.bytes.size());
  const sf_count_t base = whence == SEEK_CUR ? file.position : whence == SEEK_END ? length : 0;
  // Offsets come from the file's own sizes: never let them overflow or leave the bytes.
  if (offset > length || offset < -length) return -1;
  const sf_count_t target = base + offset;
  if (target < 0 || target > length) return -1;
  file.position = target;
  return target;
}

sf_count_t memoryRead(void* out, sf_count_t count, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  const sf_count_t available = static_cast<sf_count_t>(file.bytes.size()) - file.position;
  const sf_count_t n = std::clamp<sf_count_t>(count, 0, available);
  std::memcpy(out, file.bytes.data() + file.position, static_cast<std::size_t>(n));
  file.position += n;
  return n;
}

sf_count_t memoryWrite(const void*, sf_count_t, void*) { return 0; }

sf_count_t memoryTell(void* user) { return static_cast<MemoryFile*>(user)->position; }

}  // namespace

WavReading readWavFile(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return failure(WavProblem::CannotOpen);
  char head[12];
  const ssize_t headBytes = ::pread(descriptor, head, sizeof head, 0);
  if (headBytes < 0 || !startsAsWav(std::string_view(head, static_cast<std::size_t>(headBytes)))) {
    ::close(descriptor);
    return failure(headBytes < 0 ? WavProblem::CannotOpen : WavProblem::NotWav);
  }
  SF_INFO info{};
  WavReading reading = readOpened(sf_open_fd(descriptor, SFM_READ, &info, SF_FALSE), info);
  ::close(descriptor);
  return reading;
}

WavReading readWavBytes(std::string_view bytes) {
  if (!startsAsWav(bytes)) return failure(WavProblem::NotWav);
  MemoryFile memory{bytes};
  SF_VIRTUAL_IO io{memoryLength, memorySeek, memoryRead, memoryWrite, memoryTell};
  SF_INFO info{};
  SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
  return readOpened(file, info);
}

}  // namespace audio
