// Radio panel phrases: tuning a COM, NAV or ADF radio (active, standby or default
// slot), swapping a radio's frequencies, and the transponder's code and mode.
#include "commands/radio_commands.h"
#include "commands/transponder_commands.h"
#include "grammar/parser.h"

namespace {
// What the word guard yields in place of a spoken COM frequency.
constexpr int guardFrequencyHz = 121'500'000;
constexpr int vfrSquawk = 1200;

using CommandPtr = Parser::CommandPtr;

// A tens word plus its units: twenty then five gives 25.
int pairSum(std::tuple<int, int> p) { return std::get<0>(p) + std::get<1>(p); }
int twoDigits(std::tuple<int, int> p) { return 10 * std::get<0>(p) + std::get<1>(p); }
// Joins the two halves of a squawk code: seventy seven then hundred gives 100 * 77 + 0 = 7700.
int twoPairs(std::tuple<int, int> p) { return 100 * std::get<0>(p) + std::get<1>(p); }

// A verb's on or off, through the on/off/standby intermediate, as a transponder mode.
on_off_standby_t verbState(on_off_t state) {
  // Any value other than On becomes Off.
  return state == on_off_t::On ? on_off_standby_t::On : on_off_standby_t::Off;
}
// Standby, like Off, becomes Off here.
transponder_mode_type verbMode(on_off_standby_t state) {
  return state == on_off_standby_t::On ? transponder_mode_type::On : transponder_mode_type::Off;
}

// The tuple's radio, slot and frequency go to the command in that order.
CommandPtr tuneCommand(std::tuple<radio_t, active_standby_default_t, int> v) {
  return std::make_unique<TuneRadioCommand const>(std::get<0>(v), std::get<1>(v), std::get<2>(v));
}
CommandPtr switchCommand(radio_t radio) { return std::make_unique<SwitchRadioCommand const>(radio); }
CommandPtr squawkCommand(int code) { return std::make_unique<SetTransponderCommand const>(code); }
CommandPtr modeCommand(transponder_mode_type mode) { return std::make_unique<TransponderModeCommand const>(mode); }
}  // namespace

void Parser::createRadioCommands() {
  ParserNode<radio_t> radio("radio");
  ParserNode<std::tuple<radio_t, active_standby_default_t, int>> com_freq_command("com_freq_command");
  ParserNode<int> guard_freq("guard_freq");
  ParserNode<active_standby_default_t> radio_active_standby("radio_active_standby");
  ParserNode<radio_t> com_switch_command("com_switch_command");
  ParserNode<std::nullptr_t> transfer_word("transfer_word");
  ParserNode<transponder_mode_type> transponder_mode_command("transponder_mode_command");
  ParserNode<std::nullptr_t> alt("alt");
  ParserNode<transponder_mode_type> transpondermode("transpondermode");
  ParserNode<int> transponder_set_command("transponder_set_command");
  ParserNode<int> transponder_digit("transponder_digit");
  ParserNode<int> transponder_teens_digit("transponder_teens_digit");
  ParserNode<int> transponder_tens_digit("transponder_tens_digit");
  ParserNode<int> transponder_digit_pair("transponder_digit_pair");
  ParserNode<int> transponder_vfr("transponder_vfr");
  ParserNode<int> transponder_code("transponder_code");

  radio = com_radio | nav_radio | adf_radio;
  guard_freq = opt(on) >> lit("guard") >> attr(guardFrequencyHz);
  // attr matches wherever it is tried, so this rule never fails; with no slot word the slot is
  // Default.
  radio_active_standby = lit("active", active_standby_default_t::Active) |
                         lit("standby", active_standby_default_t::Standby) | attr(active_standby_default_t::Default);
  // Guard is a COM frequency only.
  com_freq_command = opt(lit("tune") | set_turn_select) >>
                     (com_radio >> radio_active_standby >> opt(to) >> (vhf_com_freq | guard_freq) |
                      nav_radio >> radio_active_standby >> opt(to) >> vhf_nav_freq |
                      adf_radio >> radio_active_standby >> opt(to) >> adf_freq);
  // Keeps only the radio; the transfer verb yields nothing.
  com_switch_command = transfer_word >> radio;
  transfer_word = lit("switch") | lit("flip") | lit("transfer") | lit("exchange");

  alt = lit("ALT") | lit("ALT_2");
  // Each alternative is its own sequence, since >> binds tighter than |. Both on standby and
  // standby give Standby, and mode C gives Alt.
  transpondermode = opt(on) >> lit("standby", transponder_mode_type::Standby) | on >> attr(transponder_mode_type::On) |
                    off >> attr(transponder_mode_type::Off) | lit("test") >> attr(transponder_mode_type::Test) |
                    (alt | lit("altitude") | lit("mode") >> lit("C")) >> attr(transponder_mode_type::Alt);
  // Three phrasings: set the transponder to a mode, put the transponder on standby, or an on or
  // off verb before the transponder. In the last, the verb's state passes through verbState and
  // then verbMode.
  transponder_mode_command =
      opt(set_turn_select) >> opt(the) >> lit("transponder") >> opt(to) >> transpondermode >> opt(lit("mode")) |
      lit("put") >> opt(the) >> lit("transponder") >> opt(on) >> lit("standby") >>
          attr(transponder_mode_type::Standby) |
      onoffverb[verbState][verbMode] >> opt(the) >> lit("transponder");

  // Squawk codes are four octal digits, spoken in two pairs; the int carries them as
  // decimal digits (7700 for 7700, 123 for 0123).
  transponder_set_command = (lit("squawk") | opt(set_turn_select) >> opt(the) >> lit("transponder")) >> opt(to) >>
                            transponder_code;
  // Eight and nine are left out, so no digit of a code can exceed 7.
  transponder_digit = zero | one | two | three | four | five | six | seven;
  transponder_teens_digit = ten | eleven | twelve | thirteen | fourteen | fifteen | sixteen | seventeen;
  // Zero counts as a tens word, so zero five gives 5 here as well as through the digit pair.
  transponder_tens_digit = zero | twenty | thirty | forty | fifty | sixty | seventy;
  transponder_digit_pair =
      (transponder_tens_digit >> (transponder_digit | attr(0)))[pairSum] | transponder_teens_digit |
      (transponder_digit >> transponder_digit)[twoDigits];
  // Twelve hundred also parses through transponder_code's pair path as 12 and 0, giving 1200 a
  // second time.
  transponder_vfr = lit("VFR", vfrSquawk) | lit("twelve") >> lit("hundred") >> attr(vfrSquawk);
  // One two three four gives 12 and 34, so 100 * 12 + 34 = 1234; a pair followed by hundred gives
  // a code ending in 00.
  transponder_code =
      (transponder_digit_pair >> (transponder_digit_pair | hundredw >> attr(0)))[twoPairs] | transponder_vfr;

  // Each parse becomes its own command through the conversion.
  command_radio = com_freq_command[tuneCommand] | com_switch_command[switchCommand] |
                  transponder_set_command[squawkCommand] | transponder_mode_command[modeCommand];
}
