#include "speech/command_fit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

constexpr int kShortestJudgedWord = 8;  // frames of 10 ms
// Speech the grammar's path may leave to silence in one stretch (frames). Commands leave a
// breath or a clipped edge: at most 0.2 s on clean recorded voices, up to 0.35 s in the first
// utterance after the recognizer opens. A command with more said after it, such as "squawk
// four six two one, good day", leaves a whole word: 0.4 s and more.
constexpr int kLongestSpeechLeftToSilence = 40;

// A linear score over the fit's figures, fitted by logistic regression on the speech
// evaluation set (scripts/eval-speech.sh: synthesized commands, non-command sentences and
// short replies such as "roger" or "thank you", six voices, two speeds, clean, noisy and
// noise-gated) and checked voice by voice with each voice left out of the fit. A path with
// more phones than the speech holds is forced onto it: short replies fit a longer command's
// phones that way, so fewer free phones per word phone count against a command (longer
// speech forced onto a shorter command shows in what the path leaves to silence). The bias
// puts the boundary where, clean or in noise, at least 24 non-commands in 25 are rejected,
// short replies among them; on clean recorded-human voices that costs about one and a half
// commands in a hundred.
constexpr double kBias = 6.394;
constexpr double kPerSpeechGap = -0.1341;
constexpr double kPerWorstWordGap = -0.0621;
constexpr double kPerLogPhoneRatio = 1.1117;
constexpr double kPerAbsorbedShare = -13.5837;
constexpr double kPerCoverage = 0.0419;

}  // namespace

double CommandFit::phoneRatio() const {
  return static_cast<double>(std::max(1, loopPhones)) / std::max(1, grammarPhones);
}

double CommandFit::absorbedShare() const { return static_cast<double>(absorbedFrames) / std::max(1, loopSpeechFrames); }

double CommandFit::coverage() const { return static_cast<double>(speechFrames) / std::max(1, loopSpeechFrames); }

double CommandFit::commandScore() const {
  return kBias + kPerSpeechGap * speechGap + kPerWorstWordGap * worstWordGap +
         kPerLogPhoneRatio * std::log(phoneRatio()) + kPerAbsorbedShare * absorbedShare() +
         kPerCoverage * coverage();
}

CommandFit measureFit(std::vector<ScoredSpan> const& words, std::vector<ScoredSpan> const& phones, int frames) {
  CommandFit fit;
  if (frames <= 0) return fit;
  fit.frames = frames;
  auto const at = [](int frame) { return static_cast<std::size_t>(frame); };
  std::vector<double> phoneScoreAt(at(frames), 0.0);
  std::vector<char> phoneSpeechAt(at(frames), 0);
  double phonesTotal = 0.0;
  for (ScoredSpan const& phone : phones) {
    phonesTotal += phone.score;
    fit.loopPhones += phone.phones;
    int const first = std::max(0, phone.firstFrame);
    int const last = std::min(frames - 1, phone.lastFrame);
    if (last < first) continue;
    double const perFrame = phone.score / (last - first + 1);
    for (int frame = first; frame <= last; ++frame) {
      phoneScoreAt[at(frame)] = perFrame;
      phoneSpeechAt[at(frame)] = phone.phones > 0;
    }
    if (phone.phones > 0) fit.loopSpeechFrames += last - first + 1;
  }
  double grammarTotal = 0.0;
  double speechGapTotal = 0.0;
  std::vector<char> absorbedAt(at(frames), 0);
  for (ScoredSpan const& word : words) {
    grammarTotal += word.score;
    int const first = std::max(0, word.firstFrame);
    int const last = std::min(frames - 1, word.lastFrame);
    int const length = last - first + 1;
    if (length <= 0) continue;
    if (word.phones == 0) {
      for (int frame = first; frame <= last; ++frame) absorbedAt[at(frame)] = phoneSpeechAt[at(frame)];
      continue;
    }
    double phonesOverWord = 0.0;
    for (int frame = first; frame <= last; ++frame) phonesOverWord += phoneScoreAt[at(frame)];
    fit.grammarPhones += word.phones;
    fit.speechFrames += length;
    speechGapTotal += phonesOverWord - word.score;
    if (length >= kShortestJudgedWord)
      fit.worstWordGap = std::max(fit.worstWordGap, (phonesOverWord - word.score) / length);
  }
  // Neighbouring silences and fillers make one stretch.
  int run = 0;
  for (char const absorbed : absorbedAt) {
    run = absorbed ? run + 1 : 0;
    fit.absorbedFrames += absorbed;
    fit.longestAbsorbedRun = std::max(fit.longestAbsorbedRun, run);
  }
  if (fit.speechFrames > 0) fit.speechGap = speechGapTotal / fit.speechFrames;
  fit.grammarPerFrame = grammarTotal / frames;
  fit.phonesPerFrame = phonesTotal / frames;
  return fit;
}

bool fitsAsCommand(CommandFit const& fit) {
  if (fit.frames <= 0 || fit.grammarPhones == 0) return true;
  return fit.commandScore() > 0.0 && fit.longestAbsorbedRun < kLongestSpeechLeftToSilence;
}

std::string describeFit(CommandFit const& fit) {
  char text[280];
  std::snprintf(text, sizeof text,
                "score %.2f (a command above 0): gap %.1f per frame, worst word %.1f, %.2f phones per word "
                "phone, %.0f%% of speech left to silence (at most %d ms at once), coverage %.2f, over %d frames",
                fit.commandScore(), fit.speechGap, fit.worstWordGap, fit.phoneRatio(), 100.0 * fit.absorbedShare(),
                10 * fit.longestAbsorbedRun, fit.coverage(), fit.frames);
  return text;
}
