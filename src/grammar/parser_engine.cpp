// The engine category: naming an engine, all throttles and all mixture levers, engine
// start and stop, the APU, and the magnetos.
#include <cstddef>
#include <tuple>

#include "commands/apu_commands.h"
#include "commands/engine_commands.h"
#include "grammar/parser.h"
#include "grammar/value_conversions.h"

namespace {
using SideStateEngine = std::tuple<left_right_type, on_off_t, int>;
using StateSideEngine = std::tuple<on_off_t, left_right_type, int>;
using EngineSideState = std::tuple<int, left_right_type, on_off_t>;

// Engines are spoken from one, counted from zero.
int engineIndex(int spoken) { return spoken - 1; }
// Reorders a (side, state, engine) result into the (engine, side, state) tuple the magneto command
// is built from.
EngineSideState sideFirst(SideStateEngine v) { return {std::get<2>(v), std::get<0>(v), std::get<1>(v)}; }
// The same target order, for phrases that put the state before the side.
EngineSideState stateFirst(StateSideEngine v) { return {std::get<2>(v), std::get<1>(v), std::get<0>(v)}; }
}  // namespace

// Builds the engine phrases as local nodes and stores only the finished alternative in
// command_engine.
void Parser::createEngineCommands() {
  ParserNode<std::nullptr_t> start("start"), startup("startup"), stop("stop");
  // Suffixed words are further pronunciations; the recognizer hands over the plain word.
  start = lit("start_2") | lit("start_3") | lit("start_4") | lit("start_5") | lit("start");
  startup = lit("startup_2") | lit("startup");
  stop = lit("stop_2") | lit("stop");

  ParserNode<int> engine_number("engine_number"), engine_number_number("engine_number_number");
  // Only engines one to eight can be named by number; engineIndex turns "engine three" into 2.
  engine_number_number = one | two | three | four | five | six | seven | eight;
  // "right" is the second engine whatever the engine count.
  engine_number = engine_number_number[engineIndex] | left >> attr(0) | right >> attr(1);
  ParserNode<int> engine_name("engine_name");
  // "engine number two" gives 1, "the engine" and "left engine" give 0, and "right engine" gives
  // 1; the numbered form takes no "the".
  engine_name = lit("engine") >> opt(lit("number")) >> engine_number | the >> lit("engine") >> attr(0) |
                opt(the) >> (left >> attr(0) | right >> attr(1)) >> lit("engine");

  ParserNode<FractionOrPercentage> throttle_value("throttle_value"), throttle_all_command("throttle_all_command");
  // "full" and "idle" are read as 100 and 0 percent, while a spoken fraction keeps its own form
  // through fractionForm.
  throttle_value = (percentage | lit("full", 100) | lit("idle", 0))[percentageForm] | fraction[fractionForm];
  // The value may come after "throttle" or before it.
  throttle_all_command = opt(put_bring_set_select) >> lit("throttle") >> throttle_value |
                         opt(put_bring_set_select) >> throttle_value >> lit("throttle");
  ParserNode<FractionOrPercentage> mixture_value("mixture_value"), mixture_all_command("mixture_all_command");
  // "lean" is 0 percent and "rich" is 100 percent; a leading "full" changes neither.
  mixture_value =
      (percentage | opt(lit("full")) >> (lit("lean", 0) | lit("rich", 100)))[percentageForm] | fraction[fractionForm];
  mixture_all_command = opt(put_bring_set_select) >> lit("mixture") >> mixture_value |
                        opt(put_bring_set_select) >> mixture_value >> lit("mixture");

  ParserNode<std::nullptr_t> engine_start_verb("engine_start_verb"), engine_stop_verb("engine_stop_verb");
  engine_start_verb = startup | start;
  // Stopping can be "stop", "shut down" or "kill".
  engine_stop_verb = stop | lit("shut") >> lit("down") | lit("kill");
  ParserNode<on_off_t> enginestartstop_verb("enginestartstop_verb");
  // "turn" followed by on or off also serves as the verb, so "turn on engine two" reads like
  // "start engine two".
  enginestartstop_verb = engine_start_verb >> attr(on_off_t::On) | engine_stop_verb >> attr(on_off_t::Off) |
                         lit("turn") >> onoff;
  ParserNode<std::tuple<int, on_off_t>> engine_start_command("engine_start_command");
  // The verb comes first and is swapped to (engine, state): "start engine two" gives (On, 1) and
  // then (1, On), while "turn engine two off" already yields (1, Off).
  engine_start_command = swapTuple<int, on_off_t>(enginestartstop_verb >> engine_name) |
                         lit("turn") >> engine_name >> onoff;
  ParserNode<on_off_t> apu_start_command("apu_start_command");
  // The APU takes a verb in front ("start the apu") or a state or verb after it ("apu off", "set
  // apu start").
  apu_start_command = enginestartstop_verb >> apu | opt(set_turn_select) >> apu >> (onoff | enginestartstop_verb);

  ParserNode<std::nullptr_t> magnetos("magnetos");
  // An optional "the" or "both" may come before "magnetos".
  magnetos = opt(the | lit("both")) >> lit("magnetos");
  ParserNode<std::nullptr_t> toforon("toforon");
  toforon = to | for_ | on;
  // One magneto: (engine, side, state); a phrase without an engine means the first.
  ParserNode<EngineSideState> magneto_command("magneto_command");
  // "turn the left magneto off" gives (Left, Off, 0), reordered to (0, Left, Off); "turn off right
  // magneto" gives (Off, Right, 0), reordered to (0, Right, Off).
  magneto_command = (set_turn_select >> (opt(the) >> left_right) >> lit("magneto") >> opt(toforon) >> onoff >>
                     opt(toforon) >> (attr(0) | engine_name))[sideFirst] |
                    (set_turn_select >> onoff >> (opt(the) >> left_right) >> lit("magneto") >>
                     (attr(0) | (opt(toforon) >> engine_name)))[stateFirst];
  // The magneto switch: (engine, position).
  ParserNode<std::tuple<int, magneto_pair_state>> magneto_pair_command("magneto_pair_command");
  ParserNode<magneto_pair_state> mag_state("mag_state");
  // The switch has no position called on: on means both.
  mag_state = (on | lit("both")) >> attr(magneto_pair_state::Both) | left >> attr(magneto_pair_state::Left) |
              right >> attr(magneto_pair_state::Right) | off >> attr(magneto_pair_state::Off);
  // Three orders are accepted: "set magnetos left", "set left magnetos" and "set magnetos to
  // both". The first two yield (position, engine) and are swapped, so "set magnetos left" gives
  // (Left, 0) and then (0, Left).
  magneto_pair_command =
      swapTuple<int, magneto_pair_state>(set_turn_select >> magnetos >> mag_state >> opt(toforon) >>
                                         (attr(0) | engine_name)) |
      swapTuple<int, magneto_pair_state>(set_turn_select >> mag_state >> magnetos >> opt(toforon) >>
                                         (attr(0) | engine_name)) |
      set_turn_select >> (attr(0) | engine_name) >> magnetos >> opt(toforon) >> mag_state;

  // The singular "magneto" and the plural "magnetos" are separate words, so the one-magneto
  // phrases and the switch phrases do not begin alike.
  command_engine = magneto_command[toCommand<MagnetoCommand>()] |
                   magneto_pair_command[toCommand<MagnetoPairCommand>()] |
                   throttle_all_command[toCommand<ThrottleAllCommand>()] |
                   mixture_all_command[toCommand<MixtureAllCommand>()] |
                   engine_start_command[toCommand<EngineStartCommand>()] |
                   apu_start_command[toCommand<APUStartCommand>()];
}
