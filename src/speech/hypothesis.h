// What a command decode yields: the recognized words, filtered and cut, and a confidence.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "speech/command_fit.h"

struct Hypothesis {
  std::vector<std::string> words;
  double confidence = 0.0;
  std::optional<CommandFit> fit;  // full decodes only
  // Full decodes of words that begin with "simulator": the words of the same audio when any
  // command may follow "simulator", not only the pause phrases.
  std::optional<std::vector<std::string>> wordsWithAnyCommandAfterSimulator;
};

// The decoder's segment words as the system reads them: silences and null segments
// ("<sil>", "(NULL)") dropped, every other word cut at its first underscore, so that the
// vocabulary's alternative forms ("one_2") come out as the plain word.
std::vector<std::string> filterSegmentWords(std::vector<std::string> const& segments);

// Confidence from the best path score (decoder log units): -8000 gives 1.0, worse paths
// give more. Without a hypothesis there is no score, and the confidence is 0.
double confidenceFromScore(std::optional<int> bestScore);

// "simulator" or "the simulator" first.
bool beginsWithSimulator(std::vector<std::string> const& words);

// The grammar lets "simulator" lead only into the pause phrases, so any other command said
// after it is forced onto one of them. True when the same audio, with any command allowed
// after "simulator", gives other words.
bool forcedOntoAPausePhrase(Hypothesis const& hypothesis);
