#include "speech/speech_recognizer_common.h"

#include <pocketsphinx.h>
#include <sphinxbase/ckd_alloc.h>
#include <sphinxbase/err.h>

#include <cstdio>
#include <iostream>
#include <mutex>
#include <utility>

#include "speech/keyword_file.h"
#include "sim/quoted_path.h"

namespace {

// The library's log hook is process-wide: it points at the stream of the recognizer opened
// last, and is silenced when the last recognizer goes, so it never outlives its stream.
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
  if (decoder != nullptr) ps_free(decoder);
  if (config != nullptr) cmd_ln_free_r(config);
  if (hookInstalled) {
    std::lock_guard lock(hookMutex);
    if (--recognizersWithHook == 0) err_set_callback(libraryLogHook, nullptr);
  }
}

void SpeechRecognizerCommon::sr_pocketsphinx_log(void* userData, int level, char const* format, ...) {
  std::va_list arguments;
  va_start(arguments, format);
  logLibraryMessage(static_cast<std::ostream*>(userData), level, format, arguments);
  va_end(arguments);
}

void SpeechRecognizerCommon::logLibraryMessage(std::ostream* log, int level, char const* format,
                                               std::va_list arguments) {
  if (log == nullptr || format == nullptr || level < ERR_WARN) return;
  std::va_list measuring;
  va_copy(measuring, arguments);
  int const length = std::vsnprintf(nullptr, 0, format, measuring);
  va_end(measuring);
  if (length < 0) return;
  std::string message(static_cast<std::size_t>(length) + 1, '\0');
  std::vsnprintf(message.data(), message.size(), format, arguments);
  message.resize(static_cast<std::size_t>(length));
  while (!message.empty() && message.back() == '\n') message.pop_back();
  // One piece per line, written to the stream's buffer: the workers log at the same time
  // as the main thread, and the stream's own formatting state is not theirs to touch.
  std::string const line = "Recog:" + message + "\n";
  if (std::streambuf* buffer = log->rdbuf()) {
    buffer->sputn(line.data(), static_cast<std::streamsize>(line.size()));
    buffer->pubsync();
  }
}

bool SpeechRecognizerCommon::setUpDecoder(std::filesystem::path const& dataDir) {
  // Opening again starts afresh rather than leaking the decoder of the first open.
  if (decoder != nullptr) ps_free(std::exchange(decoder, nullptr));
  if (config != nullptr) cmd_ln_free_r(std::exchange(config, nullptr));
  utteranceOpen = false;
  {
    std::lock_guard lock(hookMutex);
    err_set_callback(libraryLogHook, &log);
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
  return true;
}

void SpeechRecognizerCommon::addWords(SpeechDictionary const& dictionary) {
  for (auto const& [word, phones] : dictionary.entries()) {
    char* known = ps_lookup_word(decoder, word.c_str());
    if (known != nullptr) {
      ckd_free(known);
      continue;
    }
    ps_add_word(decoder, word.c_str(), phones.c_str(), TRUE);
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
  ps_start_utt(decoder);
  utteranceOpen = true;
}

void SpeechRecognizerCommon::processSamples(std::vector<short> const& samples, bool fullUtterance) {
  if (decoder == nullptr) return;
  ps_process_raw(decoder, samples.data(), samples.size(), FALSE, fullUtterance ? TRUE : FALSE);
}

void SpeechRecognizerCommon::endUtterance() {
  if (decoder == nullptr) return;
  ps_end_utt(decoder);
  utteranceOpen = false;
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
