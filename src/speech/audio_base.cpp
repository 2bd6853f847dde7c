/*
 * Device naming and queue teardown for the shared audio base. The name is read from the open queue
 * and kept only when it is pure ASCII.
 */
#include "speech/audio_base.h"

std::string AudioBase::getDeviceName() const {
  std::string identifier;
  // Without an open queue, the status is kAudioNotOpen, which takes the same logged failure path
  // as a failed query.
  audio::AudioStatus status = queue != nullptr ? queue->currentDevice(identifier) : audio::kAudioNotOpen;
  if (status != audio::kAudioOk) {
    log << "getDeviceName() failed: AudioQueueGetProperty failed with status " << status << std::endl;
    return {};
  }
  return asciiIdentifier(identifier);
}

std::string AudioBase::asciiIdentifier(std::string const& identifier) {
  for (char c : identifier)
    if (static_cast<unsigned char>(c) > 0x7f) return {};
  return identifier;
}

void AudioBase::disposeQueue() {
  // The queue stays reachable until its callbacks have ended: they use it.
  queue->dispose();
  queue.reset();
}
