#include "speech/keyword_recognizer.h"

#include <algorithm>

namespace {
constexpr char const* kKeywordSearch = "keyword";
}

bool segmentsHoldWord(std::vector<std::string> const& segments) {
  return std::any_of(segments.begin(), segments.end(),
                     [](std::string const& word) { return word != "<sil>" && word != "(NULL)"; });
}

bool KeywordRecognizer::open(std::filesystem::path const& dataDir, SpeechDictionary const& dictionary) {
  if (!setUpDecoder(dataDir)) return false;
  addWords(dictionary);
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
