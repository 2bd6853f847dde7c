// An answer made of parts, each rendering joined with its own separator; operator+
// joins two answer pieces into one.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "commands/speakable.h"

class SpeakableSequence : public Speakable {
 public:
  SpeakableSequence(std::string display_separator, std::string sapi_separator,
                    std::string speech_separator);

  // Parts are only added while the answer is built, before it is handed out.
  void append(std::unique_ptr<Speakable> part);

  std::string getDisplayString() const override;
  std::string getSAPIString() const override;
  std::string getNSSSString() const override;

 private:
  std::vector<std::unique_ptr<Speakable>> parts_;
  std::string display_separator_;
  std::string sapi_separator_;
  std::string speech_separator_;
};

// A new sequence, with empty separators, of the left and then the right piece. Nested
// sequences stay whole, so a + b + c renders as the three pieces one after the other.
std::unique_ptr<Speakable> operator+(std::unique_ptr<Speakable> left,
                                     std::unique_ptr<Speakable> right);
