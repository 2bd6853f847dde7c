// The transponder: mode, identification and the code, common to every aircraft; how a code
// is dialled in depends on the cockpit (transponder_strategies.h), and `create` picks the
// way from the aircraft model.
#pragma once
#include <cstdint>
#include <memory>

#include "commands/enumerations.h"
#include "sim/commandref.h"
#include "sim/dataref.h"

class AircraftModel;

enum class transponder_type : std::int32_t { knob2 = 0, knob4 = 1, digits = 2, G1000 = 3 };

class TransponderControls {
 public:
  virtual ~TransponderControls() = default;
  // Dials the code (its four octal digits as a decimal int, 7000) in the cockpit's way.
  virtual void tune(int code) = 0;
  virtual void setMode(transponder_mode_type requested);
  // A mode value outside 1 to 4 reads Off.
  virtual transponder_mode_type getMode() const;
  virtual void ident() const;
  // Standby, On and Alt accept a code.
  virtual bool canSet() const;

  // The G1000's soft keys, else two knobs, else four knobs, else the digit keypad.
  static std::unique_ptr<TransponderControls> create(AircraftModel const& model);
  // Null for a value outside transponder_type.
  static std::unique_ptr<TransponderControls> create(transponder_type type);

  Dataref<int> mode;
  Dataref<int> code;
  Commandref modeOff;
  Commandref modeStandby;
  Commandref modeOn;
  Commandref modeTest;
  Commandref modeAlt;
  Commandref identCommand;

 protected:
  TransponderControls();
};

// True when every one of the four digits is 0 to 7.
bool isTransponderCode(int code);
// Digit 0 is the thousands digit.
int transponderDigit(int code, int position);
