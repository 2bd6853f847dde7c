// Matching and JSGF writing on a grammar of a few hundred named rules, shaped like the
// command grammar: verbs, numbers, and one command-making rule per device.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commands/command.h"
#include "parser/combinators.h"

namespace {

// A command that carries only the parsed number: it names itself "Bench", returns -1 from
// getCommand and nothing from execute.
struct BenchCommand : Command {
  explicit BenchCommand(int value) : value(value) {}
  std::string to_string() const override { return "Bench"; }
  int getCommand() const override { return -1; }
  std::unique_ptr<Speakable> execute(AircraftControls*, CommandExecutionContext*) const override { return nullptr; }
  int value;
};
using CommandPtr = std::unique_ptr<Command const>;

constexpr int kDevices = 300;
const char* const kDigitWords[] = {"zero", "one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

struct BenchGrammar {
  std::vector<ParserNode<int>> digits;
  ParserNode<int> digit{"digit"};
  ParserNode<int> number{"number"};
  ParserNode<std::nullptr_t> verb{"verb"};
  std::vector<ParserNode<CommandPtr>> commands;
  ParserNode<CommandPtr> root{"root"};
  int ruleCount = 0;

  BenchGrammar() {
    // Joins two digit values into one number, e.g. (4, 2) becomes 10 * 4 + 2 = 42.
    const std::function<int(std::tuple<int, int>)> tensAndUnits = [](std::tuple<int, int> t) {
      return 10 * std::get<0>(t) + std::get<1>(t);
    };
    const std::function<CommandPtr(int)> makeCommand = [](int value) -> CommandPtr {
      return std::make_unique<BenchCommand>(value);
    };
    // Starts empty and gains one alternative per digit in the loop below.
    ParserRef<int> anyDigit;
    for (int d = 0; d < 10; ++d) {
      digits.emplace_back(std::string("digit_") + kDigitWords[d]);
      // Each named node is created first, then given the literal that yields its digit, so "seven"
      // yields 7.
      digits.back() = lit(kDigitWords[d], d);
      anyDigit = anyDigit | digits.back();
    }
    digit = anyDigit;
    // Tries two digits before one, so "four two" yields 42 rather than only 4.
    number = (digit >> digit)[tensAndUnits] | digit;
    verb = lit("set") | lit("select") | lit("turn");
    ParserRef<CommandPtr> anyCommand;
    for (int i = 0; i < kDevices; ++i) {
      commands.emplace_back("device_" + std::to_string(i));
      // One rule per device: an optional verb, the device word, an optional "to", then a number,
      // turned into a BenchCommand; "set device_150 to four two" gives BenchCommand(42).
      commands.back() = (opt(verb) >> lit("device_" + std::to_string(i)) >> opt(lit("to")) >> number)[makeCommand];
      anyCommand = anyCommand | commands.back();
    }
    // endOfInput makes any words left after the number fail the match.
    root = opt(lit("copilot")) >> anyCommand >> endOfInput();
    // 10 digit rules, plus digit, number, verb and root, plus one rule per device: 314 rules.
    ruleCount = 10 + 4 + kDevices;
  }
};

// Built once, at the first call, and shared by every benchmark, so building the grammar is not
// timed.
const BenchGrammar& grammar() {
  static const BenchGrammar g;
  return g;
}

void BM_MatchCommand(benchmark::State& state) {
  const Words words{"copilot", "set", "device_150", "to", "four", "two"};
  for (auto _ : state) {
    auto commands = grammar().root.match(words);
    benchmark::DoNotOptimize(commands.data());
    // Only device_150 followed by 42 fits these words, so anything but one result marks the run as
    // failed.
    if (commands.size() != 1) state.SkipWithError("expected one command");
  }
  state.counters["rules"] = grammar().ruleCount;
}
BENCHMARK(BM_MatchCommand);

void BM_MatchNoCommand(benchmark::State& state) {
  // Devices run from 0 to 299, so no device rule accepts device_999 and nothing is matched.
  const Words words{"set", "device_999", "to", "four"};
  for (auto _ : state) {
    auto commands = grammar().root.match(words);
    benchmark::DoNotOptimize(commands.data());
  }
}
BENCHMARK(BM_MatchNoCommand);

void BM_WriteJsgf(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    std::ostringstream out;
    grammar().root.writeJSGF(out);
    size = out.str().size();
    benchmark::DoNotOptimize(size);
  }
  // Reports the size of the text written in the last iteration.
  state.counters["bytes"] = static_cast<double>(size);
  state.counters["rules"] = grammar().ruleCount;
}
BENCHMARK(BM_WriteJsgf);

}  // namespace
