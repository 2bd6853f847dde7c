/*
 * Reads decoder output: segment words, a confidence from the path score, and checks on the
 * "simulator" phrases.
 */
#include "speech/hypothesis.h"

std::vector<std::string> filterSegmentWords(std::vector<std::string> const& segments) {
  std::vector<std::string> words;
  for (std::string const& segment : segments) {
    if (segment == "<sil>" || segment == "(NULL)") continue;
    // "one_2" becomes "one"; a word with no underscore stays whole.
    words.push_back(segment.substr(0, segment.find('_')));
  }
  return words;
}

// For example, -16000 gives 2.0.
double confidenceFromScore(std::optional<int> bestScore) { return bestScore ? *bestScore / -8000.0 : 0.0; }

bool beginsWithSimulator(std::vector<std::string> const& words) {
  // A lone "the" gives false, since the size must exceed the index.
  std::size_t const first = !words.empty() && words.front() == "the" ? 1 : 0;
  return words.size() > first && words[first] == "simulator";
}

bool forcedOntoAPausePhrase(Hypothesis const& hypothesis) {
  return hypothesis.wordsWithAnyCommandAfterSimulator &&
         *hypothesis.wordsWithAnyCommandAfterSimulator != hypothesis.words;
}
