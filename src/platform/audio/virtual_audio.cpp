#include "audio/virtual_audio.h"

#include <algorithm>
#include <deque>
#include <utility>

namespace audio {

// ---- the microphone's queue -------------------------------------------------------------

class VirtualInputQueue : public AudioQueue {
 public:
  VirtualInputQueue(VirtualAudioBackend& backend, AudioBufferCallback callback)
      : backend(backend), callback(std::move(callback)) {}
  ~VirtualInputQueue() override { backend.detach(this); }

  AudioStatus enqueue(AudioBuffer* buffer) override {
    if (buffer == nullptr || buffer->capacity() == 0) return kAudioBadBuffer;
    std::lock_guard lock(mutex);
    buffer->size = 0;
    queued.push_back(buffer);
    return kAudioOk;
  }
  AudioStatus start() override {
    std::lock_guard lock(mutex);
    running = true;
    return kAudioOk;
  }
  AudioStatus stop(bool) override {
    std::lock_guard lock(mutex);
    running = false;
    return kAudioOk;
  }
  AudioStatus flush() override { return kAudioOk; }
  void dispose() override { backend.detach(this); }
  AudioStatus currentDevice(std::string& identifier) const override {
    identifier = VirtualAudioBackend::kMicrophoneName;
    return kAudioOk;
  }

  bool isRunning() const {
    std::lock_guard lock(mutex);
    return running;
  }

  // Called with the backend's input lock held; the callback runs without this queue's lock,
  // so that it may enqueue the buffer again.
  std::size_t feed(std::vector<std::int16_t> const& samples) {
    std::size_t delivered = 0;
    std::size_t next = 0;
    while (next < samples.size()) {
      AudioBuffer* full = nullptr;
      {
        std::lock_guard lock(mutex);
        if (!running || queued.empty()) break;
        AudioBuffer* buffer = queued.front();
        std::size_t count = std::min(buffer->capacity() - buffer->size, samples.size() - next);
        std::copy_n(samples.begin() + static_cast<std::ptrdiff_t>(next), count,
                    buffer->samples.begin() + static_cast<std::ptrdiff_t>(buffer->size));
        buffer->size += count;
        next += count;
        if (buffer->size == buffer->capacity()) {
          queued.pop_front();
          full = buffer;
        }
      }
      if (full != nullptr) {
        ++delivered;
        if (callback) callback(full);
      }
    }
    return delivered;
  }

 private:
  VirtualAudioBackend& backend;
  AudioBufferCallback callback;
  mutable std::mutex mutex;  // guards queued and running
  std::deque<AudioBuffer*> queued;
  bool running = false;
};

// ---- the speaker's queue ----------------------------------------------------------------

class VirtualOutputQueue : public AudioQueue {
 public:
  VirtualOutputQueue(VirtualAudioBackend& backend, AudioBufferCallback callback)
      : backend(backend), callback(std::move(callback)) {}
  ~VirtualOutputQueue() override { backend.detach(this); }

  AudioStatus enqueue(AudioBuffer* buffer) override {
    if (buffer == nullptr || buffer->size > buffer->capacity()) return kAudioBadBuffer;
    std::lock_guard lock(mutex);
    queued.push_back(buffer);
    return kAudioOk;
  }
  AudioStatus start() override {
    std::lock_guard lock(mutex);
    running = true;
    stopping = false;
    ++starts;
    return kAudioOk;
  }
  AudioStatus stop(bool immediate) override {
    std::lock_guard lock(mutex);
    ++stops;
    if (immediate) {
      queued.clear();
      running = false;
    } else if (queued.empty()) {
      running = false;
    } else {
      stopping = true;
    }
    return kAudioOk;
  }
  AudioStatus flush() override { return kAudioOk; }
  void dispose() override { backend.detach(this); }
  AudioStatus currentDevice(std::string& identifier) const override {
    identifier = VirtualAudioBackend::kSpeakerName;
    return kAudioOk;
  }

