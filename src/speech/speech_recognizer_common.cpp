#include "speech/speech_recognizer_common.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/cmn.h>
#include <sphinxbase/feat.h>
#include <sphinxbase/err.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <type_traits>
#include <utility>

#include "speech/keyword_file.h"
#include "sim/quoted_path.h"

namespace {

constexpr std::uint32_t kDitherSeed = 0x2545f491u;
// The dither's step: a floor about 63 dB below full scale, under any real microphone's own
// noise. With a one-step dither, digitally silent stretches (noise gates, synthetic speech)
// stayed so quiet that they dragged the utterance's cepstral mean away from its speech:
// synthetic voices lost a fifth of their commands, and now decode as well as with noise.
constexpr int kDitherStep = 32;
constexpr std::size_t kLiveChunkSamples = 1600;  // 100 ms

// The library's log hook is process-wide: it points at the stream of the recognizer opened
// last, and is silenced when the last recognizer goes, so it never outlives its stream.
std::atomic<bool> libraryDebugLog{false};
std::mutex hookMutex;
int recognizersWithHook = 0;  // guarded by hookMutex

void libraryLogHook(void* userData, err_lvl_t level, char const* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  SpeechRecognizerCommon::logLibraryMessage(static_cast<std::ostream*>(userData), level, format, arguments);
  va_end(arguments);
}

}  // namespace

SpeechRecognizerCommon::~SpeechRecognizerCommon() {
  // The library frees a search's running path only when its utterance ends: a decoder that
  // goes in the middle of one (its grammar replaced during a capture) ends it first.
  if (decoder != nullptr && utteranceOpen) ps_end_utt(decoder);
  if (decoder != nullptr) ps_free(decoder);
  if (config != nullptr) cmd_ln_free_r(config);
  if (hookInstalled) {
    std::lock_guard lock(hookMutex);
    if (--recognizersWithHook == 0) err_set_callback(libraryLogHook, nullptr);
  }
}

void SpeechRecognizerCommon::setLibraryDebugLog(bool on) { libraryDebugLog = on; }

void SpeechRecognizerCommon::sr_pocketsphinx_log(void* userData, int level, char const* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  logLibraryMessage(static_cast<std::ostream*>(userData), level, format, arguments);
  va_end(arguments);
}

void SpeechRecognizerCommon::logLibraryMessage(std::ostream* log, int level, char const* format,
                                               std::va_list arguments) {
  // Called by the library, from C: nothing may be thrown back into it; a message that
  // cannot be formatted is dropped.
  try {
    if (log == nullptr || format == nullptr || level < (libraryDebugLog ? ERR_INFO : ERR_WARN)) return;
    std::va_list measuring;
    va_copy(measuring, arguments);
    int const length = std::vsnprintf(nullptr, 0, format, measuring);
    va_end(measuring);
    if (length < 0) return;
    std::string message(static_cast<std::size_t>(length) + 1, '\0');
    std::vsnprintf(message.data(), message.size(), format, arguments);
    message.resize(static_cast<std::size_t>(length));
    while (!message.empty() && message.back() == '\n') message.pop_back();
    // The command recognizer's phone loop has no phone language model on purpose; the
    // library warns of it at every open.
    if (level == ERR_WARN && !libraryDebugLog &&
        message.find("Failed to load language model specified in -allphone") != std::string::npos)
      return;
    // One piece per line, written to the stream's buffer: the workers log at the same time
    // as the main thread, and the stream's own formatting state is not theirs to touch.
    std::string const line = "Recog:" + message + "\n";
    if (std::streambuf* buffer = log->rdbuf()) {
      buffer->sputn(line.data(), static_cast<std::streamsize>(line.size()));
      buffer->pubsync();
    }
  } catch (...) {
  }
}

