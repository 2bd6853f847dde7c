#include "audio/portaudio_backend.h"

#include <portaudio.h>

#include <algorithm>
#include <deque>
#include <mutex>

namespace audio {

namespace {

// One stream on the default device of one direction. PortAudio's own callback moves
// samples between the device and the queued application buffers; a buffer that is done
// goes to the application's callback, still on PortAudio's thread.
class PortAudioQueue : public AudioQueue {
 public:
  PortAudioQueue(bool isInput, AudioBufferCallback callback) : isInput(isInput), callback(std::move(callback)) {}

  ~PortAudioQueue() override {
    dispose();
    if (initialized) Pa_Terminate();
  }

  void dispose() override {
    // Closing waits for a running stream callback to return.
    if (stream == nullptr) return;
    Pa_AbortStream(stream);
    Pa_CloseStream(stream);
    stream = nullptr;
  }

  AudioStatus open() {
    PaError status = Pa_Initialize();
    if (status != paNoError) return status;
    initialized = true;
    device = isInput ? Pa_GetDefaultInputDevice() : Pa_GetDefaultOutputDevice();
    if (device == paNoDevice) return paDeviceUnavailable;
    PaDeviceInfo const* info = Pa_GetDeviceInfo(device);
    PaStreamParameters parameters{};
    parameters.device = device;
    parameters.channelCount = kChannels;
    parameters.sampleFormat = paInt16;
    parameters.suggestedLatency =
        info != nullptr ? (isInput ? info->defaultLowInputLatency : info->defaultLowOutputLatency) : 0.05;
    return Pa_OpenStream(&stream, isInput ? &parameters : nullptr, isInput ? nullptr : &parameters, kSampleRate,
                         paFramesPerBufferUnspecified, paNoFlag, &PortAudioQueue::streamCallback, this);
  }

  AudioStatus enqueue(AudioBuffer* buffer) override {
    if (buffer == nullptr || buffer->capacity() == 0 || buffer->size > buffer->capacity()) return kAudioBadBuffer;
    std::lock_guard lock(mutex);
    if (isInput) buffer->size = 0;
    queued.push_back(buffer);
    return kAudioOk;
  }

  AudioStatus start() override {
    if (stream == nullptr) return kAudioNotOpen;
    {
      std::lock_guard lock(mutex);
      if (!finished && Pa_IsStreamActive(stream) == 1) {
        stopping = false;  // a draining output keeps playing
        return kAudioOk;
      }
      finished = false;
      stopping = false;
      position = 0;
    }
    if (Pa_IsStreamStopped(stream) == 0) Pa_StopStream(stream);
    return Pa_StartStream(stream);
  }

  AudioStatus stop(bool immediate) override {
    if (stream == nullptr) return kAudioNotOpen;
    if (immediate || isInput) {
      PaError status = Pa_IsStreamStopped(stream) == 1 ? paNoError : Pa_AbortStream(stream);
      if (immediate && !isInput) {
        std::lock_guard lock(mutex);
        queued.clear();
      }
      return status;
    }
    // Called from the application's callback on PortAudio's thread too: only mark it,
    // the stream callback completes the stream once what is queued has played.
    std::lock_guard lock(mutex);
    stopping = true;
    return kAudioOk;
  }

  AudioStatus flush() override { return kAudioOk; }

  AudioStatus currentDevice(std::string& identifier) const override {
    PaDeviceInfo const* info = device != paNoDevice ? Pa_GetDeviceInfo(device) : nullptr;
    if (stream == nullptr || info == nullptr || info->name == nullptr) return kAudioNotOpen;
    identifier = info->name;
    return kAudioOk;
  }

 private:
  static int streamCallback(void const* input, void* output, unsigned long frames, PaStreamCallbackTimeInfo const*,
                            PaStreamCallbackFlags, void* userData) {
    auto* self = static_cast<PortAudioQueue*>(userData);
    return self->isInput ? self->capture(static_cast<std::int16_t const*>(input), frames)
                         : self->render(static_cast<std::int16_t*>(output), frames);
  }

  int capture(std::int16_t const* samples, unsigned long frames) {
    unsigned long next = 0;
    while (samples != nullptr && next < frames) {
      AudioBuffer* full = nullptr;
      {
        std::lock_guard lock(mutex);
        if (queued.empty()) break;  // no buffer: the samples are lost
        AudioBuffer* buffer = queued.front();
        std::size_t count = std::min<std::size_t>(buffer->capacity() - buffer->size, frames - next);
        std::copy_n(samples + next, count, buffer->samples.begin() + static_cast<std::ptrdiff_t>(buffer->size));
        buffer->size += count;
        next += count;
        if (buffer->size == buffer->capacity()) {
          queued.pop_front();
          full = buffer;
        }
      }
      if (full != nullptr && callback) callback(full);
    }
    return paContinue;
  }

  int render(std::int16_t* samples, unsigned long frames) {
    unsigned long next = 0;
    while (next < frames) {
      AudioBuffer* done = nullptr;
      {
        std::lock_guard lock(mutex);
        if (queued.empty()) break;
        AudioBuffer* buffer = queued.front();
        std::size_t count = std::min<std::size_t>(buffer->size - position, frames - next);
        std::copy_n(buffer->samples.begin() + static_cast<std::ptrdiff_t>(position), count, samples + next);
        position += count;
        next += count;
        if (position == buffer->size) {
          queued.pop_front();
          position = 0;
          done = buffer;
        }
      }
      if (done != nullptr && callback) callback(done);
    }
    std::fill(samples + next, samples + frames, std::int16_t{0});
    std::lock_guard lock(mutex);
    if (stopping && queued.empty()) {
      finished = true;
      return paComplete;
    }
    return paContinue;
  }

  bool const isInput;
  AudioBufferCallback callback;
  bool initialized = false;
  PaDeviceIndex device = paNoDevice;
  PaStream* stream = nullptr;
  std::mutex mutex;  // guards everything below
  std::deque<AudioBuffer*> queued;
  std::size_t position = 0;  // samples of the front output buffer already played
  bool stopping = false;
  bool finished = false;
};

AudioStatus openQueue(bool isInput, AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) {
  auto created = std::make_unique<PortAudioQueue>(isInput, std::move(callback));
  AudioStatus status = created->open();
  if (status != kAudioOk) return status;
  queue = std::move(created);
  return kAudioOk;
}

}  // namespace

AudioStatus PortAudioBackend::newInput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) {
  return openQueue(true, std::move(callback), queue);
}

AudioStatus PortAudioBackend::newOutput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) {
  return openQueue(false, std::move(callback), queue);
}

}  // namespace audio
