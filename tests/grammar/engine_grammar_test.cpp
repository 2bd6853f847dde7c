// Engine names, throttle and mixture, engine start and stop, the APU and the magnetos:
// every command a phrase gives, in execution order.
#include <gtest/gtest.h>

#include "systems_grammar_support.h"

// An amount is a percentage, a fraction or a named position: "full" and "one hundred percent" give
// 100%, "idle" and "zero" give 0%. Fractions print as spoken, so "two halves" prints 2/2 rather
// than 100%, and "half", "a half" and "one half" all print 1/2. "percent" is optional, and the
// amount may come before "throttle", as in "bring fifty throttle".
TEST(ThrottleAndMixturePhrases, PercentagesFractionsAndNamedPositions) {
  // Mixture uses "rich" and "lean" for 100% and 0%. "full" alone and "idle" belong to the throttle
  // only, so "mixture full" and "mixture idle" are rejected, as is "throttle rich". "one hundred
  // ten" is past full and expects nothing, "to" after "set throttle" breaks the phrase, and a bare
  // "throttle" has no amount.
  expectCommands(grammar().command_engine, {
      {"throttle fifty percent", {"SetThrottleAll(50%)"}},
      {"throttle fifty", {"SetThrottleAll(50%)"}},
      {"set throttle fifty percent", {"SetThrottleAll(50%)"}},
      {"fifty percent throttle", {"SetThrottleAll(50%)"}},
      {"bring fifty throttle", {"SetThrottleAll(50%)"}},
      {"throttle full", {"SetThrottleAll(100%)"}},
      {"full throttle", {"SetThrottleAll(100%)"}},
      {"throttle one hundred percent", {"SetThrottleAll(100%)"}},
      {"throttle idle", {"SetThrottleAll(0%)"}},
      {"idle throttle", {"SetThrottleAll(0%)"}},
      {"throttle zero", {"SetThrottleAll(0%)"}},
      {"throttle half", {"SetThrottleAll(1/2)"}},
      {"throttle a half", {"SetThrottleAll(1/2)"}},
      {"throttle one half", {"SetThrottleAll(1/2)"}},
      {"three quarters throttle", {"SetThrottleAll(3/4)"}},
      {"throttle two halves", {"SetThrottleAll(2/2)"}},
      {"throttle two thirds", {"SetThrottleAll(2/3)"}},
      {"mixture rich", {"SetMixtureAll(100%)"}},
      {"mixture full rich", {"SetMixtureAll(100%)"}},
      {"full rich mixture", {"SetMixtureAll(100%)"}},
      {"mixture lean", {"SetMixtureAll(0%)"}},
      {"mixture full lean", {"SetMixtureAll(0%)"}},
      {"mixture seventy five percent", {"SetMixtureAll(75%)"}},
      {"select mixture one third", {"SetMixtureAll(1/3)"}},
      {"set throttle to fifty percent", {}},
      {"throttle", {}},
      {"throttle all idle", {}},
      {"mixture full", {}},
      {"mixture idle", {}},
      {"throttle rich", {}},
      {"throttle one hundred ten", {}},
  });
}

