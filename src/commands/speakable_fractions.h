// Spoken shares: a fraction ("3/4" written, "three quarters" spoken, never reduced)
// and a fraction-or-percentage as the grammars fill it.
#pragma once
#include <memory>
#include <string>

#include "commands/fraction.h"
#include "commands/fraction_or_percentage.h"
#include "commands/speakable.h"

class SpeakableFraction : public Speakable {
 public:
  using from_type = Fraction;

  explicit SpeakableFraction(Fraction fraction) : fraction_(fraction) {}

  std::string getDisplayString() const override;
  std::string getSAPIString() const override { return getSpeechString(); }
  std::string getNSSSString() const override { return getSpeechString(); }

  // "one half", "two thirds"; unusual numbers give "some" and "somethings".
  std::string getSpeechString() const;

 private:
  Fraction fraction_;
};

// Renders whichever of the fraction or the percentage the share holds.
class SpeakableFractionOrPercentage : public Speakable {
 public:
  using from_type = FractionOrPercentage;

  explicit SpeakableFractionOrPercentage(FractionOrPercentage share);

  std::string getDisplayString() const override { return inner_->getDisplayString(); }
  std::string getSAPIString() const override { return inner_->getSAPIString(); }
  std::string getNSSSString() const override { return inner_->getNSSSString(); }

 private:
  std::unique_ptr<Speakable> inner_;
};
