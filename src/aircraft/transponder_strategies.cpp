/*
 * Implements the four ways of dialling a code, all through one-shot commands, so each tune()
 * finishes within the call. The knob strategies read the current code and click each knob by its
 * difference to the target. The keypad and G1000 strategies do not read the current code; they
 * refuse a code they cannot key and then press one key per digit, thousands first.
 */
#include "aircraft/transponder_strategies.h"

#include <string>
#include <utility>

#include "sim/logging.h"

namespace {
void press(Commandref const& command, int times = 1) {
  for (int i = 0; i < times; ++i) XPLMCommandOnce(command.ref);
}

// Turns a knob from one position to another, never round the other way.
void turn(Commandref const& up, Commandref const& down, int from, int to) {
  // Clicks go straight to the target without wrapping: from 7 to 0 is seven down clicks.
  if (to > from) press(up, to - from);
  if (to < from) press(down, from - to);
}

// The pair of digits as the octal number that one knob of two turns (0 to 63).
int pairValue(int code, int pair) {
  // Each digit is octal, so a pair reads as a base-8 number: digits 7 and 5 give 8 * 7 + 5 = 61.
  return 8 * transponderDigit(code, 2 * pair) + transponderDigit(code, 2 * pair + 1);
}

// Commands named `prefix` followed by first, first + 1, ..., bound in that order.
template <std::size_t count>
std::array<Commandref, count> numberedCommands(std::string const& prefix, int first) {
  // An immediately invoked lambda expands the index pack so each Commandref is built in place with
  // its own name: prefix "sim/GPS/g1000n1_softkey", first 1 and count 8 bind softkey1 to softkey8.
  return [&]<std::size_t... i>(std::index_sequence<i...>) {
    return std::array<Commandref, count>{Commandref(prefix + std::to_string(first + static_cast<int>(i)))...};
  }(std::make_index_sequence<count>());
}

bool refuseCode(int code) {
  if (isTransponderCode(code)) return false;
  xplog_debug << "Transponder code " << code << " has a digit that cannot be dialled\n";
  return true;
}
}  // namespace

TransponderControls2Knob::TransponderControls2Knob()
    : firstPairUp("sim/transponder/transponder_12_up"),
      secondPairUp("sim/transponder/transponder_34_up"),
      firstPairDown("sim/transponder/transponder_12_down"),
      secondPairDown("sim/transponder/transponder_34_down") {}

void TransponderControls2Knob::tune(int target) {
  xplog_debug << "Tuning transponder (2-knob) to " << target << "\n";
  int const current = code.get();
  // Current 1200 and target 7000 turn pair 0 from 10 to 56, which is 46 up clicks, and leave pair
  // 1 at 0.
  turn(firstPairUp, firstPairDown, pairValue(current, 0), pairValue(target, 0));
  turn(secondPairUp, secondPairDown, pairValue(current, 1), pairValue(target, 1));
}

TransponderControls4Knob::TransponderControls4Knob()
    : thousandsUp("sim/transponder/transponder_thousands_up"),
      hundredsUp("sim/transponder/transponder_hundreds_up"),
      tensUp("sim/transponder/transponder_tens_up"),
      onesUp("sim/transponder/transponder_ones_up"),
      thousandsDown("sim/transponder/transponder_thousands_down"),
      hundredsDown("sim/transponder/transponder_hundreds_down"),
      tensDown("sim/transponder/transponder_tens_down"),
      onesDown("sim/transponder/transponder_ones_down") {}

void TransponderControls4Knob::tune(int target) {
  xplog_debug << "Tuning transponder (4-knob) to " << target << "\n";
  int const current = code.get();
  Commandref const* ups[] = {&thousandsUp, &hundredsUp, &tensUp, &onesUp};
  Commandref const* downs[] = {&thousandsDown, &hundredsDown, &tensDown, &onesDown};
  for (int position = 0; position < 4; ++position)
    turn(*ups[position], *downs[position], transponderDigit(current, position), transponderDigit(target, position));
}

TransponderControlsDigits::TransponderControlsDigits()
    : digitCommands(numberedCommands<8>("sim/transponder/transponder_digit_", 0)),
      clear("sim/transponder/transponder_CLR") {}

void TransponderControlsDigits::tune(int target) {
  xplog_debug << "Tuning transponder (digits) to " << target << "\n";
  if (refuseCode(target)) return;
  press(clear);
  // Digit d presses digitCommands[d], the command numbered d; refuseCode has already ruled out 8
  // and 9, which have no slot.
  for (int position = 0; position < 4; ++position) press(digitCommands[transponderDigit(target, position)]);
}

TransponderControlsG1000::TransponderControlsG1000() : softKeys(numberedCommands<8>("sim/GPS/g1000n1_softkey", 1)) {}

void TransponderControlsG1000::tune(int target) {
  xplog_debug << "Tuning transponder (G1000) to " << target << "\n";
  if (refuseCode(target)) return;
  press(softKeys[7], 2);  // the transponder page, then code entry
  // Digit d presses softKeys[d], which is soft key d + 1: 7000 presses keys 8, 1, 1, 1.
  for (int position = 0; position < 4; ++position) press(softKeys[transponderDigit(target, position)]);
}

void TransponderControlsG1000::ident() const {
  // Soft key 8, then soft key 7.
  press(softKeys[7]);
  press(softKeys[6]);
}
