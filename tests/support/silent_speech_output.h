// A speech output that takes every answer and plays nothing, for tests that speak but
// do not listen.
#pragma once
#include <cstdint>
#include <vector>

#include "speech/speech_output.h"

class SilentSpeechOutput : public SpeechOutput {
 public:
  bool play(std::vector<std::int16_t> const&) override { return true; }
  std::size_t queuedSamples() const override { return 0; }
};
