// Where the speech engine sends what it says: 16 kHz mono 16-bit samples, played in order.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class SpeechOutput {
 public:
  virtual ~SpeechOutput() = default;

  // Appends the samples to what is still to be played and returns at once; false when the
  // output cannot play them.
  virtual bool play(std::vector<std::int16_t> const& samples) = 0;
  // How many samples handed to play() have not been heard yet.
  virtual std::size_t queuedSamples() const = 0;
};
