// Matching long spoken values against the vocabulary rules, and building the layers.
#include <benchmark/benchmark.h>

#include "grammar/parser_aviation.h"

namespace {

// Built once and shared, so the matching benchmarks exclude construction.
const ParserAviation& vocabulary() {
  static const ParserAviation v;
  return v;
}

// Only the last value returned is checked against the expected reading.
template <typename T>
void matchPhrase(benchmark::State& state, const ParserNode<T>& rule, const Words& words, T expected) {
  for (auto _ : state) {
    auto values = rule.match(words);
    benchmark::DoNotOptimize(values.data());
    if (values.empty() || !(values.back() == expected)) state.SkipWithError("unexpected reading");
  }
  state.counters["words"] = static_cast<double>(words.size());
}

void BM_ComFrequency(benchmark::State& state) {
  // "one three niner point niner niner five" must read as 139'995'000.
  matchPhrase(state, vocabulary().vhf_com_freq, {"one", "three", "niner", "point", "niner", "niner", "five"},
              139'995'000);
}
BENCHMARK(BM_ComFrequency);

void BM_NavFrequency(benchmark::State& state) {
  matchPhrase(state, vocabulary().vhf_nav_freq, {"one", "one", "three", "decimal", "five", "five"}, 113'550'000);
}
BENCHMARK(BM_NavFrequency);

void BM_Altitude(benchmark::State& state) {
  // "niner niner thousand niner hundred feet" must read as 99'900.
  matchPhrase(state, vocabulary().altitude, {"niner", "niner", "thousand", "niner", "hundred", "feet"}, 99'900);
}
BENCHMARK(BM_Altitude);

void BM_FlightLevel(benchmark::State& state) {
  // "three fifty five" after "flight level" must read as 35'500.
  matchPhrase(state, vocabulary().flight_level, {"flight", "level", "three", "fifty", "five"}, 35'500);
}
BENCHMARK(BM_FlightLevel);

void BM_BuildVocabulary(benchmark::State& state) {
  for (auto _ : state) {
    // Each iteration times a full construction of every vocabulary rule.
    ParserAviation v;
    benchmark::DoNotOptimize(&v);
  }
}
BENCHMARK(BM_BuildVocabulary);

}  // namespace
