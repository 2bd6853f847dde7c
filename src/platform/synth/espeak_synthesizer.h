// Text to speech through the espeak-ng library: its voices, and phrases rendered into 16 kHz
// samples with the start of every word. It plays nothing itself and never opens a sound device.
#pragma once
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/synth/synthesized_speech.h"

struct SynthVoice {
  std::string name;        // display name, e.g. "English (America)"
  std::string identifier;  // espeak's voice file, e.g. "gmw/en-US"
};

class EspeakSynthesizer {
 public:
  // Starts espeak-ng on first use (it stays loaded for the life of the process) and picks the
  // default voice. dataFolder holds espeak's "espeak-ng-data" folder; empty: the one espeak was
  // installed with. Only the first start's folder counts. Throws std::runtime_error when the
  // library cannot start or has no voice, or when the folder's path is too long for espeak.
  explicit EspeakSynthesizer(std::filesystem::path const& dataFolder = {});

  // Every voice espeak lists, in its order.
  std::vector<SynthVoice> const& voices() const;
  SynthVoice const& defaultVoice() const;
  SynthVoice voice() const;
  // Chooses a listed voice; an identifier espeak does not list is refused and the voice kept.
  bool setVoice(std::string const& identifier);

  // espeak's normal speaking rate in words per minute.
  float normalRate() const;
  // Rate for the phrases rendered from now on; brought into espeak's range when used.
  void setRate(float wordsPerMinute);

  // Renders UTF-8 text. keepGoing is asked between blocks of audio; when it answers false the
  // rendering stops and the result is false, as it is when espeak fails.
  bool synthesize(std::string const& text, std::function<bool()> const& keepGoing,
                  SynthesizedSpeech& speech) const;

 private:
  mutable std::mutex mutex_;  // guards voice_ and rate_, set on one thread and read on another
  std::size_t voice_;
  float rate_;
};
