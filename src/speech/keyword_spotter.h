// The wake-word search as utterance capture drives it: begin, buffer by buffer, end.
#pragma once

#include <vector>

class KeywordSpotter {
 public:
  virtual ~KeywordSpotter() = default;
  virtual void recognizeKeywordIncrementBegin() = 0;
  // True once a wake word is spotted in what was given since the beginning.
  virtual bool recognizeKeywordIncrement(std::vector<short> const& samples) = 0;
  virtual bool recognizeKeywordIncrementEnd() = 0;
};
