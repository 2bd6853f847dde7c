// Steady background noise taken out of the audio before a decoder hears it (the WebRTC
// suppressor). The wake-word search always uses it: in a cockpit's hum and rush it missed a
// quarter of the wake words and woke on other speech, and with it misses few. The command
// search uses it only for an utterance heard in noise: on clean speech it costs more than
// it wins.
#pragma once

#include <memory>
#include <vector>

namespace webrtc {
class AudioProcessing;
}

class NoiseSuppressor {
 public:
  // How hard the noise is taken out. The wake-word search hears more wake words in noise
  // with the moderate setting than with the mild one, and fewer with the stronger ones; the
  // command search in noise, which leaves the library's own noise removal off, gets more
  // commands right with the high one.
  enum class Strength { Moderate, High };

  explicit NoiseSuppressor(Strength strength = Strength::Moderate);
  ~NoiseSuppressor();
  NoiseSuppressor(NoiseSuppressor const&) = delete;
  NoiseSuppressor& operator=(NoiseSuppressor const&) = delete;

  // Forgets the noise learned so far: each utterance is cleaned the same whatever came before.
  void reset();
  // Learns the noise of `samples` without giving back any audio (a partial frame waiting is
  // dropped): a whole utterance heard once this way has its start cleaned as well as its end.
  void learn(std::vector<short> const& samples);
  // Appends to `out` the cleaned samples of every whole 10 ms frame seen so far; a partial
  // frame waits for the next call or for `flush`.
  void process(std::vector<short> const& samples, std::vector<short>& out);
  // Appends the waiting partial frame, cleaned (as if padded with silence), and empties it.
  void flush(std::vector<short>& out);

  static constexpr std::size_t kFrameSamples = 160;  // 10 ms at 16 kHz

 private:
  void cleanFrame(short* frame);

  std::unique_ptr<webrtc::AudioProcessing> processing;  // null: the audio passes unchanged
  std::vector<short> pending;
};
