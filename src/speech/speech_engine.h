// The speech-synthesizer facade: speaks the plug-in's answers through the audio output, pauses
// and resumes them, and keeps voice, rate and volume. Speaking never waits for the audio.
#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "speech/speech_output.h"
#include "speech/voice_desc.h"

class SpeechEngineImpl;

class SpeechEngine {
 public:
  // Throws std::runtime_error "Couldn't instantiate speech synthesis engine" when no
  // synthesizer can be started. The output must outlive the engine. espeakDataFolder holds the
  // synthesizer's "espeak-ng-data" folder; empty: the one installed with the synthesizer.
  SpeechEngine(std::ostream& log, SpeechOutput& output, std::filesystem::path const& espeakDataFolder = {});
  ~SpeechEngine();
  SpeechEngine(SpeechEngine const&) = delete;
  SpeechEngine& operator=(SpeechEngine const&) = delete;

  // Starts speaking the text in the background, cutting off what is still being said.
  bool speakPhrase(std::string const& text) const;
  // Holds the speech at the next word boundary.
  bool pause();
  bool resume();
  // Paused speech counts as speaking.
  bool isSpeaking() const;
  // Only while speech is held at a word boundary; false whenever nothing is being spoken.
  bool isPaused() const;
  // 0.0 to 1.0.
  bool setVolume(float volume);
  float getVolume() const;
  // A factor of the synthesizer's normal rate: 1.0 normal, 2.0 twice as fast.
  bool setRate(float factor);
  float getRate() const;
  // False for an identifier that no voice has; the voice then stays as it was.
  bool setVoice(std::string identifier);
  voice_desc getVoice() const;
  voice_desc getDefaultVoice();
  // Every voice but the excluded novelty voices, in the synthesizer's order.
  std::vector<voice_desc> getVoices();
  // Renders the text into a 16 kHz mono 16-bit WAV file; returns once the file is written.
  bool speakToFile(std::string const& text, std::filesystem::path const& wav) const;

  // The text with abbreviations spelled the way they are said ("VNAV" as "vee nav").
  static std::string makeSpeechPhonetic(std::string const& text);

 private:
  std::ostream& log_;

 public:
  // Called with the speaking state by whoever tracks it; the engine itself never calls them.
  std::vector<std::function<void(bool)>> speakingListeners;

 private:
  std::unique_ptr<SpeechEngineImpl> impl_;
};
