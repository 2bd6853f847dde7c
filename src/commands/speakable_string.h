// Answer pieces that render one text the same way for display and speech, and the
// percentage, which is written with "%" and spoken with "percent".
#pragma once
#include <string>
#include <utility>

#include "commands/speakable.h"

class SpeakableString : public Speakable {
 public:
  using from_type = std::string;

  explicit SpeakableString(std::string text) : text_(std::move(text)) {}

  std::string getDisplayString() const override { return text_; }
  std::string getSAPIString() const override { return text_; }
  std::string getNSSSString() const override { return text_; }

 protected:
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// A number in figures; flap answers use it.
class SpeakableNumber : public SpeakableString {
 public:
  using from_type = int;
  explicit SpeakableNumber(int value) : SpeakableString(std::to_string(value)) {}
};

// A number in figures, left for the synthesizer to read as an English number.
class SpeakableEnglishNumber : public SpeakableString {
 public:
  using from_type = int;
  explicit SpeakableEnglishNumber(int value) : SpeakableString(std::to_string(value)) {}
};

// Whole percent: "45%" written, "45 percent" spoken.
class SpeakablePercentage : public SpeakableEnglishNumber {
 public:
  using from_type = int;
  explicit SpeakablePercentage(int percent) : SpeakableEnglishNumber(percent) {}

  std::string getDisplayString() const override { return text() + "%"; }
  std::string getSAPIString() const override { return text() + " percent"; }
  std::string getNSSSString() const override { return text() + " percent"; }
};
