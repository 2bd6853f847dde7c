// Whether decoded audio is a command at all: the grammar's best path against a free phone
// loop over the same audio. The search forces every utterance onto some path of the
// grammar; speech that is no command fits that path far worse than it fits the phones it
// is made of, crams more phones into it than the speech holds, or leaves stretches of speech
// to the path's silences. A command fits both about equally.
#pragma once

#include <string>
#include <vector>

// A time span of one search's path and its acoustic score.
struct ScoredSpan {
  int firstFrame = 0;
  int lastFrame = 0;  // inclusive
  double score = 0.0;
  int phones = 1;  // 0 for silences and fillers
};

struct CommandFit {
  int frames = 0;                // frames both searches decoded
  double grammarPerFrame = 0.0;  // acoustic score of the grammar's path per frame (log units)
  double phonesPerFrame = 0.0;   // acoustic score of the free phone path per frame
  int speechFrames = 0;          // frames under the grammar path's words (not its silences)
  double speechGap = 0.0;        // how much worse the grammar's words fit than the phones, per frame
  double worstWordGap = 0.0;     // the same over the worst single word
  int grammarPhones = 0;         // phones of the grammar path's words
  int loopPhones = 0;            // phones (not silences) of the free phone path
  int loopSpeechFrames = 0;      // frames under those phones
  int absorbedFrames = 0;        // frames the phones call speech and the grammar path silence
  int longestAbsorbedRun = 0;    // the longest unbroken stretch of such frames

  // Free phones per phone of the grammar's words.
  double phoneRatio() const;
  // Share of the phones' speech the grammar's path leaves to its silences.
  double absorbedShare() const;
  // The grammar's word frames per frame of the phones' speech.
  double coverage() const;
  // The evidence for a command: positive when the words fit like a command.
  double commandScore() const;
};

// The fit of a grammar path (its words and silences) against a phone path over the same
// frames; each phone's score is spread evenly over its frames to compare word by word.
// Words shorter than a few frames are too short to judge alone.
CommandFit measureFit(std::vector<ScoredSpan> const& words, std::vector<ScoredSpan> const& phones, int frames);

// False when the audio is not taken as a command: its score says so, or the path leaves a
// whole word's worth of speech to silence in one stretch (a command with more said before or
// after it, such as a read-back). Audio with nothing to measure (no frames, no words) is
// given the benefit of the doubt.
bool fitsAsCommand(CommandFit const& fit);

// "score S (a command above 0): gap G per frame, worst word W, P phones per word phone,
// A% of speech left to silence (at most M ms at once), coverage C": the figures behind a
// decision, for the log.
std::string describeFit(CommandFit const& fit);
