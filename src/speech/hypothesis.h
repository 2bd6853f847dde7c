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
};

// The decoder's segment words as the system reads them: silences and null segments
// ("<sil>", "(NULL)") dropped, every other word cut at its first underscore, so that the
// vocabulary's alternative forms ("one_2") come out as the plain word.
std::vector<std::string> filterSegmentWords(std::vector<std::string> const& segments);

// Confidence from the best path score (decoder log units): -8000 gives 1.0, worse paths
// give more. Without a hypothesis there is no score, and the confidence is 0.
double confidenceFromScore(std::optional<int> bestScore);
