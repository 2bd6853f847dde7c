/*
 * Feeds an audio backend's output queue from a deque of pending samples, using a fixed pool of
 * buffers that this object owns. play appends samples and calls enqueueAvailableAudio, and the
 * backend's callback calls it too, once for each buffer it hands back. Under one mutex, that
 * method files the returned buffer as free, fills free buffers from the pending samples and stops
 * the device once nothing is pending and every buffer is free. open must succeed before play can
 * start the device, and close forgets whatever the device still held.
 */
#include "speech/audio_out.h"

#include <algorithm>
#include <utility>

#include "sim/guarded.h"

namespace {
template <std::size_t... I>
std::array<audio::AudioBuffer, sizeof...(I)> makeBuffers(std::size_t capacity, std::index_sequence<I...>) {
  // The comma expression discards each index, so the pack expands to exactly one buffer of
  // `capacity` samples per index.
  return {((void)I, audio::AudioBuffer(capacity))...};
}
}  // namespace

AudioOut::AudioOut(std::ostream& log)
    : AudioBase(log), buffers(makeBuffers(kBufferSamples, std::make_index_sequence<kBufferCount>{})) {}

AudioOut::~AudioOut() {
  if (isOpen()) close();
}

bool AudioOut::open() {
  audio::AudioStatus status = audio::currentAudioBackend().newOutput(
      [this](audio::AudioBuffer* buffer) {
        // Played buffers come back through the same method play uses, so refilling happens under
        // the same mutex.
        guarded(log, "the audio output", [&] { enqueueAvailableAudio(buffer); });
      },
      queue);
  if (status != audio::kAudioOk) {
    log << "AudioOut AudioQueueNewOutput result OSStatus: " << status << std::endl;
    return false;
  }
  // The buffers are ours, so a reopened device starts again with all of them free.
  std::lock_guard lock(mutex);
  freeBuffers.clear();
  for (audio::AudioBuffer& buffer : buffers) freeBuffers.push_back(&buffer);
  queuedInBuffers = 0;
  return true;
}

void AudioOut::close() {
  if (!isOpen()) return;
  queue->flush();
  queue->stop(false);
  disposeQueue();
  // What the buffers still held went with the device: it will never be played.
  std::lock_guard lock(mutex);
  queuedInBuffers = 0;
}

bool AudioOut::play(std::vector<short> const& samples) {
  {
    std::lock_guard lock(mutex);
    pending.insert(pending.end(), samples.begin(), samples.end());
  }
  enqueueAvailableAudio(nullptr);
  // Without an open queue play fails, but the samples stay pending.
  audio::AudioStatus status = queue != nullptr ? queue->start() : audio::kAudioNotOpen;
  if (status != audio::kAudioOk) {
    log << "AudioOut AudioQueueStart result OSStatus: " << status << std::endl;
    return false;
  }
  // The device may have played everything and stopped between the enqueue and the start,
  // and would then run with nothing to play: this stops it again.
  enqueueAvailableAudio(nullptr);
  return true;
}

std::size_t AudioOut::queuedSamples() const {
  std::lock_guard lock(mutex);
  return pending.size() + queuedInBuffers;
}

bool AudioOut::enqueueAvailableAudio(audio::AudioBuffer* returned) {
  std::lock_guard lock(mutex);
  if (returned != nullptr) {
    freeBuffers.push_back(returned);
    // The min keeps the counter from wrapping below zero, for example when close has reset it to 0
    // and a 1024-sample buffer comes back afterwards.
    queuedInBuffers -= std::min(queuedInBuffers, returned->size);
  }
  for (;;) {
    if (pending.empty()) {
      if (freeBuffers.size() == kBufferCount) {
        audio::AudioStatus status = queue != nullptr ? queue->stop(false) : audio::kAudioNotOpen;
        if (status != audio::kAudioOk) {
          log << "AudioOut AudioQueueStop result OSStatus: " << status << std::endl;
          return false;
        }
      }
      return true;
    }
    // Pending samples left over wait for the next buffer the device returns.
    if (freeBuffers.empty() || queue == nullptr) return true;
    audio::AudioBuffer* buffer = freeBuffers.back();
    freeBuffers.pop_back();
    // For example, 2500 pending samples go out as 1024, 1024 and 452.
    std::size_t const count = std::min(pending.size(), kBufferSamples);
    std::copy_n(pending.begin(), count, buffer->samples.begin());
    pending.erase(pending.begin(), pending.begin() + static_cast<std::ptrdiff_t>(count));
    buffer->size = count;
    audio::AudioStatus status = queue->enqueue(buffer);
    if (status != audio::kAudioOk) {
      log << "AudioOut AudioQueueEnqueueBuffer result OSStatus: " << status << std::endl;
      return false;
    }
    queuedInBuffers += count;
  }
}
