// Whether decoded audio is a command at all: the grammar's best path against a free phone
// loop over the same audio. Speech that is no command fits the grammar far worse than it
// fits the phones it is made of; a command fits both about equally.
#pragma once

#include <string>

struct CommandFit {
  int frames = 0;                // frames both searches decoded
  double grammarPerFrame = 0.0;  // acoustic score of the grammar's path per frame (log units)
  double phonesPerFrame = 0.0;   // acoustic score of the free phone path per frame

  // How much worse the grammar's path is, per frame.
  double gap() const { return phonesPerFrame - grammarPerFrame; }
};

// Above this gap per frame the words are not taken as a command (calibrated on the speech
// evaluation set: synthesized commands and non-command sentences, several voices).
inline constexpr double kMaxCommandFitGap = 1000.0;

// False when the audio fits the grammar much worse than free phones. Audio too short to
// measure is given the benefit of the doubt.
bool fitsAsCommand(CommandFit const& fit);

// "gap G per frame over N frames (limit L)": the figures behind a decision, for the log.
std::string describeFit(CommandFit const& fit);
