// Spots the wake words "copilot" and "simulator" on the decoder's "keyword" search.
#pragma once

#include "speech/keyword_spotter.h"
#include "speech/speech_recognizer_common.h"

class KeywordRecognizer : public SpeechRecognizerCommon, public KeywordSpotter {
 public:
  using SpeechRecognizerCommon::SpeechRecognizerCommon;
  ~KeywordRecognizer() override = default;

  bool open(std::filesystem::path const& dataDir, SpeechDictionary const& dictionary);

  void recognizeKeywordIncrementBegin() override;
  bool recognizeKeywordIncrement(std::vector<short> const& samples) override;
  bool recognizeKeywordIncrementEnd() override;
  bool recognizeKeywordFull(std::vector<short> const& samples);
  bool keywordDetected();
};

// True when a segment holds a word: anything but a silence or a null segment.
bool segmentsHoldWord(std::vector<std::string> const& segments);
