// Autopilot, autothrottle and flight director switching, and the autopilot modes, in
// object-first ("heading hold off") and verb-first ("disengage heading hold") order.
#include "commands/autopilot_commands.h"
#include "grammar/parser.h"

namespace {
using CommandPtr = Parser::CommandPtr;

// Unpacks a (mode, state) tuple into the mode command; both spoken orders below are brought into
// this tuple order first.
CommandPtr modeCommand(std::tuple<ap_mode_t, on_off_t> v) {
  return std::make_unique<SetAPModeCommand const>(std::get<0>(v), std::get<1>(v));
}
CommandPtr autopilotCommand(on_off_t state) { return std::make_unique<AutopilotCommand const>(state); }
CommandPtr autothrottleCommand(on_off_t state) { return std::make_unique<AutothrottleCommand const>(state); }
CommandPtr flightDirectorCommand(on_off_t state) { return std::make_unique<FlightDirectorCommand const>(state); }
}  // namespace

// Builds every autopilot phrase as a local node and stores only the finished alternative in
// command_autopilot.
void Parser::createAutopilotCommands() {
  ParserNode<ap_mode_t> ap_mode_ahld("ap_mode_ahld");
  ParserNode<ap_mode_t> ap_mode_hnav("ap_mode_hnav");
  ParserNode<ap_mode_t> ap_mode_vnav("ap_mode_vnav");
  ParserNode<ap_mode_t> ap_mode_loc("ap_mode_loc");
  ParserNode<ap_mode_t> ap_modes_spd_intv("ap_modes_spd_intv");
  ParserNode<ap_mode_t> ap_modes_spd_hld("ap_modes_spd_hld");
  ParserNode<ap_mode_t> ap_mode_flch("ap_mode_flch");
  ParserNode<ap_mode_t> ap_mode_apch("ap_mode_apch");
  ParserNode<ap_mode_t> ap_mode_hsel("ap_mode_hsel");
  ParserNode<ap_mode_t> ap_mode_pitch("ap_mode_pitch");
  ParserNode<ap_mode_t> ap_mode_vshld("ap_mode_vshld");
  ParserNode<ap_mode_t> ap_mode("ap_mode");
  ParserNode<on_off_t> ap_mode_verb("ap_mode_verb");
  ParserNode<std::tuple<ap_mode_t, on_off_t>> autopilot_mode_command("autopilot_mode_command");
  ParserNode<on_off_t> onoffapverb("onoffapverb");
  ParserNode<on_off_t> autopilot_command("autopilot_command");
  ParserNode<on_off_t> autothrottle_command("autothrottle_command");
  ParserNode<on_off_t> flightdirector_command("flightdirector_command");

  // Each call returns a new optional "hold" or "select", used after heading, pitch and vertical
  // speed.
  const auto hold_or_select = [] { return opt(lit("hold") | lit("select")); };

  ap_mode_ahld = lit("altitude") >> lit("hold") >> attr(ap_mode_t::AHLD);
  // The LNAV and HNAV words and the "horizontal navigation" and "lateral navigation" phrases all
  // give LNAV.
  ap_mode_hnav = (lit("LNAV") | lit("HNAV") | (lit("horizontal") | lit("lateral")) >> lit("navigation")) >>
                 attr(ap_mode_t::LNAV);
  ap_mode_vnav = (lit("VNAV") | lit("vertical") >> lit("navigation")) >> attr(ap_mode_t::VNAV);
  // The localizer words select the lateral mode; only "approach" selects APCH.
  ap_mode_loc = (lit("localizer") | lit("VOR") | lit("LOC")) >> opt(lit("hold")) >> attr(ap_mode_t::LNAV);
  // A second word is required here, unlike speed hold, where "speed" alone is enough.
  ap_modes_spd_intv = lit("speed") >> (lit("intervention_2") | lit("intervention")) >> attr(ap_mode_t::SPD_INTV);
  ap_modes_spd_hld = lit("speed") >> opt(lit("hold")) >> attr(ap_mode_t::SPD_HOLD);
  // Accepts "flight level change", "level change" and "flight change".
  ap_mode_flch = (opt(lit("flight")) >> lit("level") | lit("flight")) >> lit("change") >> attr(ap_mode_t::FLCH);
  ap_mode_apch = lit("approach") >> opt(lit("hold")) >> attr(ap_mode_t::APCH);
  ap_mode_hsel = lit("heading") >> hold_or_select() >> attr(ap_mode_t::HSEL);
  ap_mode_pitch = lit("pitch") >> hold_or_select() >> attr(ap_mode_t::PITCH_HOLD);
  // Starts with the same word as vertical navigation and differs only at "speed".
  ap_mode_vshld = lit("vertical") >> lit("speed") >> hold_or_select() >> attr(ap_mode_t::VSHLD);
  // Speed intervention is listed before speed hold, which would also match the leading "speed"; a
  // trailing "mode" is allowed after any mode.
  ap_mode = (ap_mode_ahld | ap_mode_hnav | ap_mode_vnav | ap_mode_loc | ap_modes_spd_intv | ap_modes_spd_hld |
             ap_mode_flch | ap_mode_apch | ap_mode_hsel | ap_mode_pitch | ap_mode_vshld) >>
            opt(lit("mode"));
  // Verb-first phrases such as "turn on heading hold" fail the object-first form at "on" and are
  // read through this verb: "turn on" gives On, followed by the mode.
  ap_mode_verb = onoffverb | lit("hit", on_off_t::On);
  // A mode said without a state word is switched on.
  autopilot_mode_command = opt(set_turn_select) >> (ap_mode >> (onoff | attr(on_off_t::On))) |
                           swapTuple(ap_mode_verb >> ap_mode);
  // Only the autopilot accepts "disconnect" as off; the autothrottle and flight director take the
  // plain onoffverb.
  onoffapverb = onoffverb | lit("disconnect") >> attr(on_off_t::Off);
  // Object first ends in a state ("turn the autopilot off"); verb first puts the state in front
  // ("disengage autopilot").
  autopilot_command = opt(set_turn_select) >> opt(the) >> lit("autopilot") >> onoff |
                      onoffapverb >> opt(the) >> lit("autopilot");
  autothrottle_command = opt(set_turn_select) >> opt(the) >> lit("autothrottle") >> onoff |
                         onoffverb >> opt(the) >> lit("autothrottle");
  flightdirector_command = opt(set_turn_select) >> opt(the) >> lit("flight") >> lit("director") >> onoff |
                           onoffverb >> opt(the) >> lit("flight") >> lit("director");

  // Each phrase result is wrapped in its command by the matching helper in the anonymous
  // namespace.
  command_autopilot = autopilot_mode_command[modeCommand] | autopilot_command[autopilotCommand] |
                      autothrottle_command[autothrottleCommand] | flightdirector_command[flightDirectorCommand];
}
