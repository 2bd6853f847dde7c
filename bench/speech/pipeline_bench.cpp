// The recognition pipeline's latency: from the end of a 2-second push-to-talk utterance to
// its final result (goal: within a tenth of the utterance's length), and the time to open
// the recognizer with the full command grammar (goal: well under a second).
#include <benchmark/benchmark.h>

#include <chrono>
#include <sstream>

#include "speech/recognizer.h"
#include "speech/wav_file.h"

namespace {

std::filesystem::path const kDataDir = AEROLOCUTION_BINARY_DIR "/data";
constexpr std::size_t kBufferSamples = 256;
constexpr std::size_t kUtteranceSamples = 2 * 16000;

// "turn on autopilot" with its silence trimmed or padded evenly to exactly two seconds.
std::vector<short> twoSecondUtterance() {
  auto loaded = loadWav(AEROLOCUTION_FIXTURES "/speech/turn_on_autopilot.wav");
  if (!loaded.ok()) return {};
  std::vector<short> const& spoken = loaded.value();
  std::size_t first = 0, last = spoken.size();
  while (first < last && spoken[first] == 0) ++first;
  while (last > first && spoken[last - 1] == 0) --last;
  std::size_t const speech = last - first;
  if (speech > kUtteranceSamples) return {};
  std::vector<short> utterance((kUtteranceSamples - speech) / 2, 0);
  utterance.insert(utterance.end(), spoken.begin() + static_cast<std::ptrdiff_t>(first),
                   spoken.begin() + static_cast<std::ptrdiff_t>(last));
  utterance.resize(kUtteranceSamples, 0);
  return utterance;
}

void BM_FinalResultAfterUtteranceEnds(benchmark::State& state) {
  std::ostringstream log;
  Recognizer recognizer(log);
  std::vector<short> const utterance = twoSecondUtterance();
  if (utterance.empty() || !recognizer.open(kDataDir, {}, false)) {
    state.SkipWithError("recognizer not opened");
    return;
  }
  std::vector<short> const silence(kBufferSamples, 0);
  std::size_t commands = 0;
  for (auto _ : state) {
    // Live, the workers keep up with the microphone: the audio is fed in microphone
    // buffers and handled up to its last buffer before push-to-talk is released.
    recognizer.startRecording();
    std::uint64_t last = 0;
    for (std::size_t start = 0; start < utterance.size(); start += kBufferSamples)
      last = recognizer.sendSamples(utterance.data() + start, std::min(kBufferSamples, utterance.size() - start));
    recognizer.processResults(nullptr, nullptr, last);
    // The release ends the utterance once the detector hears silence.
    while (recognizer.getLatestAudioResult().vad == VadState::Voice)
      recognizer.processResults(nullptr, nullptr, recognizer.sendSamples(silence.data(), silence.size()));

    auto const end = std::chrono::steady_clock::now();
    std::uint64_t const release = recognizer.stopRecording();
    recognizer.processResults(nullptr, nullptr, release);
    auto const elapsed = std::chrono::steady_clock::now() - end;
    state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    commands += recognizer.getLatestFinalResult().commands.size();
  }
  state.counters["commands_per_utterance"] =
      static_cast<double>(commands) / static_cast<double>(state.iterations());
  state.counters["utterance_s"] = static_cast<double>(utterance.size()) / 16000.0;
}
BENCHMARK(BM_FinalResultAfterUtteranceEnds)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_OpenRecognizerWithFullGrammar(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream log;
    Recognizer recognizer(log);
    auto const start = std::chrono::steady_clock::now();
    if (!recognizer.open(kDataDir, {}, false)) state.SkipWithError("open failed");
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}
BENCHMARK(BM_OpenRecognizerWithFullGrammar)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