// Engine indexes are zero-based: "engine one" gives 0 and "number eight" gives 7. "the engine",
// "left" and "port" give 0, while "right" and "starboard" give 1. "tree" counts as three, giving
// 2. Only one to eight are engine numbers, so "nine" and "zero" are rejected.
TEST(EngineStartPhrases, EngineNamesAndDirections) {
  // "shut down" is two words and "kill" also stops; the one-word "shutdown" is rejected. "turn on"
  // and "turn ... off" map to Start and Stop. Exactly one engine must be named, so "start engine",
  // "start all engines" and "start the engine one" give nothing, and the verb leads, so "engine
  // one start" fails.
  expectCommands(grammar().command_engine, {
      {"start engine one", {"EngineStart(Start,0)"}},
      {"startup engine number two", {"EngineStart(Start,1)"}},
      {"start the engine", {"EngineStart(Start,0)"}},
      {"start the left engine", {"EngineStart(Start,0)"}},
      {"start engine right", {"EngineStart(Start,1)"}},
      {"start starboard engine", {"EngineStart(Start,1)"}},
      {"start port engine", {"EngineStart(Start,0)"}},
      {"start engine left", {"EngineStart(Start,0)"}},
      {"start engine number left", {"EngineStart(Start,0)"}},
      {"start engine number eight", {"EngineStart(Start,7)"}},
      {"start engine tree", {"EngineStart(Start,2)"}},
      {"stop engine two", {"EngineStart(Stop,1)"}},
      {"shut down engine two", {"EngineStart(Stop,1)"}},
      {"kill engine two", {"EngineStart(Stop,1)"}},
      {"stop the engine", {"EngineStart(Stop,0)"}},
      {"turn on engine three", {"EngineStart(Start,2)"}},
      {"turn engine three off", {"EngineStart(Stop,2)"}},
      {"turn off the right engine", {"EngineStart(Stop,1)"}},
      {"start engine", {}},
      {"start engines", {}},
      {"start all engines", {}},
      {"engine one start", {}},
      {"shutdown engine one", {}},
      {"start engine nine", {}},
      {"start engine zero", {}},
      {"start one engine", {}},
      {"start the engine one", {}},
      {"turn engine one", {}},
  });
}

// Each variant keeps the meaning of its base verb: "stop_2" still gives Stop, and the engine index
// is 0 for "engine one".
TEST(EngineStartPhrases, PronunciationVariantsAreWordsOfTheGrammar) {
  // The recognizer cuts "start_3" to "start" before parsing, but the written grammar
  // offers every variant, so each one is a word of the rule too.
  expectCommands(grammar().command_engine, {
      {"start_3 engine one", {"EngineStart(Start,0)"}},
      {"startup_2 engine one", {"EngineStart(Start,0)"}},
      {"stop_2 engine one", {"EngineStart(Stop,0)"}},
  });
}

// The state word may come before or after "apu", as in "apu start", "set apu start" and "turn apu
// turn off". There is a single APU, so "start apu one" is rejected. "apu" and "turn the apu" carry
// no state and give nothing.
TEST(ApuPhrases, StartAndStop) {
  expectCommands(grammar().command_engine, {
      {"start apu", {"APUStart(On)"}},
      {"start the apu", {"APUStart(On)"}},
      {"apu start", {"APUStart(On)"}},
      {"turn on the apu", {"APUStart(On)"}},
      {"turn the apu on", {"APUStart(On)"}},
      {"apu on", {"APUStart(On)"}},
      {"set apu on", {"APUStart(On)"}},
      {"select the apu on", {"APUStart(On)"}},
      {"set apu start", {"APUStart(On)"}},
      {"stop apu", {"APUStart(Off)"}},
      {"kill the apu", {"APUStart(Off)"}},
      {"shut down the apu", {"APUStart(Off)"}},
      {"apu shut down", {"APUStart(Off)"}},
      {"turn the apu off", {"APUStart(Off)"}},
      {"apu off", {"APUStart(Off)"}},
      {"turn apu turn off", {"APUStart(Off)"}},
      {"apu", {}},
      {"turn the apu", {}},
      {"start apu one", {}},
  });
}

