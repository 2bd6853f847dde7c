// Real sound hardware through PortAudio: the default input and output devices.
#pragma once

#include "audio/audio_queue.h"

namespace audio {

class PortAudioBackend : public AudioBackend {
 public:
  AudioStatus newInput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) override;
  AudioStatus newOutput(AudioBufferCallback callback, std::unique_ptr<AudioQueue>& queue) override;
};

}  // namespace audio
