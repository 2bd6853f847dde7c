#include "speech/keyword_recognizer.h"

#include <pocketsphinx.h>

#include <algorithm>

namespace {
constexpr char const* kKeywordSearch = "keyword";
// The wake word is spotted where it scores better than a free loop of phones. The library's
// penalty on each step of that loop (0.1) lets the loop fit a synthetic or noisy "copilot"
// about as well as the word itself; penalized harder, the word stands out from the loop,
// while other speech, which the word does not fit, still does not.
constexpr double kPhoneLoopPenalty = 1e-3;
}

bool segmentsHoldWord(std::vector<std::string> const& segments) {
  return std::any_of(segments.begin(), segments.end(),
                     [](std::string const& word) { return word != "<sil>" && word != "(NULL)"; });
}

bool KeywordRecognizer::open(std::filesystem::path const& dataDir, SpeechDictionary const& dictionary) {
  // The wake words' thresholds were set with the library's noise removal on.
  if (!setUpDecoder(dataDir, LibraryNoiseTracking::On)) return false;
  addWords(dictionary);
  cmd_ln_set_float_r(config, "-kws_plp", kPhoneLoopPenalty);
  setNoiseSuppression(true, NoiseSuppressor::Strength::Moderate);
  return setUpKeywordSearch(true);
}

void KeywordRecognizer::recognizeKeywordIncrementBegin() { beginUtterance(kKeywordSearch); }

bool KeywordRecognizer::recognizeKeywordIncrement(std::vector<short> const& samples) {
  processSamples(samples, false);
  return keywordDetected();
}

bool KeywordRecognizer::recognizeKeywordIncrementEnd() {
  endUtterance();
  return keywordDetected();
}

bool KeywordRecognizer::recognizeKeywordFull(std::vector<short> const& samples) {
  beginUtterance(kKeywordSearch);
  processSamples(samples, true);
  endUtterance();
  return keywordDetected();
}

bool KeywordRecognizer::keywordDetected() { return segmentsHoldWord(segmentWords()); }