// One magneto needs a leading verb, a side and a state, so "left magneto on" without "set" or
// "turn" is rejected. The engine index is 0 unless an engine follows after "on", "to" or "for":
// "set left magneto on to engine two" gives index 1. "turn on the right magneto on engine two"
// works because its second "on" leads to the engine, while "turn on left magneto on" repeats the
// state and fails. Two sides or a doubled "the" are rejected.
TEST(MagnetoPhrases, OneMagneto) {
  expectCommands(grammar().command_engine, {
      {"set left magneto on", {"SetMag(0,Left,On)"}},
      {"turn the right magneto off", {"SetMag(0,Right,Off)"}},
      {"turn off the left magneto", {"SetMag(0,Left,Off)"}},
      {"set port magneto off", {"SetMag(0,Left,Off)"}},
      {"select starboard magneto on", {"SetMag(0,Right,On)"}},
      {"turn left magneto to on", {"SetMag(0,Left,On)"}},
      {"turn left magneto on engine two", {"SetMag(1,Left,On)"}},
      {"set left magneto on to engine two", {"SetMag(1,Left,On)"}},
      {"turn on the right magneto on engine two", {"SetMag(1,Right,On)"}},
      {"turn on the left magneto for engine number two", {"SetMag(1,Left,On)"}},
      {"turn on the left magneto engine left", {"SetMag(0,Left,On)"}},
      {"turn on the left magneto for the left engine", {"SetMag(0,Left,On)"}},
      {"set the left magneto on on the right engine", {"SetMag(1,Left,On)"}},
      {"set left magneto off on", {"SetMag(0,Left,Off)"}},
      {"left magneto on", {}},
      {"set left magneto", {}},
      {"turn on left magneto on", {}},
      {"turn on left magneto on on engine two", {}},
      {"set left right magneto on", {}},
      {"set the the left magneto on", {}},
  });
}

// The pair position is Both, Off, Left or Right, and "on" means Both: "set magnetos on left
// engine" gives Both on engine 0, while "set magnetos on left" gives Left. A side before
// "magnetos" sets the position, so "set left magnetos on" gives Left, yet "set right magnetos off"
// is rejected.
TEST(MagnetoPhrases, MagnetoSwitchPosition) {
  // The singular "magneto", the verb "switch", a doubled position and a missing verb are rejected.
  // "to both" followed by an engine after "on" fails, while "both to engine two" works. Engine
  // numbers run one to eight.
  expectCommands(grammar().command_engine, {
      {"set magnetos both", {"SetMagPair(0,Both)"}},
      {"turn magnetos on", {"SetMagPair(0,Both)"}},
      {"turn the magnetos on", {"SetMagPair(0,Both)"}},
      {"turn magnetos to on", {"SetMagPair(0,Both)"}},
      {"set both magnetos", {"SetMagPair(0,Both)"}},
      {"turn on both magnetos", {"SetMagPair(0,Both)"}},
      {"set both magnetos on", {"SetMagPair(0,Both)"}},
      {"turn magnetos off", {"SetMagPair(0,Off)"}},
      {"turn off the magnetos", {"SetMagPair(0,Off)"}},
      {"turn the magnetos to off", {"SetMagPair(0,Off)"}},
      {"set magnetos left", {"SetMagPair(0,Left)"}},
      {"set magnetos port", {"SetMagPair(0,Left)"}},
      {"set the magnetos to left", {"SetMagPair(0,Left)"}},
      {"set magnetos to right", {"SetMagPair(0,Right)"}},
      {"set magnetos both for engine two", {"SetMagPair(1,Both)"}},
      {"set magnetos both to engine two", {"SetMagPair(1,Both)"}},
      {"set engine two magnetos to both", {"SetMagPair(1,Both)"}},
      {"set engine number two magnetos on", {"SetMagPair(1,Both)"}},
      {"set the right engine magnetos off", {"SetMagPair(1,Off)"}},
      {"set magnetos off on the left engine", {"SetMagPair(0,Off)"}},
      {"set magnetos right starboard engine", {"SetMagPair(1,Right)"}},
      {"set magnetos both engine number eight", {"SetMagPair(7,Both)"}},
      {"set magnetos on left engine", {"SetMagPair(0,Both)"}},
      {"set magnetos on left", {"SetMagPair(0,Left)"}},
      {"set left magnetos on", {"SetMagPair(0,Left)"}},
      {"set right magnetos", {"SetMagPair(0,Right)"}},
      {"turn right magnetos on engine two", {"SetMagPair(1,Right)"}},
      {"set right magnetos off", {}},
      {"magnetos both", {}},
      {"switch magnetos on", {}},
      {"set magnetos", {}},
      {"set magneto both", {}},
      {"set magnetos both both", {}},
      {"set magnetos to both on engine two", {}},
      {"set magnetos both engine nine", {}},
      {"set magnetos both engine zero", {}},
  });
}
