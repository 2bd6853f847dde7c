// One phrase rendered by the synthesizer: 16 kHz mono samples and where each word starts.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

struct SynthesizedSpeech {
  static constexpr int sampleRate = 16000;

  std::vector<std::int16_t> samples;
  // Index into samples of the first sample of each word, ascending.
  std::vector<std::size_t> wordStarts;
};
