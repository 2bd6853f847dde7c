// "Save" of the custom commands as the simulator's thread sees it: the time the grammar
// request takes on the caller's thread (the frame's share), with 1,000 and 2,000 commands,
// with the recognizer idle and just after a 2-minute push-to-talk utterance, whose final
// decode holds the workers for seconds. `in_use_ms` is how long after the request the new
// grammar was in use: work that no longer happens on the simulator's thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "speech/recognizer.h"
#include "speech/wav_file.h"

namespace {

std::filesystem::path const kDataDir = AEROLOCUTION_BINARY_DIR "/data";
constexpr std::size_t kBufferSamples = 256;

// Distinct sayable phrases: "CABIN CALL" and the number spelled digit by digit.
CustomCommandRecords customCommands(int count) {
  static char const* const kDigits[] = {"ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
  CustomCommandRecords records;
  for (int i = 0; i < count; ++i) {
    std::string phrase = "CABIN CALL";
    for (char const digit : std::to_string(i)) phrase += std::string(" ") + kDigits[digit - '0'];
    records.push_back(std::make_shared<CustomCommandRecord>(
        CustomCommandRecord{phrase, "sim/custom/" + std::to_string(i)}));
  }
  return records;
}

// Generous: after a long utterance the grammar waits for its final decode.
auto inTenMinutes() { return std::chrono::steady_clock::now() + std::chrono::minutes(10); }
double millisecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Times the request alone; waits for the grammar outside the timing.
void timeRequest(benchmark::State& state, Recognizer& recognizer, CustomCommandRecords const& records,
                 double& inUseMs) {
  CustomCommandRecords copy = records;
  auto const start = std::chrono::steady_clock::now();
  recognizer.reloadGrammar(std::move(copy));
  state.SetIterationTime(millisecondsSince(start) / 1000.0);
  if (!recognizer.waitForGrammar(inTenMinutes())) state.SkipWithError("the grammar did not come");
  inUseMs += millisecondsSince(start);
}

void BM_SaveWhileIdle(benchmark::State& state) {
  std::ostringstream log;
  Recognizer recognizer(log);
  if (!recognizer.open(kDataDir, {}, false)) {
    state.SkipWithError("recognizer not opened");
    return;
  }
  CustomCommandRecords const records = customCommands(static_cast<int>(state.range(0)));
  double inUseMs = 0;
  for (auto _ : state) timeRequest(state, recognizer, records, inUseMs);
  state.counters["in_use_ms"] = inUseMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveWhileIdle)->Arg(1000)->Arg(2000)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(5);

// Two minutes of speech: a spoken command over and over.
std::vector<short> twoMinutesOfSpeech() {
  auto loaded = loadWav(AEROLOCUTION_FIXTURES "/speech/turn_on_autopilot.wav");
  if (!loaded.ok() || loaded.value().empty()) return {};
  std::vector<short> speech;
  while (speech.size() < 120 * 16000) speech.insert(speech.end(), loaded.value().begin(), loaded.value().end());
  return speech;
}

void BM_SaveJustAfterALongUtterance(benchmark::State& state) {
  std::ostringstream log;
  Recognizer recognizer(log);
  std::vector<short> const speech = twoMinutesOfSpeech();
  if (speech.empty() || !recognizer.open(kDataDir, {}, false)) {
    state.SkipWithError("recognizer not opened");
    return;
  }
  CustomCommandRecords const records = customCommands(static_cast<int>(state.range(0)));
  double inUseMs = 0;
  for (auto _ : state) {
    // Live, the workers keep up with the microphone until push-to-talk is released; then
    // the final decode of the whole utterance begins.
    recognizer.startRecording();
    std::uint64_t last = 0;
    for (std::size_t start = 0; start < speech.size(); start += kBufferSamples)
      last = recognizer.sendSamples(speech.data() + start, std::min(kBufferSamples, speech.size() - start));
    recognizer.processResults(nullptr, nullptr, last);
    std::uint64_t const release = recognizer.stopRecording();
    timeRequest(state, recognizer, records, inUseMs);
    recognizer.processResults(nullptr, nullptr, release);
  }
  state.counters["in_use_ms"] = inUseMs / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveJustAfterALongUtterance)
    ->Arg(1000)
    ->Arg(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(1);

}  // namespace
