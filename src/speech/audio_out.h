// The speaker: plays 16 kHz mono 16-bit sample sequences, cut into buffers of 1024 samples,
// one after the other; the device stops by itself when everything has played. It is also
// where the speech engine sends what it says.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <mutex>
#include <type_traits>
#include <vector>

#include "speech/audio_base.h"
#include "speech/speech_output.h"

static_assert(std::is_same_v<short, std::int16_t>, "AudioOut plays the speech engine's samples as they are");

class AudioOut : public AudioBase, public SpeechOutput {
 public:
  static constexpr std::size_t kBufferCount = 40;
  static constexpr std::size_t kBufferSamples = 1024;

  explicit AudioOut(std::ostream& log);
  ~AudioOut() override;

  // Opens the current audio backend's output, idle until `play`.
  bool open();
  void close();
  // Plays the samples after whatever is still pending; false when the device cannot start.
  bool play(std::vector<short> const& samples) override;
  // Samples handed to play() and not yet played: those pending and those in queued buffers.
  std::size_t queuedSamples() const override;
  // Files a buffer that has played (or none) and fills free buffers from the pending samples.
  bool enqueueAvailableAudio(audio::AudioBuffer* returned);

 private:
  std::array<audio::AudioBuffer, kBufferCount> buffers;
  mutable std::mutex mutex;                     // guards freeBuffers, pending and queuedInBuffers
  std::deque<audio::AudioBuffer*> freeBuffers;  // a stack: the last one freed is filled first
  std::deque<short> pending;
  std::size_t queuedInBuffers = 0;  // samples in the buffers the device holds
};