bool SpeechRecognizerCommon::setUpDecoder(std::filesystem::path const& dataDir, LibraryNoiseTracking noiseTracking) {
  // Opening again starts afresh rather than leaking the decoder of the first open.
  if (decoder != nullptr) ps_free(std::exchange(decoder, nullptr));
  if (config != nullptr) cmd_ln_free_r(std::exchange(config, nullptr));
  utteranceOpen = false;
  {
    std::lock_guard lock(hookMutex);
    err_set_callback(libraryLogHook, &log);
    // The library prints each decoder's whole configuration to this file: none.
    err_set_logfp(nullptr);
    if (!hookInstalled) ++recognizersWithHook;
    hookInstalled = true;
  }
  config = cmd_ln_parse_r(nullptr, ps_args(), 0, nullptr, FALSE);
  if (config == nullptr) {
    std::fflush(stderr);
    if (FILE* libraryLog = err_get_logfp()) std::fflush(libraryLog);
    log << "SR null config" << std::endl;
    return false;
  }
  cmd_ln_set_str_r(config, "-hmm", (dataDir / kModelFolder).c_str());
  ps_default_search_args(config);
  // The library fills in its general language model and dictionary when they are unset:
  // loading them costs most of the open time, and the words must come from ours only.
  cmd_ln_set_str_r(config, "-lm", nullptr);
  cmd_ln_set_str_r(config, "-dict", nullptr);
  cmd_ln_set_boolean_r(config, "-remove_noise", noiseTracking == LibraryNoiseTracking::On);
  cmd_ln_set_boolean_r(config, "-remove_silence", noiseTracking == LibraryNoiseTracking::On);
  decoder = ps_init(config);
  if (decoder == nullptr) {
    log << "SR null ps" << std::endl;
    log << "If you see this message, you are probably missing files in the data/ directory that the speech "
           "recognizer needs to run."
        << std::endl;
    cmd_ln_free_r(config);
    config = nullptr;
    return false;
  }
  keepInitialCepstralMean();
  if (libraryDebugLog) logConfiguration();
  return true;
}

void SpeechRecognizerCommon::logConfiguration() {
  char* text = nullptr;
  std::size_t length = 0;
  FILE* memory = open_memstream(&text, &length);
  if (memory == nullptr) return;
  cmd_ln_print_values_r(config, memory, ps_args());
  std::fclose(memory);
  log << "Recog:configuration:\n" << std::string(text, length) << std::flush;
  std::free(text);
}

static_assert(std::is_same_v<mfcc_t, float>, "the kept cepstral mean is held as float");

void SpeechRecognizerCommon::keepInitialCepstralMean() {
  feat_t* features = ps_get_feat(decoder);
  if (features == nullptr || features->cmn_struct == nullptr) return;
  initialCepstralMean.assign(static_cast<std::size_t>(features->cmn_struct->veclen), 0);
  cmn_live_get(features->cmn_struct, initialCepstralMean.data());
}

void SpeechRecognizerCommon::restoreInitialCepstralMean() {
  feat_t* features = ps_get_feat(decoder);
  if (features == nullptr || features->cmn_struct == nullptr || initialCepstralMean.empty()) return;
  cmn_live_set(features->cmn_struct, initialCepstralMean.data());
}

void SpeechRecognizerCommon::addWords(SpeechDictionary const& dictionary) {
  for (auto const& [word, phones] : dictionary.entries()) {
    // The library crashes on a word without phones.
    if (word.empty() || phones.find_first_not_of(" \t") == std::string::npos) continue;
    char* known = ps_lookup_word(decoder, word.c_str());
    if (known != nullptr) {
      ckd_free(known);
      continue;
    }
    // No search is rebuilt for each word (with thousands of words that took minutes): the
    // searches built afterwards take them all.
    ps_add_word(decoder, word.c_str(), phones.c_str(), FALSE);
  }
}

bool SpeechRecognizerCommon::setUpKeywordSearch(bool required) {
  KeywordFile file;
  if (!file.written()) log << "Failed to write keywords to keyword file " << quotedPath(file.path()) << std::endl;
  // A file this process did not make is never handed to the decoder.
  if (!file.created()) {
    if (!required) return true;
    log << "Error setting keyword file" << std::endl;
    return false;
  }
  if (ps_set_kws(decoder, "keyword", file.path().c_str()) != 0) {
    log << "Error setting keyword file" << std::endl;
    return false;
  }
  return true;
}

// A recognizer that failed to open has no decoder: it decodes nothing and hears no word.
void SpeechRecognizerCommon::beginUtterance(char const* search) {
  if (decoder == nullptr) return;
  if (utteranceOpen) endUtterance();
  ps_set_search(decoder, search);
  // A live decode subtracts a cepstral mean learned from the utterances before: start each
  // from the model's own. (A whole-utterance decode uses the utterance's own mean.)
  restoreInitialCepstralMean();
  ps_start_utt(decoder);
  utteranceOpen = true;
  ditherState = kDitherSeed;
  if (suppressing) suppressor->reset();
}

