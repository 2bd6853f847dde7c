/*
 * Holds what every transponder shares, the mode and code datarefs and the mode and ident commands,
 * and chooses how codes are dialled. create(model) turns the model's flags into a
 * transponder_type, and create(type) builds the matching subclass, whose tune() clicks or keys the
 * code while the shared methods here fire one-shot commands. Codes travel as decimal ints whose
 * four digits are each an octal digit.
 */
#include "aircraft/transponder_controls.h"

#include "aircraft/aircraft_model.h"
#include "aircraft/transponder_strategies.h"
#include "sim/logging.h"

namespace {
char const* typeWord(transponder_type type) {
  switch (type) {
    case transponder_type::knob2: return "knob2";
    case transponder_type::knob4: return "knob4";
    case transponder_type::digits: return "digits";
    case transponder_type::G1000: return "G1000";
  }
  // Reached only for a value outside the four enumerators.
  return "unknown";
}
}  // namespace

TransponderControls::TransponderControls()
    : mode("sim/cockpit2/radios/actuators/transponder_mode"),
      code("sim/cockpit2/radios/actuators/transponder_code"),
      modeOff("sim/transponder/transponder_off"),
      modeStandby("sim/transponder/transponder_standby"),
      modeOn("sim/transponder/transponder_on"),
      modeTest("sim/transponder/transponder_test"),
      modeAlt("sim/transponder/transponder_alt"),
      identCommand("sim/transponder/transponder_ident") {}

void TransponderControls::setMode(transponder_mode_type requested) {
  // A mode outside the five listed fires nothing.
  switch (requested) {
    case transponder_mode_type::Off: XPLMCommandOnce(modeOff.ref); break;
    case transponder_mode_type::Standby: XPLMCommandOnce(modeStandby.ref); break;
    case transponder_mode_type::On: XPLMCommandOnce(modeOn.ref); break;
    case transponder_mode_type::Alt: XPLMCommandOnce(modeAlt.ref); break;
    case transponder_mode_type::Test: XPLMCommandOnce(modeTest.ref); break;
  }
}

transponder_mode_type TransponderControls::getMode() const {
  int const value = mode.get();
  return value >= 1 && value <= 4 ? static_cast<transponder_mode_type>(value) : transponder_mode_type::Off;
}

void TransponderControls::ident() const { XPLMCommandOnce(identCommand.ref); }

bool TransponderControls::canSet() const {
  auto const current = getMode();
  return current == transponder_mode_type::Standby || current == transponder_mode_type::On ||
         current == transponder_mode_type::Alt;
}

std::unique_ptr<TransponderControls> TransponderControls::create(AircraftModel const& model) {
  xplog_debug << "Model info for xpdr: G1K " << (model.hasG1000N1 ? 1 : 0) << " 2K: "
              << (model.hasTransponder2Knob ? 1 : 0) << " 4k: " << (model.hasTransponder4Knob ? 1 : 0) << "\n";
  // Because the flags are tested in this order, a model with both knob flags gets the two-knob
  // strategy.
  transponder_type const type = model.hasG1000N1            ? transponder_type::G1000
                                : model.hasTransponder2Knob ? transponder_type::knob2
                                : model.hasTransponder4Knob ? transponder_type::knob4
                                                            : transponder_type::digits;
  return create(type);
}

std::unique_ptr<TransponderControls> TransponderControls::create(transponder_type type) {
  xplog_debug << "Creating transponder with type " << typeWord(type) << "\n";
  switch (type) {
    case transponder_type::knob2: return std::make_unique<TransponderControls2Knob>();
    case transponder_type::knob4: return std::make_unique<TransponderControls4Knob>();
    case transponder_type::digits: return std::make_unique<TransponderControlsDigits>();
    case transponder_type::G1000: return std::make_unique<TransponderControlsG1000>();
  }
  return nullptr;
}

bool isTransponderCode(int code) {
  // The range check comes first so that transponderDigit, which reads only four places, never sees
  // a negative or five-digit value: 7700 passes, while 7780 fails at its tens digit, 8.
  if (code < 0 || code > 7777) return false;
  for (int position = 0; position < 4; ++position)
    if (transponderDigit(code, position) > 7) return false;
  return true;
}

int transponderDigit(int code, int position) {
  static constexpr int weights[] = {1000, 100, 10, 1};
  // Dividing by the place weight and taking % 10 isolates one digit: for 1234 at position 1, 1234
  // / 100 is 12 and 12 % 10 is 2. position must be 0 to 3, the indexes of weights.
  return (code / weights[position]) % 10;
}
