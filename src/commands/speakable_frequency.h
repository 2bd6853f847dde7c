// A radio frequency in an answer. VHF: written "118.525 MHz", spoken
// "one-one-eight decimal fife-two-fife". Below 10 MHz it is an ADF frequency:
// written "350 kHz", spoken "tree-fife-zero".
#pragma once
#include <string>

#include "commands/speakable_sequence.h"

class SpeakableFrequency : public SpeakableSequence {
 public:
  using from_type = int;

  explicit SpeakableFrequency(int hertz);

  std::string getDisplayString() const override;

 private:
  int megahertz_;  // whole megahertz, modulo 1000
  int kilohertz_;  // the kilohertz below the megahertz, 0 to 999
};
