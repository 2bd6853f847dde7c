#include "platform/synth/espeak_synthesizer.h"

#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/synth/sample_rate_converter.h"

namespace {

// The voice used until another is chosen: American English, which the recognizer's US English
// acoustic model understands best; else espeak's own English, else its first voice.
constexpr const char* preferredDefaultVoices[] = {"gmw/en-US", "gmw/en"};

// espeak-ng keeps its data folder's path, "/espeak-ng-data" added, in a buffer of 160 bytes and
// silently cuts a longer one.
constexpr std::size_t kLongestDataFolder = 160 - sizeof("/espeak-ng-data");

// espeak-ng is one global state: every call into it is made under this lock.
std::mutex espeakMutex;

struct EspeakLibrary {
  bool started = false;
  int sampleRate = 0;
  int normalRate = espeakRATE_NORMAL;
  std::vector<SynthVoice> voices;
  std::size_t defaultVoice = 0;
  // What espeak has loaded now, so that a phrase reloads nothing that is already in place.
  std::size_t loadedVoice = 0;
  int loadedRate = 0;
};

// Audio and word starts of the phrase being rendered, filled by espeak's callback.
struct Collector {
  std::vector<std::int16_t> samples;
  std::vector<std::size_t> wordStartsMs;
  std::function<bool()> const* keepGoing = nullptr;
  bool stopped = false;
};
Collector* collecting = nullptr;  // guarded by espeakMutex

int collect(short* wav, int count, espeak_EVENT* events) {
  Collector& collector = *collecting;
  for (; events != nullptr && events->type != espeakEVENT_LIST_TERMINATED; ++events) {
    if (events->type == espeakEVENT_WORD) {
      collector.wordStartsMs.push_back(static_cast<std::size_t>(std::max(0, events->audio_position)));
    }
  }
  if (wav != nullptr && count > 0) collector.samples.insert(collector.samples.end(), wav, wav + count);
  if (!(*collector.keepGoing)()) {
    collector.stopped = true;
    return 1;
  }
  return 0;
}

EspeakLibrary start(std::filesystem::path const& dataFolder) {
  EspeakLibrary library;
  // A plug-in installed by copying brings its own data: espeak's compiled-in folder may not exist.
  const std::string folder = dataFolder.string();
  // Retrieval without a sound device; DONT_EXIT keeps espeak from ending the process on errors.
  const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, folder.empty() ? nullptr : folder.c_str(),
                                     espeakINITIALIZE_DONT_EXIT);
  if (rate <= 0) return library;
  espeak_SetSynthCallback(&collect);

  for (const espeak_VOICE** voice = espeak_ListVoices(nullptr); voice != nullptr && *voice != nullptr; ++voice) {
    if ((*voice)->name != nullptr && (*voice)->identifier != nullptr) {
      library.voices.push_back({(*voice)->name, (*voice)->identifier});
    }
  }
  if (library.voices.empty()) return library;
  for (const char* preferred : preferredDefaultVoices) {
    auto found = std::find_if(library.voices.begin(), library.voices.end(),
                              [&](SynthVoice const& voice) { return voice.identifier == preferred; });
    if (found != library.voices.end()) {
      library.defaultVoice = static_cast<std::size_t>(found - library.voices.begin());
      break;
    }
  }
  if (espeak_SetVoiceByName(library.voices[library.defaultVoice].identifier.c_str()) != EE_OK) return library;
  library.loadedVoice = library.defaultVoice;
  const int normalRate = espeak_GetParameter(espeakRATE, 1);
  if (normalRate > 0) library.normalRate = normalRate;
  library.loadedRate = library.normalRate;
  library.sampleRate = rate;
  library.started = true;
  return library;
}

// Started once, from the data folder of the first call: espeak-ng does not restart reliably
// after espeak_Terminate. Call with espeakMutex held.
EspeakLibrary& library(std::filesystem::path const& dataFolder = {}) {
  static EspeakLibrary library = start(dataFolder);
  return library;
}

