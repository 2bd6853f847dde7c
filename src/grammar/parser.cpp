// The grammar object's construction: the vocabulary layers, the category builders,
// the autopilot value, switch, APU generator and sync phrases, the custom phrases, and
// the root rule with its optional leading "copilot".
#include "grammar/parser.h"

#include <sstream>
#include <tuple>

#include "commands/apu_commands.h"
#include "commands/autopilot_commands.h"
#include "commands/switch_commands.h"

namespace {

using CommandPtr = Parser::CommandPtr;

// Scale a spoken count: 5 gives 500 here and 5000 below.
int times100(int n) { return 100 * n; }
int times1000(int n) { return 1000 * n; }
// Adds a pair of values that were spoken as one number.
int sum(std::tuple<int, int> pair) { return std::get<0>(pair) + std::get<1>(pair); }
// Three spoken digits as one number: 1, 2 and 5 give 100 + 20 + 5 = 125.
int threeDigits(std::tuple<int, int, int> d) { return 100 * std::get<0>(d) + 10 * std::get<1>(d) + std::get<2>(d); }

// Each builder turns the value of one set rule into its command object, so all the alternatives
// share the CommandPtr type.
CommandPtr syncCommand(sync_type target) { return std::make_unique<SyncCommand const>(target); }
CommandPtr courseCommand(std::tuple<course_t, int> v) {
  return std::make_unique<SetCourseCommand const>(std::get<0>(v), std::get<1>(v));
}
CommandPtr headingCommand(int degrees) { return std::make_unique<SetHeadingCommand const>(degrees); }
// The bool is true when the altitude was spoken as a flight level and false for a plain altitude,
// as the attrs below set it.
CommandPtr altitudeCommand(std::tuple<int, bool> v) {
  return std::make_unique<SetAltitudeCommand const>(std::get<0>(v), std::get<1>(v));
}
CommandPtr decisionHeightCommand(int feet) { return std::make_unique<SetDecisionHeightCommand const>(feet); }
CommandPtr speedCommand(std::tuple<int, speed_type_t> v) {
  return std::make_unique<SetSpeedCommand const>(std::get<0>(v), std::get<1>(v));
}
// Descending rates are negative.
CommandPtr vspeedCommand(std::tuple<int, up_down_t> v) {
  // Example: 1500 with Down gives a rate of -1500.
  const int rate = std::get<0>(v);
  return std::make_unique<SetVSpeedCommand const>(std::get<1>(v) == up_down_t::Up ? rate : -rate);
}
CommandPtr switchCommand(std::tuple<simple_switch_t, on_off_t> v) {
  return std::make_unique<SimpleSwitchCommand const>(std::get<0>(v), std::get<1>(v));
}
CommandPtr altimeterCommand(std::tuple<int, pressure_unit_t> v) {
  return std::make_unique<SetAltimeterCommand const>(std::get<0>(v), std::get<1>(v));
}
CommandPtr apuGeneratorCommand(on_off_t state) { return std::make_unique<APUGenSwitchCommand const>(state); }

// The phrases that set autopilot targets, the altimeter, a switch or the APU
// generator, or synchronise a target: the first ten alternatives of the command rule,
// each already turned into its command.
ParserRef<CommandPtr> valueAndSwitchCommands(const Parser& p) {
  // Word rules.
  ParserNode<std::nullptr_t> sync("sync");
  ParserNode<std::nullptr_t> current("current");
  ParserNode<up_down_t> climbdescend("climbdescend");
  ParserNode<course_t> course_type("course_type");
  ParserNode<std::nullptr_t> altimeter("altimeter");
  ParserNode<std::nullptr_t> apu_gen("apu_gen");
  // Number rules.
  ParserNode<int> vspeed("vspeed");
  ParserNode<int> vspeed_two_digit_hundred("vspeed_two_digit_hundred");
  ParserNode<int> vspeed_thousand_hundred("vspeed_thousand_hundred");
  ParserNode<int> speeddigits("speeddigits");
  ParserNode<int> speednumber("speednumber");
  ParserNode<std::nullptr_t> speed_w("speed_w");
  // Set-command rules and the rules they use.
  ParserNode<sync_type> sync_mode("sync_mode");
  ParserNode<std::tuple<course_t, int>> course_set_command("course_set_command");
  ParserNode<std::nullptr_t> set_select("set_select");
  ParserNode<int> heading_bug_set_command("heading_bug_set_command");
  ParserNode<std::tuple<int, bool>> altitude_bug_set_command("altitude_bug_set_command");
  ParserNode<int> dh_bug_set_command("dh_bug_set_command");
  ParserNode<std::nullptr_t> decision_height("decision_height");
  ParserNode<std::tuple<int, speed_type_t>> speed_bug_set_command("speed_bug_set_command");
  ParserNode<std::tuple<int, up_down_t>> vspeed_bug_set_command("vspeed_bug_set_command");
  ParserNode<std::tuple<simple_switch_t, on_off_t>> simple_switch_set_command("simple_switch_set_command");
  ParserNode<simple_switch_t> simple_switch("simple_switch");
  ParserNode<std::tuple<int, pressure_unit_t>> altimeter_set_command("altimeter_set_command");
  ParserNode<on_off_t> apu_gen_command("apu_gen_command");
  ParserNode<sync_type> sync_command("sync_command");

  sync = lit("sync") | lit("sync_2");
  current = lit("current") | lit("current_2") | lit("current_3");
  // Four climbing words and four descending words, each giving the direction that vspeedCommand
  // turns into a sign.
  climbdescend = (lit("climbing") | lit("climb") | lit("up") | lit("plus")) >> attr(up_down_t::Up) |
                 (lit("descending") | lit("descend") | lit("down") | lit("minus")) >> attr(up_down_t::Down);
  // Each selector word carries its course_t as its value.
  course_type = lit("NAV1", course_t::NAV1) | lit("NAV2", course_t::NAV2) | lit("HSI", course_t::HSI);
  altimeter = opt(p.the) >> opt(lit("baro") | lit("barometric")) >>
              (lit("QNH") | lit("QNH_2") | lit("altimeters_2") | lit("altimeters") | lit("altimeter_2") |
               lit("altimeter"));
  apu_gen = p.apu >> lit("generator");

  // The thousands form comes first among the alternatives; the units words after the number are
  // optional.
  vspeed = (vspeed_thousand_hundred | vspeed_two_digit_hundred) >> opt(lit("feet") >> opt(lit("per") >> lit("minute")));
  // A tens word alone before "hundred" is no vertical speed.
  vspeed_two_digit_hundred =
      ((p.teens_digit | (p.tens_digit >> p.digit_nonzero)[sum] | p.digit) >> p.hundredw)[times100];
  // Example: 2 thousand 5 hundred gives 2000 + 500 = 2500; without a hundreds part attr(0) adds
  // nothing, so 2 thousand gives 2000.
  vspeed_thousand_hundred =
      (p.digit[times1000] >> p.thousandw >> ((p.digit >> p.hundredw)[times100] | attr(0)))[sum];
  speeddigits = (p.digit >> p.digit >> p.digit)[threeDigits];
  // "hundred" alone counts as one hundred.
  speednumber = ((p.digit | attr(1))[times100] >> p.hundredw >> opt(p.andw) >> (p.two_digit_number | attr(0)))[sum] |
                p.two_digit_number;
  speed_w = lit("speed") | lit("airspeed");

  // Each target that can be synced is named in words and mapped to its sync_type by attr.
  sync_mode = lit("heading") >> opt(lit("bug")) >> attr(sync_type::HEADING) |
              lit("vertical") >> lit("speed") >> attr(sync_type::VSPEED) | lit("pitch") >> attr(sync_type::PITCH) |
              lit("altitude") >> opt(lit("bug")) >> attr(sync_type::ALTITUDE) | speed_w >> attr(sync_type::SPEED);
  // Without a selector the course is the HSI's.
  course_set_command = opt(lit("set")) >> (lit("course") >> (opt(p.on) >> course_type >> p.heading |
                                                             swapTuple(p.heading >> opt(p.on) >> course_type) |
                                                             attr(course_t::HSI) >> p.heading) |
                                           course_type >> lit("course") >> p.heading);
  set_select = lit("set") | lit("select");
  heading_bug_set_command = opt(set_select) >> lit("heading") >> opt(lit("bug")) >> p.heading;
  // A bare flight level needs no "altitude", but then takes no "set" either.
  altitude_bug_set_command =
      opt(set_select) >> lit("altitude") >> opt(lit("bug")) >>
          (p.altitude >> attr(false) | p.flight_level >> attr(true)) |
      p.flight_level >> attr(true);
  // decision_height is assigned only on the next line, after this rule already refers to it.
  dh_bug_set_command = opt(lit("set") | lit("select")) >> decision_height >> p.altitude;
  decision_height = opt(lit("landing")) >> lit("decision") >> lit("height") | lit("minimums");
  // The unit follows from how the value was spoken: a Mach number, a percentage followed by "N1",
  // or digits or a number with an optional "knots". A bare Mach number needs the set, turn or
  // select verb.
  speed_bug_set_command =
      opt(p.set_turn_select) >> speed_w >> opt(lit("bug")) >>
          (p.machnumber >> attr(speed_type_t::Mach) | p.percentage >> lit("N1") >> attr(speed_type_t::N1Percent) |
           (speeddigits | speednumber) >> opt(lit("knots")) >> attr(speed_type_t::Knots)) |
      p.set_turn_select >> p.machnumber >> attr(speed_type_t::Mach);
  // The direction may come before or after the rate; swapTuple puts it second, so the tuple is
  // always (rate, direction).
  vspeed_bug_set_command = opt(p.set_turn_select) >> lit("vertical") >> lit("speed") >> opt(lit("target")) >>
                           (vspeed >> climbdescend | swapTuple(climbdescend >> vspeed));
  // In the verb-first shape the on/off verb comes first, and swapTuple turns it into the (switch,
  // state) order of the other shape.
  simple_switch_set_command =
      opt(p.set_turn_select | p.switch_word) >> opt(p.the) >> simple_switch >> opt(p.to) >> p.onoff |
      swapTuple(p.onoffverb >> opt(p.the) >> simple_switch);
  // The four switch groups come from the category builders, and the ice switches reach the grammar
  // only through switch_ice here.
  simple_switch = p.switch_fuel | p.switch_ice | p.switch_electrical | p.switch_mechanical;
  // A pressure value needs the altimeter words before or after it, while standard pressure may
  // also be said alone.
  altimeter_set_command = opt(p.put_bring_set_select) >>
                          (p.baro_pressure >> p.on >> altimeter | altimeter >> p.baro_pressure |
                           opt(altimeter >> opt(p.to)) >> p.baro_pressure_std);
  apu_gen_command = opt(p.set_turn_select | p.switch_word) >> apu_gen >> opt(p.to) >> p.onoff |
                    p.onoffverb >> apu_gen;
  // "sync" may come before or after the target.
  sync_command = sync >> opt(current) >> sync_mode | sync_mode >> sync;

  // The ten set and switch alternatives, each mapped to its command, so that the result joins the
  // other command rules as one alternative.
  return sync_command[syncCommand] | course_set_command[courseCommand] | heading_bug_set_command[headingCommand] |
         altitude_bug_set_command[altitudeCommand] | dh_bug_set_command[decisionHeightCommand] |
         speed_bug_set_command[speedCommand] | vspeed_bug_set_command[vspeedCommand] |
         simple_switch_set_command[switchCommand] | altimeter_set_command[altimeterCommand] |
         apu_gen_command[apuGeneratorCommand];
}

}  // namespace

