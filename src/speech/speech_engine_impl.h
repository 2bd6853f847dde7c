// The one class that talks to the synthesizer and the player behind SpeechEngine.
#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "platform/synth/espeak_synthesizer.h"
#include "speech/speech_output.h"
#include "speech/speech_player.h"
#include "speech/voice_desc.h"

class SpeechEngineImpl {
 public:
  // Throws std::runtime_error "Couldn't instantiate speech synthesis engine".
  SpeechEngineImpl(std::ostream& log, SpeechOutput& output, std::filesystem::path const& espeakDataFolder);

  bool speakPhrase(std::string const& text);
  bool pause();
  bool resume();
  bool isSpeaking() const;
  bool isPaused() const;
  bool setVolume(float volume);
  float getVolume() const;
  bool setRate(float factor);
  float getRate() const;
  bool setVoice(std::string const& identifier);
  voice_desc getVoice() const;
  voice_desc getDefaultVoice() const;
  std::vector<voice_desc> getVoices() const;
  bool speakToFile(std::string const& text, std::filesystem::path const& wav) const;

 private:
  std::ostream& log_;
  std::unique_ptr<EspeakSynthesizer> synthesizer_;
  float defaultRate_;  // words per minute when the engine was built; rates are factors of it
  float rate_;         // words per minute as last set
  float volume_ = 1.0f;
  SpeechPlayer player_;  // last: its thread renders with the synthesizer
};
