/*
 * Capture runs as a ring of forty buffers. open creates the backend input with queue_callback as
 * its handler, enqueues every buffer and starts the queue. Each filled buffer is passed to
 * sampleConsumer and enqueued again, so the same buffers circulate until close stops and disposes
 * the queue.
 */
#include "speech/audio_in.h"

#include <utility>

#include "sim/guarded.h"

namespace {
template <std::size_t... I>
std::array<audio::AudioBuffer, sizeof...(I)> makeBuffers(std::size_t capacity, std::index_sequence<I...>) {
  // The pack expansion builds one buffer per index; each index value is discarded and only sets
  // the count.
  return {((void)I, audio::AudioBuffer(capacity))...};
}
}  // namespace

AudioIn::AudioIn(std::ostream& log)
    : AudioBase(log), buffers(makeBuffers(kBufferSamples, std::make_index_sequence<kBufferCount>{})) {}

AudioIn::~AudioIn() {
  // Closing in the destructor body stops callbacks before `buffers`, which the queue still uses,
  // are destroyed.
  if (isOpen()) close();
}

bool AudioIn::open() {
  audio::AudioStatus status =
      audio::currentAudioBackend().newInput([this](audio::AudioBuffer* buffer) { queue_callback(buffer); }, queue);
  if (status != audio::kAudioOk) {
    log << "AudioIn AudioQueueNewInput result OSStatus: " << status << std::endl;
    return false;
  }
  for (audio::AudioBuffer& buffer : buffers) {
    status = queue->enqueue(&buffer);
    if (status != audio::kAudioOk) {
      log << "AudioIn AudioQueueEnqueueBuffer result OSStatus: " << status << std::endl;
      // Returns false without closing the queue. A later close, direct or from the destructor,
      // releases it.
      return false;
    }
  }
  status = queue->start();
  if (status != audio::kAudioOk) {
    log << "AudioIn AudioQueueStart result OSStatus: " << status << std::endl;
    return false;
  }
  return true;
}

void AudioIn::close() {
  if (!isOpen()) return;
  queue->stop(false);
  disposeQueue();
}

void AudioIn::queue_callback(audio::AudioBuffer* buffer) {
  // On the audio device's thread: what the consumer throws loses this buffer only.
  if (sampleConsumer) guarded(log, "the audio input", [&] { sampleConsumer(buffer->samples.data(), buffer->size); });
  // The buffer is enqueued again even after the consumer threw, so it stays in the ring. A failure
  // here is only logged.
  audio::AudioStatus status = queue->enqueue(buffer);
  if (status != audio::kAudioOk) log << "AudioIn AudioQueueEnqueueBuffer result OSStatus: " << status << std::endl;
}