void SpeechRecognizerCommon::setNoiseSuppression(bool on, NoiseSuppressor::Strength strength) {
  if (on && !suppressor) suppressor = std::make_unique<NoiseSuppressor>(strength);
  suppressing = on;
}

void SpeechRecognizerCommon::addDither(std::vector<short>& samples) {
  for (short& sample : samples) {
    // xorshift32: two random bits give -1, 0 or +1, zero twice as often.
    ditherState ^= ditherState << 13;
    ditherState ^= ditherState >> 17;
    ditherState ^= ditherState << 5;
    int const step = static_cast<int>(ditherState & 1u) - static_cast<int>((ditherState >> 1) & 1u);
    sample = static_cast<short>(std::clamp(sample + step * kDitherStep, -32768, 32767));
  }
}

// With noise suppression, dithered before the suppressor too: from a noise gate's exact
// zeros it would learn a floor of nothing and treat the speech after it badly.
void SpeechRecognizerCommon::processSamples(std::vector<short> const& samples, bool fullUtterance) {
  if (decoder == nullptr) return;
  if (suppressing) {
    dithered = samples;
    addDither(dithered);
    cleaned.clear();
    // Learning the noise takes the suppressor a few tenths of a second: what it has learned
    // by the end of a whole utterance serves its start too.
    if (fullUtterance) suppressor->learn(dithered);
    suppressor->process(dithered, cleaned);
    if (fullUtterance) suppressor->flush(cleaned);
  } else {
    cleaned = samples;
  }
  addDither(cleaned);
  feedDecoder(cleaned, fullUtterance);
}

void SpeechRecognizerCommon::feedDecoder(std::vector<short> const& samples, bool fullUtterance) {
  if (fullUtterance) {
    ps_process_raw(decoder, samples.data(), samples.size(), FALSE, TRUE);
    return;
  }
  // A live decode is fed a little at a time: a few seconds in one call can overflow the
  // library's feature buffer, which aborts the whole process.
  for (std::size_t at = 0; at < samples.size(); at += kLiveChunkSamples)
    ps_process_raw(decoder, samples.data() + at, std::min(kLiveChunkSamples, samples.size() - at), FALSE, FALSE);
}

void SpeechRecognizerCommon::endUtterance() {
  if (decoder == nullptr) return;
  if (suppressing) {
    // The last few milliseconds wait in the suppressor for a whole frame.
    cleaned.clear();
    suppressor->flush(cleaned);
    addDither(cleaned);
    feedDecoder(cleaned, false);
  }
  ps_end_utt(decoder);
  utteranceOpen = false;
}

int SpeechRecognizerCommon::phoneCount(char const* word) {
  if (word == nullptr || word[0] == '<' || word[0] == '[' || word[0] == '+' || std::strcmp(word, "(NULL)") == 0 ||
      std::strcmp(word, "SIL") == 0)
    return 0;
  char* phones = ps_lookup_word(decoder, word);
  if (phones == nullptr) return 1;  // a phone of the free phone search
  int count = 0;
  for (char const* at = phones; *at != 0;) {
    while (*at == ' ') ++at;
    if (*at == 0) break;
    ++count;
    while (*at != 0 && *at != ' ') ++at;
  }
  ckd_free(phones);
  return count;
}

std::vector<ScoredSpan> SpeechRecognizerCommon::pathSpans() {
  std::vector<ScoredSpan> spans;
  if (decoder == nullptr) return spans;
  for (ps_seg_t* segment = ps_seg_iter(decoder); segment != nullptr; segment = ps_seg_next(segment)) {
    char const* word = ps_seg_word(segment);
    int32 acoustic = 0, language = 0, backoff = 0;
    ps_seg_prob(segment, &acoustic, &language, &backoff);
    ScoredSpan span;
    ps_seg_frames(segment, &span.firstFrame, &span.lastFrame);
    span.score = acoustic;
    span.phones = phoneCount(word);
    spans.push_back(span);
  }
  return spans;
}

std::vector<std::string> SpeechRecognizerCommon::segmentWords() {
  std::vector<std::string> words;
  if (decoder == nullptr) return words;
  for (ps_seg_t* segment = ps_seg_iter(decoder); segment != nullptr; segment = ps_seg_next(segment)) {
    char const* word = ps_seg_word(segment);
    words.emplace_back(word != nullptr ? word : "");
  }
  return words;
}
