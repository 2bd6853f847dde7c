// The four ways a cockpit dials a transponder code: two knobs (one per pair of digits),
// four knobs (one per digit), a digit keypad, or the soft keys of the first G1000 unit.
#pragma once
#include <array>

#include "aircraft/transponder_controls.h"

class TransponderControls2Knob : public TransponderControls {
 public:
  TransponderControls2Knob();
  void tune(int code) override;

  Commandref firstPairUp;
  Commandref secondPairUp;
  Commandref firstPairDown;
  Commandref secondPairDown;
};

class TransponderControls4Knob : public TransponderControls {
 public:
  TransponderControls4Knob();
  void tune(int code) override;

  Commandref thousandsUp;
  Commandref hundredsUp;
  Commandref tensUp;
  Commandref onesUp;
  Commandref thousandsDown;
  Commandref hundredsDown;
  Commandref tensDown;
  Commandref onesDown;
};

class TransponderControlsDigits : public TransponderControls {
 public:
  TransponderControlsDigits();
  // A code with a digit 8 or 9 has no key: it is logged and nothing is pressed.
  void tune(int code) override;

  std::array<Commandref, 8> digitCommands;
  Commandref clear;
};

class TransponderControlsG1000 : public TransponderControls {
 public:
  TransponderControlsG1000();
  // A code with a digit 8 or 9 has no soft key: it is logged and nothing is pressed.
  void tune(int code) override;
  void ident() const override;

  std::array<Commandref, 8> softKeys;  // soft keys 1 to 8
};
