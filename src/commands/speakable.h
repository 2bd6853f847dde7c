// One piece of an answer to the pilot, rendered as the written text and as the text
// handed to a speech synthesizer. Answers are immutable trees of these pieces.
#pragma once
#include <string>

class Speakable {
 public:
  virtual ~Speakable() = default;

  // The written answer: overlay, published datarefs, log.
  virtual std::string getDisplayString() const = 0;
  // The text for a SAPI speech engine; the same as the speech text in every kind.
  virtual std::string getSAPIString() const { return getDisplayString(); }
  // The text for the speech synthesizer.
  virtual std::string getNSSSString() const { return getDisplayString(); }
};
