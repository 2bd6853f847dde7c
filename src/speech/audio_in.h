// The microphone: 16 kHz mono 16-bit capture in buffers of 256 samples, each handed to the
// sample consumer on the audio system's thread.
#pragma once

#include <array>
#include <functional>

#include "speech/audio_base.h"

class AudioIn : public AudioBase {
 public:
  static constexpr std::size_t kBufferCount = 40;
  static constexpr std::size_t kBufferSamples = 256;

  // Receives each captured buffer; it must copy what it keeps. Set before `open`.
  std::function<void(short*, unsigned long)> sampleConsumer;

  explicit AudioIn(std::ostream& log);
  ~AudioIn() override;

  // Opens the current audio backend's input and starts capturing.
  bool open();
  void close();

 private:
  void queue_callback(audio::AudioBuffer* buffer);

  std::array<audio::AudioBuffer, kBufferCount> buffers;
};
