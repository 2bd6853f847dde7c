// The grammar with custom commands at the list's limits, side by side with the built-in
// grammar alone: how long after "Save" the new grammar is in use, how long a stop waits for
// a build under way, and how long a built-in command said during a build takes from the
// release of push-to-talk to its result. The phrases are of distinct dictionary words
// (every word a rare one the built-in grammar lacks), the costliest list the limits allow.
#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "speech/recognizer.h"
#include "speech/wav_file.h"

namespace {

std::filesystem::path const kDataDir = AEROLOCUTION_BINARY_DIR "/data";

auto inTenMinutes() { return std::chrono::steady_clock::now() + std::chrono::minutes(10); }
double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// `count` phrases of `words` distinct words each, spread over the whole dictionary.
CustomCommandRecords dictionaryPhrases(std::size_t count, std::size_t words) {
  std::vector<std::string> plain;
  std::ifstream file(kDataDir / "full_dictionary.txt");
  for (std::string line; std::getline(file, line);) {
    std::string const word = line.substr(0, line.find('\t'));
    if (!word.empty() && word.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string::npos)
      plain.push_back(word);
  }
  std::size_t const wanted = count * words;
  std::size_t const stride = std::max<std::size_t>(1, plain.size() / std::max<std::size_t>(1, wanted));
  CustomCommandRecords records;
  for (std::size_t n = 0; n < count; ++n) {
    std::string phrase;
    for (std::size_t w = 0; w < words; ++w) {
      std::string word = plain[((n * words + w) * stride) % plain.size()];
      for (char& c : word) c = static_cast<char>(c - 'a' + 'A');
      phrase += (w == 0 ? "" : " ") + word;
    }
    records.push_back(std::make_shared<CustomCommandRecord>(CustomCommandRecord{phrase, "sim/custom/" + std::to_string(n)}));
  }
  return records;
}

CustomCommandRecords listOf(benchmark::State const& state) {
  return dictionaryPhrases(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
}

// From the request to the grammar in use; range(0) phrases of range(1) words (0: the
// built-in grammar alone, built the same way).
void BM_GrammarInUse(benchmark::State& state) {
  std::ostringstream log;
  Recognizer recognizer(log);
  if (!recognizer.open(kDataDir, {}, false)) {
    state.SkipWithError("recognizer not opened");
    return;
  }
  CustomCommandRecords const records = listOf(state);
  for (auto _ : state) {
    auto const start = std::chrono::steady_clock::now();
    recognizer.reloadGrammar(records);
    if (!recognizer.waitForGrammar(inTenMinutes())) state.SkipWithError("the grammar did not come");
    state.SetIterationTime(millisecondsSince(start) / 1000.0);
  }
  if (log.str().find("Loaded the grammar with custom commands.") == std::string::npos)
    state.SkipWithError("no grammar loaded");
}
// The list's limits allow 4,000 words in all: 250 phrases of 16 words, or 1,000 of 4. The
// last case is what the recognizer would make of a thousand of 16 without that limit.
BENCHMARK(BM_GrammarInUse)
    ->Args({0, 0})
    ->Args({1, 4})
    ->Args({100, 4})
    ->Args({300, 4})
    ->Args({100, 16})
    ->Args({250, 16})
    ->Args({1000, 4})
    ->Args({1000, 16})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// A stop (the plug-in's, or a reload of all plug-ins) range(2) ms into a build: how long
// the recognizer takes to go.
void BM_StopDuringBuild(benchmark::State& state) {
  CustomCommandRecords const records = listOf(state);
  for (auto _ : state) {
    std::ostringstream log;
    auto recognizer = std::make_unique<Recognizer>(log);
    if (!recognizer->open(kDataDir, {}, false)) {
      state.SkipWithError("recognizer not opened");
      return;
    }
    recognizer->reloadGrammar(records);
    std::this_thread::sleep_for(std::chrono::milliseconds(state.range(2)));
    auto const start = std::chrono::steady_clock::now();
    recognizer.reset();
    state.SetIterationTime(millisecondsSince(start) / 1000.0);
  }
}
BENCHMARK(BM_StopDuringBuild)
    ->ArgsProduct({{250}, {16}, {0, 100, 200, 400, 600, 800, 1000}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// "set heading two seven zero" with push-to-talk, right after a "Save" of range(0) phrases
// of range(1) words (0: no build under way): from the release to its result.
void BM_BuiltInCommandDuringBuild(benchmark::State& state) {
  auto loaded = loadWav(AEROLOCUTION_FIXTURES "/speech/set_heading_two_seven_zero.wav");
  std::ostringstream log;
  Recognizer recognizer(log);
  if (!loaded.ok() || !recognizer.open(kDataDir, {}, false)) {
    state.SkipWithError("recognizer not opened");
    return;
  }
  std::vector<short> const& speech = loaded.value();
  CustomCommandRecords const records = listOf(state);
  int heard = 0;
  for (auto _ : state) {
    if (!records.empty()) recognizer.reloadGrammar(records);
    recognizer.startRecording();
    for (std::size_t at = 0; at < speech.size(); at += 256)
      recognizer.sendSamples(speech.data() + at, std::min<std::size_t>(256, speech.size() - at));
    auto const start = std::chrono::steady_clock::now();
    std::uint64_t const release = recognizer.stopRecording();
    recognizer.processResults(nullptr, nullptr, release);
    state.SetIterationTime(millisecondsSince(start) / 1000.0);
    auto const& commands = recognizer.getLatestFinalResult().commands;
    if (!commands.empty() && commands.front()->to_string() == "SetHeading(270)") ++heard;
    // The next utterance starts with no build under way.
    state.PauseTiming();
    recognizer.waitForGrammar(inTenMinutes());
    recognizer.reloadGrammar({});
    recognizer.waitForGrammar(inTenMinutes());
    state.ResumeTiming();
  }
  state.counters["heard"] = heard;
}
BENCHMARK(BM_BuiltInCommandDuringBuild)
    ->Args({0, 0})
    ->Args({250, 16})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

}  // namespace
