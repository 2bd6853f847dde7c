// Whether decoded audio is a command at all: the grammar's best path against a free phone
// loop over the same audio. Speech that is no command fits the grammar far worse than it
// fits the phones it is made of; a command fits both about equally.
#pragma once

#include <string>
#include <vector>

struct CommandFit {
  int frames = 0;                // frames both searches decoded
  double grammarPerFrame = 0.0;  // acoustic score of the grammar's path per frame (log units)
  double phonesPerFrame = 0.0;   // acoustic score of the free phone path per frame
  double worstWordGap = 0.0;     // the largest per-frame gap over one word of the grammar's path
  int speechFrames = 0;          // frames under the grammar path's words (not its silences)
  double speechGap = 0.0;        // the gap per frame over those frames only
  int grammarPhones = 0;         // phones of the grammar path's words
  int loopPhones = 0;            // phones (not silences) of the free phone path
  int loopSpeechFrames = 0;      // frames under those phones
  int absorbedFrames = 0;        // frames the phones call speech and the grammar path silence

  // How much worse the grammar's path is, per frame.
  double gap() const { return phonesPerFrame - grammarPerFrame; }
};

// A time span of one search's path and its acoustic score.
struct ScoredSpan {
  int firstFrame = 0;
  int lastFrame = 0;  // inclusive
  double score = 0.0;
  int phones = 1;  // 0 for silences and fillers
};

// The fit of a grammar path (its words) against a phone path over the same frames; each
// phone's score is spread evenly over its frames to compare word by word. Words shorter
// than a few frames are too short to judge alone.
CommandFit measureFit(std::vector<ScoredSpan> const& words, std::vector<ScoredSpan> const& phones, int frames);

// Above these gaps per frame (over the whole path, over its worst word) the words are not
// taken as a command: calibrated on the speech evaluation set (synthesized commands and
// non-command sentences, several voices).
inline constexpr double kMaxCommandFitGap = 20.0;
inline constexpr double kMaxWordFitGap = 60.0;

// False when the audio fits the grammar much worse than free phones. Audio too short to
// measure is given the benefit of the doubt.
bool fitsAsCommand(CommandFit const& fit);

// "gap G per frame over N frames (limit L)": the figures behind a decision, for the log.
std::string describeFit(CommandFit const& fit);
