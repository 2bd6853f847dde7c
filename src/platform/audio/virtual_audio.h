// Virtual microphone and speaker: an audio backend without sound hardware. The headless
// host and the tests feed samples into the microphone and collect what the speaker played.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

#include "audio/audio_queue.h"

namespace audio {

class VirtualInputQueue;
class VirtualOutputQueue;

class VirtualAudioBackend : public AudioBackend {
 public:
  static constexpr const char* kMicrophoneName = "virtual-microphone";
  static constexpr const char* kSpeakerName = "virtual-speaker";

  VirtualAudioBackend() = default;
  VirtualAudioBackend(VirtualAudioBackend const&) = delete;
  VirtualAudioBackend& operator=(VirtualAudioBackend const&) = delete;
  ~VirtualAudioBackend() override;

  AudioStatus newInput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) override;
  AudioStatus newOutput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) override;

  // Microphone: the samples fill the queued input buffers in order; every buffer that
  // becomes full goes to the input's callback on the calling thread. Samples arriving
  // while the input is closed, stopped or has no buffer queued are lost, as on a real
  // device. Returns the number of buffers delivered.
  std::size_t feedMicrophone(std::vector<std::int16_t> const& samples);

  // Speaker: plays up to `maxBuffers` queued output buffers while the output runs, each
  // handed back to the output's callback on the calling thread. Returns the count played.
  std::size_t playSpeaker(std::size_t maxBuffers = std::numeric_limits<std::size_t>::max());
  // Everything played since the last call, in order.
  std::vector<std::int16_t> takePlayedSamples();

  // What the speaker holds: the sample counts of the queued output buffers, in order.
  std::vector<std::size_t> queuedSpeakerBuffers() const;
  bool microphoneOpen() const;
  bool microphoneRunning() const;
  bool speakerOpen() const;
  bool speakerRunning() const;
  // How often the output was started and stopped (also by a stop still draining).
  int speakerStarts() const;
  int speakerStops() const;

  // Used by the queues when they are disposed.
  void detach(VirtualInputQueue* queue);
  void detach(VirtualOutputQueue* queue);

 private:
  // Held while a device is opened, disposed, fed or played, so that feeding from the
  // host's thread never meets a queue that is being disposed.
  mutable std::mutex inputMutex;
  mutable std::mutex outputMutex;
  VirtualInputQueue* input = nullptr;    // guarded by inputMutex
  VirtualOutputQueue* output = nullptr;  // guarded by outputMutex
  std::vector<std::int16_t> played;      // guarded by outputMutex
};

}  // namespace audio
