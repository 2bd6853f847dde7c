// The complete command grammar: building it, writing it as JSGF for the recognizer,
// and matching utterances against its root.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "grammar/parser.h"

namespace {

using Records = std::vector<std::shared_ptr<CustomCommandRecord>>;

// Record i has phrase "CUSTOM PHRASE NUMBER i" and command "sim/custom/i". A count of 0 gives an
// empty list.
Records customRecords(int count) {
  Records records;
  for (int i = 0; i < count; ++i) {
    records.push_back(std::make_shared<CustomCommandRecord>(
        CustomCommandRecord{"CUSTOM PHRASE NUMBER " + std::to_string(i), "sim/custom/" + std::to_string(i)}));
  }
  return records;
}

// Left-out records are logged; these records are all speakable, so nothing is written.
std::ostream& discardedLog() {
  // One static stream is shared by every benchmark and keeps whatever is logged for the life of
  // the process.
  static std::ostringstream log;
  return log;
}

const Parser& grammar() {
  // Built on first use with 10 records and then shared, so the JSGF and root-matching benchmarks
  // do not time construction.
  static const Parser parser(customRecords(10), discardedLog());
  return parser;
}

Words wordsOf(const std::string& phrase) {
  Words words;
  std::istringstream in(phrase);
  // Splits on whitespace only, so "COM1" stays one word.
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

void BM_BuildParser(benchmark::State& state) {
  // The records are built outside the timed loop; only Parser construction is measured.
  const Records records = customRecords(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    Parser parser(records, discardedLog());
    benchmark::DoNotOptimize(&parser);
  }
}
// Arg(0) times the grammar without any custom commands.
BENCHMARK(BM_BuildParser)->Arg(0)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_WriteJsgf(benchmark::State& state) {
  std::size_t size = 0;
  for (auto _ : state) {
    const std::string text = grammar().getJsgf();
    // Keeps the size of the last iteration's text for the counter.
    size = text.size();
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteJsgf)->Unit(benchmark::kMillisecond);

void matchRoot(benchmark::State& state, const std::string& phrase, std::size_t expectedCommands) {
  const Words words = wordsOf(phrase);
  for (auto _ : state) {
    auto commands = grammar().full_parser.match(words);
    benchmark::DoNotOptimize(commands.data());
    // A changed grammar that yields a different count marks the run as errored instead of timing
    // another result.
    if (commands.size() != expectedCommands) state.SkipWithError("unexpected number of commands");
  }
  state.counters["words"] = static_cast<double>(words.size());
}

// Twenty words that run several commands together: many partial parses, none complete.
void BM_MatchTwentyWords(benchmark::State& state) {
  matchRoot(state, "set the altimeter two nine nine two and tune COM1 one two one point five squawk seven seven zero zero",
            0);
}
BENCHMARK(BM_MatchTwentyWords)->Unit(benchmark::kMicrosecond);

void BM_MatchLongCommand(benchmark::State& state) {
  matchRoot(state, "copilot set vertical speed target descend two thousand five hundred feet per minute", 1);
}
BENCHMARK(BM_MatchLongCommand)->Unit(benchmark::kMicrosecond);

// Many custom commands: the parts that grow with their number.
void BM_CustomCommandsBuild(benchmark::State& state) {
  const Records records = customRecords(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // Times only the custom-command rule, not the whole Parser.
    auto rule = createCustomCommandParser(records, discardedLog());
    benchmark::DoNotOptimize(&rule);
  }
}
BENCHMARK(BM_CustomCommandsBuild)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CustomCommandsWriteJsgf(benchmark::State& state) {
  const Parser parser(customRecords(static_cast<int>(state.range(0))), discardedLog());
  for (auto _ : state) {
    const std::string text = parser.getJsgf();
    benchmark::DoNotOptimize(text.data());
  }
}
BENCHMARK(BM_CustomCommandsWriteJsgf)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_CustomCommandsMatch(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const Parser parser(customRecords(count), discardedLog());
  // Targets the last record; count 100 gives "copilot CUSTOM PHRASE NUMBER 99", five words.
  const Words words = wordsOf("copilot CUSTOM PHRASE NUMBER " + std::to_string(count - 1));
  for (auto _ : state) {
    auto commands = parser.full_parser.match(words);
    benchmark::DoNotOptimize(commands.data());
    if (commands.size() != 1) state.SkipWithError("unexpected number of commands");
  }
}
BENCHMARK(BM_CustomCommandsMatch)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