Parser::Parser(std::vector<std::shared_ptr<CustomCommandRecord>> const& customCommands, std::ostream& log) {
  // The category builders define the member rules, such as the switch groups and the command_
  // rules, that valueAndSwitchCommands and command_rle combine below.
  createAudioCommands();
  createAutopilotCommands();
  createElectricalCommands();
  createEngineCommands();
  createFuelCommands();
  createIceCommands();
  createMechanicalCommands();
  createRadioCommands();
  createSimCommands();
  createSystemsCommands();

  const ParserRef<CommandPtr> valueAndSwitch = valueAndSwitchCommands(*this);
  // The result is empty when no record can be spoken, and the root rule is then built without a
  // custom branch.
  const auto customCommandRule = createCustomCommandParser(customCommands, log);

  // command_ice has no body and stays out: the ice switches come through the switch
  // phrases above.
  ParserNode<CommandPtr> command_rle("command_rle");
  // All the built-in command rules in one alternative; the value and switch phrases come first.
  command_rle = valueAndSwitch | command_audio | command_autopilot | command_electrical | command_engine |
                command_fuel | command_mechanical | command_radio | command_sim | command_systems;

  // Any command may start with the word "copilot".
  const ParserRef<std::nullptr_t> copilot = opt(lit("copilot"));
  if (customCommandRule) {
    // endOfInput makes a match use every recognized word, so a phrase with extra trailing words
    // fails instead of matching a prefix.
    full_parser = copilot >> (command_rle | *customCommandRule) >> endOfInput();
  } else {
    full_parser = copilot >> command_rle >> endOfInput();
  }
}

// Writes the grammar reachable from the root rule in JSGF form and returns it as one string.
std::string Parser::getJsgf() const {
  std::ostringstream out;
  full_parser.writeJSGF(out);
  return out.str();
}
