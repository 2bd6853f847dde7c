#include "speech/command_fit.h"

#include <algorithm>
#include <cstdio>

namespace {
constexpr int kShortestJudgedWord = 8;  // frames of 10 ms
}

CommandFit measureFit(std::vector<ScoredSpan> const& words, std::vector<ScoredSpan> const& phones, int frames) {
  CommandFit fit;
  if (frames <= 0) return fit;
  fit.frames = frames;
  std::vector<double> phoneScoreAt(static_cast<std::size_t>(frames), 0.0);
  std::vector<char> phoneSpeechAt(static_cast<std::size_t>(frames), 0);
  double phonesTotal = 0.0;
  for (ScoredSpan const& phone : phones) {
    phonesTotal += phone.score;
    fit.loopPhones += phone.phones;
    int const first = std::max(0, phone.firstFrame);
    int const last = std::min(frames - 1, phone.lastFrame);
    if (last < first) continue;
    double const perFrame = phone.score / (last - first + 1);
    for (int frame = first; frame <= last; ++frame) {
      phoneScoreAt[static_cast<std::size_t>(frame)] = perFrame;
      phoneSpeechAt[static_cast<std::size_t>(frame)] = phone.phones > 0;
    }
    if (phone.phones > 0) fit.loopSpeechFrames += last - first + 1;
  }
  double grammarTotal = 0.0;
  double speechGapTotal = 0.0;
  for (ScoredSpan const& word : words) {
    grammarTotal += word.score;
    int const first = std::max(0, word.firstFrame);
    int const last = std::min(frames - 1, word.lastFrame);
    int const length = last - first + 1;
    if (word.phones > 0 && length > 0) {
      fit.grammarPhones += word.phones;
      fit.speechFrames += length;
      double over = 0.0;
      for (int frame = first; frame <= last; ++frame) over += phoneScoreAt[static_cast<std::size_t>(frame)];
      speechGapTotal += over - word.score;
    }
    if (word.phones == 0) {
      for (int frame = first; frame <= last; ++frame) fit.absorbedFrames += phoneSpeechAt[static_cast<std::size_t>(frame)];
      continue;
    }
    if (length < kShortestJudgedWord) continue;
    double phonesOverWord = 0.0;
    for (int frame = first; frame <= last; ++frame) phonesOverWord += phoneScoreAt[static_cast<std::size_t>(frame)];
    fit.worstWordGap = std::max(fit.worstWordGap, (phonesOverWord - word.score) / length);
  }
  if (fit.speechFrames > 0) fit.speechGap = speechGapTotal / fit.speechFrames;
  fit.grammarPerFrame = grammarTotal / frames;
  fit.phonesPerFrame = phonesTotal / frames;
  return fit;
}

bool fitsAsCommand(CommandFit const& fit) {
  return fit.frames <= 0 || (fit.gap() <= kMaxCommandFitGap && fit.worstWordGap <= kMaxWordFitGap);
}

std::string describeFit(CommandFit const& fit) {
  char text[160];
  std::snprintf(text, sizeof text, "gap %.1f per frame over %d frames, worst word %.1f (limits %.1f, %.1f)",
                fit.gap(), fit.frames, fit.worstWordGap, kMaxCommandFitGap, kMaxWordFitGap);
  return text;
}