  // Called with the backend's output lock held.
  std::size_t play(std::size_t maxBuffers, std::vector<std::int16_t>& played) {
    std::size_t count = 0;
    while (count < maxBuffers) {
      AudioBuffer* done = nullptr;
      {
        std::lock_guard lock(mutex);
        if (!running || queued.empty()) break;
        done = queued.front();
        queued.pop_front();
        played.insert(played.end(), done->samples.begin(),
                      done->samples.begin() + static_cast<std::ptrdiff_t>(done->size));
        if (queued.empty() && stopping) {
          running = false;
          stopping = false;
        }
      }
      ++count;
      if (callback) callback(done);
    }
    return count;
  }

  std::vector<std::size_t> queuedSizes() const {
    std::lock_guard lock(mutex);
    std::vector<std::size_t> sizes;
    for (AudioBuffer const* buffer : queued) sizes.push_back(buffer->size);
    return sizes;
  }
  bool isRunning() const {
    std::lock_guard lock(mutex);
    return running;
  }
  int startCount() const {
    std::lock_guard lock(mutex);
    return starts;
  }
  int stopCount() const {
    std::lock_guard lock(mutex);
    return stops;
  }

 private:
  VirtualAudioBackend& backend;
  AudioBufferCallback callback;
  mutable std::mutex mutex;  // guards everything below
  std::deque<AudioBuffer*> queued;
  bool running = false;
  bool stopping = false;
  int starts = 0;
  int stops = 0;
};

// ---- the backend ------------------------------------------------------------------------

VirtualAudioBackend::~VirtualAudioBackend() = default;

AudioStatus VirtualAudioBackend::newInput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) {
  auto created = std::make_unique<VirtualInputQueue>(*this, std::move(callback));
  std::lock_guard lock(inputMutex);
  input = created.get();
  queue = std::move(created);
  return kAudioOk;
}

AudioStatus VirtualAudioBackend::newOutput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) {
  auto created = std::make_unique<VirtualOutputQueue>(*this, std::move(callback));
  std::lock_guard lock(outputMutex);
  output = created.get();
  queue = std::move(created);
  return kAudioOk;
}

void VirtualAudioBackend::detach(VirtualInputQueue* queue) {
  std::lock_guard lock(inputMutex);
  if (input == queue) input = nullptr;
}

void VirtualAudioBackend::detach(VirtualOutputQueue* queue) {
  std::lock_guard lock(outputMutex);
  if (output == queue) output = nullptr;
}

std::size_t VirtualAudioBackend::feedMicrophone(std::vector<std::int16_t> const& samples) {
  std::lock_guard lock(inputMutex);
  return input != nullptr ? input->feed(samples) : 0;
}

std::size_t VirtualAudioBackend::playSpeaker(std::size_t maxBuffers) {
  std::lock_guard lock(outputMutex);
  return output != nullptr ? output->play(maxBuffers, played) : 0;
}

std::vector<std::int16_t> VirtualAudioBackend::takePlayedSamples() {
  std::lock_guard lock(outputMutex);
  return std::exchange(played, {});
}

std::vector<std::size_t> VirtualAudioBackend::queuedSpeakerBuffers() const {
  std::lock_guard lock(outputMutex);
  return output != nullptr ? output->queuedSizes() : std::vector<std::size_t>{};
}

bool VirtualAudioBackend::microphoneOpen() const {
  std::lock_guard lock(inputMutex);
  return input != nullptr;
}

bool VirtualAudioBackend::microphoneRunning() const {
  std::lock_guard lock(inputMutex);
  return input != nullptr && input->isRunning();
}

bool VirtualAudioBackend::speakerOpen() const {
  std::lock_guard lock(outputMutex);
  return output != nullptr;
}

bool VirtualAudioBackend::speakerRunning() const {
  std::lock_guard lock(outputMutex);
  return output != nullptr && output->isRunning();
}

int VirtualAudioBackend::speakerStarts() const {
  std::lock_guard lock(outputMutex);
  return output != nullptr ? output->startCount() : 0;
}

int VirtualAudioBackend::speakerStops() const {
  std::lock_guard lock(outputMutex);
  return output != nullptr ? output->stopCount() : 0;
}

}  // namespace audio
