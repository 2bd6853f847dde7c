// The audio layer's device interface: a queue of application-owned buffers on one input
// or output device, driven by a callback for every buffer the device is done with.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace audio {

// Status of an audio-layer call: 0 for success, anything else is the backend's error code.
using AudioStatus = int;
inline constexpr AudioStatus kAudioOk = 0;
// Errors of the layer itself (backends add their own, always non-zero).
inline constexpr AudioStatus kAudioNotOpen = -50;
inline constexpr AudioStatus kAudioBadBuffer = -51;

// Every device runs at this format: 16 kHz, mono, signed 16-bit samples.
inline constexpr double kSampleRate = 16000.0;
inline constexpr int kChannels = 1;

// A buffer owned by the application. `capacity()` is fixed when it is made; `size` is the
// count of valid samples (filled by an input device, set by the producer for an output).
struct AudioBuffer {
  explicit AudioBuffer(std::size_t capacity) : samples(capacity) {}
  std::size_t capacity() const { return samples.size(); }
  std::vector<std::int16_t> samples;
  std::size_t size = 0;
};

// Called, on the device's own thread, with each buffer the device has finished with:
// filled with captured samples (input) or played (output). The buffer belongs to the
// application again until it is enqueued anew.
using AudioBufferCallback = std::function<void(AudioBuffer*)>;

// One open device. Buffers enqueued are used in order; nothing runs until `start`.
class AudioQueue {
 public:
  virtual ~AudioQueue() = default;
  // Hands a buffer to the device: an input fills all of its capacity, an output plays
  // its first `size` samples.
  virtual AudioStatus enqueue(AudioBuffer* buffer) = 0;
  virtual AudioStatus start() = 0;
  // Immediate: stops at once and drops what is queued. Otherwise an output stops once
  // what is queued has played; an input stops at once, keeping its buffers queued.
  virtual AudioStatus stop(bool immediate) = 0;
  // An output plays what is queued, then stays running; an input does nothing.
  virtual AudioStatus flush() = 0;
  // Stops at once and releases the device; returns once no callback runs, and none
  // follows. The queue may then only be destroyed.
  virtual void dispose() = 0;
  // The identifier of the device the queue uses.
  virtual AudioStatus currentDevice(std::string& identifier) const = 0;
};

// A source of devices: the real sound hardware, or the virtual devices of the headless
// host and the tests.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual AudioStatus newInput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) = 0;
  virtual AudioStatus newOutput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) = 0;
};

// The backend that devices opened from now on use: the one installed with
// `setAudioBackend`, else the real sound hardware (PortAudio).
AudioBackend& currentAudioBackend();

// Installs a backend (not owned; it must outlive every device opened on it). Null goes back
// to the real sound hardware. The headless host calls this, through the exported C entry
// `AerolocutionSetAudioBackend` of the plug-in, before it starts the plug-in.
void setAudioBackend(AudioBackend* backend);

}  // namespace audio

// The same as `setAudioBackend`, exported from the plug-in for a host that loads it with
// dlopen: `dlsym(plugin, "AerolocutionSetAudioBackend")`, then call it with an
// `audio::AudioBackend*` (or null) before the plug-in's start entry point.
extern "C" __attribute__((visibility("default"))) void AerolocutionSetAudioBackend(void* backend);
