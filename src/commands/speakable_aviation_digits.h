// Numbers said digit by digit the way they are said on the radio ("tree", "fower",
// "fife", "niner"), and the kinds of answer that read them so: speeds, headings,
// flight levels, altimeter settings and squawk codes.
#pragma once
#include <string>

#include "commands/speakable.h"
#include "commands/speakable_sequence.h"

// One digit: written as a figure, spoken as its aviation word ("unknown" outside 0-9).
class SpeakableAviationDigit : public Speakable {
 public:
  using from_type = int;

  explicit SpeakableAviationDigit(int digit) : digit_(digit) {}

  std::string getDisplayString() const override { return std::to_string(digit_); }
  std::string getSAPIString() const override { return getSpeechString(); }
  std::string getNSSSString() const override { return getSpeechString(); }

  std::string getSpeechString() const;

 private:
  int digit_;
};

// The sign of a negative number: written "-", spoken "minus".
class SpeakableMinusSign : public Speakable {
 public:
  std::string getDisplayString() const override { return "-"; }
  std::string getSAPIString() const override { return "minus"; }
  std::string getNSSSString() const override { return "minus"; }
};

// A number as its digits, padded with leading zeros to a minimum count: written "035",
// spoken "zero-tree-fife". A negative number is written with "-" before its first
// digit and spoken with "minus" before it ("minus zero-zero-one").
class SpeakableAviationDigits : public SpeakableSequence {
 public:
  SpeakableAviationDigits(int value, unsigned long minimum_digits);
};

class SpeakableAirspeed : public SpeakableAviationDigits {
 public:
  using from_type = int;
  explicit SpeakableAirspeed(int knots) : SpeakableAviationDigits(knots, 3) {}
};

class SpeakableHeading : public SpeakableAviationDigits {
 public:
  using from_type = int;
  explicit SpeakableHeading(int degrees) : SpeakableAviationDigits(degrees, 3) {}
};

// Made from feet: flight level 350 for 35000 feet (hundreds, truncated toward zero).
class SpeakableFlightLevel : public SpeakableAviationDigits {
 public:
  using from_type = int;
  explicit SpeakableFlightLevel(int feet) : SpeakableAviationDigits(feet / 100, 3) {}
};

// Inches of mercury times 100 (2992), or hectopascals.
class SpeakableAltimeter : public SpeakableAviationDigits {
 public:
  using from_type = int;
  explicit SpeakableAltimeter(int setting) : SpeakableAviationDigits(setting, 4) {}
};

// The squawk code as a decimal int: 7700 for code 7700.
class SpeakableTransponderCode : public SpeakableAviationDigits {
 public:
  using from_type = int;
  explicit SpeakableTransponderCode(int code) : SpeakableAviationDigits(code, 4) {}
};
