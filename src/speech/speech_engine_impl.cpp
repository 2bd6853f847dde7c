/*
 * Holds the synthesizer and a `SpeechPlayer` that renders through it on its own thread. Spoken
 * text goes through `makeSpeechPhonetic` first and is then handed to the player without waiting.
 * `speakToFile` synthesizes on the caller's thread and writes the WAV. Rate is kept as words per
 * minute and exposed as a factor of the rate read when the engine was built, while volume is
 * remembered here and pushed to the player.
 */
#include "speech/speech_engine_impl.h"

#include <stdexcept>

#include "speech/excluded_voices.h"
#include "speech/speech_engine.h"
#include "speech/wav_file.h"

namespace {

// Any standard exception from starting the synthesizer becomes the one error message that the
// constructor's callers are told to expect.
std::unique_ptr<EspeakSynthesizer> startSynthesizer(std::filesystem::path const& espeakDataFolder) {
  try {
    return std::make_unique<EspeakSynthesizer>(espeakDataFolder);
  } catch (std::exception const&) {
    throw std::runtime_error("Couldn't instantiate speech synthesis engine");
  }
}

voice_desc describe(SynthVoice const& voice) { return {voice.name, voice.identifier}; }

// A path in a log line: in double quotes, with '&' before any '"' or '&' inside it.
std::string quotedPath(std::filesystem::path const& path) {
  // For example, `a"b&c` is logged as `"a&"b&&c"`.
  std::string quoted = "\"";
  for (char c : path.string()) {
    if (c == '"' || c == '&') quoted += '&';
    quoted += c;
  }
  return quoted + "\"";
}

}  // namespace

// The member order matters here: `synthesizer_` must exist before `defaultRate_` reads it, and
// `player_` is built last around the synthesizer's raw pointer.
SpeechEngineImpl::SpeechEngineImpl(std::ostream& log, SpeechOutput& output,
                                   std::filesystem::path const& espeakDataFolder)
    : log_(log),
      synthesizer_(startSynthesizer(espeakDataFolder)),
      defaultRate_(synthesizer_->normalRate()),
      rate_(defaultRate_),
      player_(output, [synthesizer = synthesizer_.get()](std::string const& text,
                                                         std::function<bool()> const& keepGoing,
                                                         SynthesizedSpeech& speech) {
        return synthesizer->synthesize(text, keepGoing, speech);
      }) {}

bool SpeechEngineImpl::speakPhrase(std::string const& text) {
  const std::string phonetic = SpeechEngine::makeSpeechPhonetic(text);
  player_.speak(phonetic);
  // The log shows the rewritten text, not the caller's.
  log_ << "Spoke " << phonetic << "\n";
  return true;
}

bool SpeechEngineImpl::pause() {
  player_.pause();
  return true;
}

bool SpeechEngineImpl::resume() {
  player_.resume();
  return true;
}

bool SpeechEngineImpl::isSpeaking() const { return player_.isSpeaking(); }

bool SpeechEngineImpl::isPaused() const { return player_.isPaused(); }

bool SpeechEngineImpl::setVolume(float volume) {
  // The value is kept because `getVolume` answers from here rather than from the player.
  volume_ = volume;
  player_.setVolume(volume);
  return true;
}

float SpeechEngineImpl::getVolume() const { return volume_; }

bool SpeechEngineImpl::setRate(float factor) {
  // As a worked example, with a normal rate of 160 words per minute a factor of 1.5 stores 240,
  // and `getRate` then returns 240 / 160 = 1.5.
  rate_ = factor * defaultRate_;
  synthesizer_->setRate(rate_);
  return true;
}

float SpeechEngineImpl::getRate() const { return rate_ / defaultRate_; }

bool SpeechEngineImpl::setVoice(std::string const& identifier) { return synthesizer_->setVoice(identifier); }

voice_desc SpeechEngineImpl::getVoice() const { return describe(synthesizer_->voice()); }

voice_desc SpeechEngineImpl::getDefaultVoice() const { return describe(synthesizer_->defaultVoice()); }

std::vector<voice_desc> SpeechEngineImpl::getVoices() const {
  std::vector<SynthVoice> const& all = synthesizer_->voices();
  std::vector<voice_desc> voices;
  voices.reserve(all.size());
  for (SynthVoice const& voice : all) {
    // Excluded voices are filtered out here, and the rest keep the synthesizer's order.
    if (!isExcludedVoice(voice.name)) voices.push_back(describe(voice));
  }
  return voices;
}

bool SpeechEngineImpl::speakToFile(std::string const& text, std::filesystem::path const& wav) const {
  SynthesizedSpeech speech;
  // `keepGoing` always returns true, so file output is never cut short, and it does not pass
  // through the player.
  if (!synthesizer_->synthesize(SpeechEngine::makeSpeechPhonetic(text), [] { return true; }, speech)) {
    log_ << "Speech synthesis failed for file " << quotedPath(wav) << "\n";
    return false;
  }
  if (!writeWav(wav, speech.samples)) {
    log_ << "Couldn't write speech to file " << quotedPath(wav) << "\n";
    return false;
  }
  return true;
}
