// A Mach number in an answer, made from Mach times 100: written "M0.78", spoken
// "Mach point seven-eight" or "Mach one point two-zero".
#pragma once
#include <string>

#include "commands/speakable_sequence.h"

class SpeakableMach : public SpeakableSequence {
 public:
  using from_type = int;

  explicit SpeakableMach(int hundredths);

  std::string getDisplayString() const override;

 private:
  int hundredths_;
};
