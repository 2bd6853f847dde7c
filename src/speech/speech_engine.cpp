/*
 * Forwards each `SpeechEngine` call unchanged to its `SpeechEngineImpl`, which holds the
 * synthesizer and the player. The public class keeps only the log reference, the listener list and
 * the pointer to the implementation.
 */
#include "speech/speech_engine.h"

#include "speech/speech_engine_impl.h"

// `log_` is declared before `impl_`, so it is already bound when the implementation receives it.
SpeechEngine::SpeechEngine(std::ostream& log, SpeechOutput& output, std::filesystem::path const& espeakDataFolder)
    : log_(log), impl_(std::make_unique<SpeechEngineImpl>(log_, output, espeakDataFolder)) {}

// The implementation goes first: its worker thread stops before anything else is released.
SpeechEngine::~SpeechEngine() { impl_.reset(); }

bool SpeechEngine::speakPhrase(std::string const& text) const { return impl_->speakPhrase(text); }
bool SpeechEngine::pause() { return impl_->pause(); }
bool SpeechEngine::resume() { return impl_->resume(); }
bool SpeechEngine::isSpeaking() const { return impl_->isSpeaking(); }
bool SpeechEngine::isPaused() const { return impl_->isPaused(); }
bool SpeechEngine::setVolume(float volume) { return impl_->setVolume(volume); }
float SpeechEngine::getVolume() const { return impl_->getVolume(); }
bool SpeechEngine::setRate(float factor) { return impl_->setRate(factor); }
float SpeechEngine::getRate() const { return impl_->getRate(); }
// The identifier is taken by value and passed on by const reference, and on failure the
// implementation keeps the current voice.
bool SpeechEngine::setVoice(std::string identifier) { return impl_->setVoice(identifier); }
voice_desc SpeechEngine::getVoice() const { return impl_->getVoice(); }
voice_desc SpeechEngine::getDefaultVoice() { return impl_->getDefaultVoice(); }
std::vector<voice_desc> SpeechEngine::getVoices() { return impl_->getVoices(); }
bool SpeechEngine::speakToFile(std::string const& text, std::filesystem::path const& wav) const {
  return impl_->speakToFile(text, wav);
}
