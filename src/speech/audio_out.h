// The speaker: plays 16 kHz mono 16-bit sample sequences, cut into buffers of 1024 samples,
// one after the other; the device stops by itself when everything has played.
#pragma once

#include <array>
#include <deque>
#include <mutex>
#include <vector>

#include "speech/audio_base.h"

class AudioOut : public AudioBase {
 public:
  static constexpr std::size_t kBufferCount = 40;
  static constexpr std::size_t kBufferSamples = 1024;

  explicit AudioOut(std::ostream& log);
  ~AudioOut() override;

  // Opens the current audio backend's output, idle until `play`.
  bool open();
  void close();
  // Plays the samples after whatever is still pending; false when the device cannot start.
  bool play(std::vector<short> const& samples);
  // Files a buffer that has played (or none) and fills free buffers from the pending samples.
  bool enqueueAvailableAudio(audio::AudioBuffer* returned);

 private:
  std::array<audio::AudioBuffer, kBufferCount> buffers;
  std::mutex mutex;                             // guards freeBuffers and pending
  std::deque<audio::AudioBuffer*> freeBuffers;  // a stack: the last one freed is filled first
  std::deque<short> pending;
};
