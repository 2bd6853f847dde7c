#include <atomic>

#include "audio/audio_queue.h"
#include "audio/portaudio_backend.h"

namespace audio {

namespace {
std::atomic<AudioBackend*> installedBackend{nullptr};
}

AudioBackend& currentAudioBackend() {
  if (AudioBackend* backend = installedBackend.load()) return *backend;
  static PortAudioBackend hardware;
  return hardware;
}

void setAudioBackend(AudioBackend* backend) { installedBackend.store(backend); }

}  // namespace audio

extern "C" void AerolocutionSetAudioBackend(void* backend) {
  audio::setAudioBackend(static_cast<audio::AudioBackend*>(backend));
}
