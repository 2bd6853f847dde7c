// Answer pieces for the command argument enumerations. They speak the pilot's words
// ("on", "markers", "none"), which differ from the log words of enumeration_texts.h.
#pragma once
#include <string>

#include "commands/enumerations.h"
#include "commands/speakable.h"

// Holds one enumeration value; the derived kind gives its answer word.
template <typename Enum>
class SpeakableChoice : public Speakable {
 public:
  using from_type = Enum;

  // Explicit, so an enumerator never becomes an answer piece by implicit conversion; the derived
  // kinds take this constructor through their using-declarations.
  explicit SpeakableChoice(Enum value) : value_(value) {}

 protected:
  // Protected, so only the derived kinds read the value, to pick their word.
  Enum value() const { return value_; }

 private:
  // Set at construction and changed by no member, so a piece always renders the same word.
  Enum value_;
};

// Each kind below adds only getDisplayString; its written and spoken text are the same word
// through the Speakable defaults.
class SpeakableOnOff : public SpeakableChoice<on_off_t> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

class SpeakableUpDown : public SpeakableChoice<up_down_t> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

class SpeakableUpDownArmed : public SpeakableChoice<up_down_armed_t> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

class SpeakableLeftRight : public SpeakableChoice<left_right_type> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

// Uses the same receiver words as the first six of SpeakableAudio; the two stay apart since each
// holds its own enumeration type.
class SpeakableRadio : public SpeakableChoice<radio_t> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

class SpeakableAudio : public SpeakableChoice<audio_t> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

class SpeakableCourseType : public SpeakableChoice<course_t> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

class SpeakableMagnetoPairState : public SpeakableChoice<magneto_pair_state> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};

class SpeakableFuelSourceType : public SpeakableChoice<fuel_source_type> {
 public:
  using SpeakableChoice::SpeakableChoice;
  std::string getDisplayString() const override;
};
