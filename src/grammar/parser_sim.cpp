// Simulator phrases: pausing and resuming, and the camera views (named cameras, and
// looking in a direction).
#include "commands/switch_commands.h"
#include "commands/view_commands.h"
#include "grammar/parser.h"

namespace {
// Discards a number's value, so a number rule can stand as a plain word.
std::nullptr_t dropNumber(int) { return nullptr; }

// The verb's state goes to the Pause switch: pause gives On, the resume verbs give Off.
Parser::CommandPtr pauseCommand(on_off_t state) {
  return std::make_unique<SimpleSwitchCommand const>(simple_switch_t::Pause, state);
}
Parser::CommandPtr viewCommand(view_type view) { return std::make_unique<ViewCommand const>(view); }
}  // namespace

void Parser::createSimCommands() {
  ParserNode<on_off_t> pause_verb("pause_verb");
  ParserNode<std::nullptr_t> simulator("simulator");
  ParserNode<on_off_t> pause_command("pause_command");
  ParserNode<view_type> camera_type("camera_type");
  ParserNode<std::nullptr_t> ninety_degrees("ninety_degrees");
  ParserNode<std::nullptr_t> fortyfive_degrees("fortyfive_degrees");
  ParserNode<view_type> look_type("look_type");
  ParserNode<view_type> view_look("view_look");
  ParserNode<view_type> view_camera("view_camera");
  ParserNode<view_type> view_command("view_command");

  // A number spoken as a plain word of a phrase: its value is dropped.
  const auto word = [](const ParserNode<int>& number) { return number[dropNumber]; };
  // Builds a new node on each call; it is called in four places.
  const auto slight = [] { return lit("slight") | lit("slightly"); };

  pause_verb = lit("pause") >> attr(on_off_t::On) |
               (lit("unpause") | lit("resume") | lit("continue")) >> attr(on_off_t::Off);
  simulator = opt(the) >> lit("simulator");
  // The verb may come after or before simulator, or stand alone: pause the simulator, simulator
  // resume, continue.
  pause_command = simulator >> pause_verb | pause_verb >> simulator | pause_verb;
  // spot alone means LinearSpot, the same as linear spot; camera after free is optional.
  camera_type = lit("chase") >> attr(view_type::Chase) | lit("circle") >> attr(view_type::Circle) |
                (lit("default") | lit("normal")) >> attr(view_type::Default) |
                (lit("HUD") | lit("HUD_2") | lit("HUD_3")) >> attr(view_type::Hud) |
                lit("free") >> opt(lit("camera")) >> attr(view_type::Free) |
                lit("ridealong") >> attr(view_type::Ridealong) | lit("runway") >> attr(view_type::Runway) |
                lit("still") >> lit("spot") >> attr(view_type::StillSpot) |
                lit("linear") >> lit("spot") >> attr(view_type::LinearSpot) |
                lit("spot") >> attr(view_type::LinearSpot) | lit("tower") >> attr(view_type::Tower);
  // Degrees may be left off after ninety.
  ninety_degrees = word(ninety) >> opt(degrees);
  // Forty five is spoken as two number words, both dropped.
  fortyfive_degrees = word(forty) >> word(five) >> opt(degrees);
  // One thirty five after a side gives the 135 view, as does far before it. Forty five, slight,
  // slightly or a bit give 45. The side alone, ninety degrees or wing give 90.
  look_type = lit("up") >> attr(view_type::Up) | lit("down") >> attr(view_type::Down) |
              (lit("forward") | lit("forward_2") | lit("straight") | lit("front")) >> attr(view_type::Forward) |
              (lit("back") | lit("behind") | lit("backward")) >> attr(view_type::Back) |
              left >> word(one) >> word(thirty) >> word(five) >> attr(view_type::Left135) |
              lit("far") >> left >> attr(view_type::Left135) |
              left >> fortyfive_degrees >> attr(view_type::Left45) |
              left >> slight() >> attr(view_type::Left45) | slight() >> left >> attr(view_type::Left45) |
              left >> a_word >> lit("bit") >> attr(view_type::Left45) |
              left >> opt(ninety_degrees | lit("wing")) >> attr(view_type::Left90) |
              right >> word(one) >> word(thirty) >> word(five) >> attr(view_type::Right135) |
              lit("far") >> right >> attr(view_type::Right135) |
              right >> fortyfive_degrees >> attr(view_type::Right45) |
              right >> slight() >> attr(view_type::Right45) | slight() >> right >> attr(view_type::Right45) |
              right >> a_word >> lit("bit") >> attr(view_type::Right45) |
              right >> opt(ninety_degrees | lit("wing")) >> attr(view_type::Right90);
  // Look or view before the direction, or view after it: look left, left view.
  view_look = (lit("look") | lit("view")) >> look_type | look_type >> lit("view");
  // The same two orders for a named camera: view chase, tower view.
  view_camera = lit("view") >> camera_type | camera_type >> lit("view");
  view_command = view_look | view_camera;

  // Pause phrases become pause commands, and view phrases become view commands.
  command_sim = pause_command[pauseCommand] | view_command[viewCommand];
}
