// The electrical category: batteries, generators, avionics and the master switch as
// whole phrases, and the names of the exterior lights and cabin signs as switch names.
#include <cstddef>
#include <tuple>

#include "commands/switch_commands.h"
#include "grammar/parser.h"
#include "grammar/value_conversions.h"

void Parser::createElectricalCommands() {
  ParserNode<std::nullptr_t> batteries("batteries");
  batteries = lit("battery") | lit("batteries");
  ParserNode<std::nullptr_t> generator("generator");
  generator = lit("generator") | lit("generators") | lit("alternator") | lit("alternators");
  // "battery" alone means all batteries; only batteries one and two have numbers.
  ParserNode<simple_switch_t> electrical_system_switch("electrical_system_switch");
  electrical_system_switch =
      lit("battery") >> onew >> opt(switch_word) >> attr(simple_switch_t::Battery1) |
      lit("battery") >> twow >> opt(switch_word) >> attr(simple_switch_t::Battery2) |
      opt(lit("all")) >> batteries >> opt(switch_word) >> attr(simple_switch_t::BatteryAll) |
      opt(lit("all")) >> generator >> opt(switch_word) >> attr(simple_switch_t::GeneratorAll) |
      lit("avionics") >> opt(lit("master")) >> opt(switch_word) >> attr(simple_switch_t::Avionics) |
      lit("master") >> opt(switch_word) >> attr(simple_switch_t::MasterSwitch);
  ParserNode<on_off_t> electrical_connect_verb("electrical_connect_verb");
  electrical_connect_verb = lit("disconnect") >> attr(on_off_t::Off) | lit("connect") >> attr(on_off_t::On);
  // The state at the end, or as the verb in front.
  ParserNode<std::tuple<simple_switch_t, on_off_t>> electrical_switch_command("electrical_switch_command");
  electrical_switch_command =
      opt(set_turn_select | switch_word) >> opt(the) >> electrical_system_switch >> opt(to) >> onoff |
      swapTuple<simple_switch_t, on_off_t>((onoffverb | electrical_connect_verb) >> opt(the) >>
                                           electrical_system_switch);
  command_electrical = electrical_switch_command[toCommand<SimpleSwitchCommand>()];

  ParserNode<std::nullptr_t> lights("lights");
  lights = lit("lights") | lit("light");
  ParserNode<std::nullptr_t> anticollision("anticollision");
  anticollision = lit("anticollision_2") | lit("anticollision");
  // Words compare exactly: the recognizer's word for the nav lights is "NAV".
  switch_electrical = lit("landing") >> lights >> attr(simple_switch_t::LandingLights) |
                      (lit("navigation") | lit("NAV") | lit("position")) >> lights >> attr(simple_switch_t::NavLights) |
                      lit("taxi") >> lights >> attr(simple_switch_t::TaxiLights) |
                      lit("strobe") >> lights >> attr(simple_switch_t::StrobeLights) |
                      anticollision >> lights >> attr(simple_switch_t::StrobeLights) |
                      opt(lit("rotating")) >> (lit("beacon_2") | lit("beacon")) >> opt(lights) >>
                          attr(simple_switch_t::BeaconLights) |
                      opt(lit("fasten")) >> lit("seatbelt") >> (lit("sign") | lights) >>
                          attr(simple_switch_t::SeatBeltSign) |
                      opt(lit("no")) >> lit("smoking") >> (lit("sign") | lights) >> attr(simple_switch_t::SmokingSign);
}
