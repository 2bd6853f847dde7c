// Feet in an answer: altitudes, decision heights, cabin altitudes and vertical speeds.
// Written as figures ("3500"); spoken with the thousands digit by digit, the hundreds
// digit as its aviation word and the rest in plain English: "tree tousand fife
// hundred", "one tousand two hundred thirty four". A negative value (a descent) is
// spoken "minus" and the magnitude; the written text keeps its sign.
#pragma once
#include <string>

#include "commands/speakable_sequence.h"

class SpeakableAltitude : public SpeakableSequence {
 public:
  using from_type = int;

  explicit SpeakableAltitude(int feet);

  std::string getDisplayString() const override { return std::to_string(feet_); }

 private:
  int feet_;
};