// Voices are listed once at start and never change, so reading them needs no lock.
EspeakLibrary const& startedLibrary(std::filesystem::path const& dataFolder = {}) {
  std::lock_guard lock(espeakMutex);
  return library(dataFolder);
}

int espeakRate(float wordsPerMinute, int normalRate) {
  if (!std::isfinite(wordsPerMinute)) return normalRate;
  return static_cast<int>(std::lround(std::clamp(wordsPerMinute, float{espeakRATE_MINIMUM}, float{espeakRATE_MAXIMUM})));
}

}  // namespace

EspeakSynthesizer::EspeakSynthesizer(std::filesystem::path const& dataFolder) {
  if (dataFolder.native().size() > kLongestDataFolder) throw std::runtime_error("espeak-ng cannot use so long a data path");
  EspeakLibrary const& library = startedLibrary(dataFolder);
  if (!library.started) throw std::runtime_error("espeak-ng could not start or has no voice");
  voice_ = library.defaultVoice;
  rate_ = static_cast<float>(library.normalRate);
}

std::vector<SynthVoice> const& EspeakSynthesizer::voices() const { return startedLibrary().voices; }

SynthVoice const& EspeakSynthesizer::defaultVoice() const {
  EspeakLibrary const& library = startedLibrary();
  return library.voices[library.defaultVoice];
}

SynthVoice EspeakSynthesizer::voice() const {
  std::lock_guard lock(mutex_);
  return voices()[voice_];
}

bool EspeakSynthesizer::setVoice(std::string const& identifier) {
  // Only listed voices: espeak would otherwise read any file the identifier names.
  std::vector<SynthVoice> const& all = voices();
  auto found = std::find_if(all.begin(), all.end(),
                            [&](SynthVoice const& voice) { return voice.identifier == identifier; });
  if (found == all.end()) return false;
  std::lock_guard lock(mutex_);
  voice_ = static_cast<std::size_t>(found - all.begin());
  return true;
}

float EspeakSynthesizer::normalRate() const { return static_cast<float>(startedLibrary().normalRate); }

void EspeakSynthesizer::setRate(float wordsPerMinute) {
  std::lock_guard lock(mutex_);
  rate_ = wordsPerMinute;
}

bool EspeakSynthesizer::synthesize(std::string const& text, std::function<bool()> const& keepGoing,
                                   SynthesizedSpeech& speech) const {
  std::size_t voice;
  float rate;
  {
    std::lock_guard lock(mutex_);
    voice = voice_;
    rate = rate_;
  }

  Collector collector;
  collector.keepGoing = &keepGoing;
  int sampleRate;
  {
    std::lock_guard lock(espeakMutex);
    EspeakLibrary& espeak = library();
    if (voice != espeak.loadedVoice) {
      if (espeak_SetVoiceByName(espeak.voices[voice].identifier.c_str()) != EE_OK) return false;
      espeak.loadedVoice = voice;
      espeak.loadedRate = 0;
    }
    const int wordsPerMinute = espeakRate(rate, espeak.normalRate);
    if (wordsPerMinute != espeak.loadedRate) {
      if (espeak_SetParameter(espeakRATE, wordsPerMinute, 0) != EE_OK) return false;
      espeak.loadedRate = wordsPerMinute;
    }
    collecting = &collector;
    // Plain text: markup in an answer is spoken as written, never interpreted.
    const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                             espeakCHARS_UTF8, nullptr, nullptr);
    collecting = nullptr;
    if (result != EE_OK || collector.stopped) return false;
    sampleRate = espeak.sampleRate;
  }

  auto converted = convertSampleRate(collector.samples, sampleRate, SynthesizedSpeech::sampleRate);
  if (!converted) return false;
  speech.samples = std::move(*converted);
  speech.wordStarts.clear();
  for (std::size_t ms : collector.wordStartsMs) {
    const std::size_t start = std::min(ms * SynthesizedSpeech::sampleRate / 1000, speech.samples.size());
    if (speech.wordStarts.empty() || start > speech.wordStarts.back()) speech.wordStarts.push_back(start);
  }
  return true;
}
