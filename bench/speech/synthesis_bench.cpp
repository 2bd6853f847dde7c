// What speaking an answer costs: the simulator thread's share (speakPhrase), and the rendering
// on the speech thread, which is the delay before the first sound.
#include <benchmark/benchmark.h>

#include <sstream>

#include "platform/synth/espeak_synthesizer.h"
#include "speech/speech_engine.h"

namespace {

// Plays everything at once and keeps nothing.
class DiscardingOutput : public SpeechOutput {
 public:
  bool play(std::vector<std::int16_t> const&) override { return true; }
  std::size_t queuedSamples() const override { return 0; }
};

void SpeakPhraseOnTheSimulatorThread(benchmark::State& state) {
  DiscardingOutput output;
  std::ostringstream log;
  SpeechEngine engine(log, output);
  for (auto _ : state) {
    engine.speakPhrase("Autopilot VNAV armed, altitude one zero thousand");
    log.str({});
  }
}
BENCHMARK(SpeakPhraseOnTheSimulatorThread);

void RenderAnAnswer(benchmark::State& state) {
  EspeakSynthesizer synthesizer;
  SynthesizedSpeech speech;
  for (auto _ : state) {
    synthesizer.synthesize("Flaps set to ten degrees", [] { return true; }, speech);
    benchmark::DoNotOptimize(speech.samples.data());
  }
}
BENCHMARK(RenderAnAnswer)->Unit(benchmark::kMillisecond);

void MakeSpeechPhonetic(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(SpeechEngine::makeSpeechPhonetic("Set COM1 to one two one decimal five, LOC armed"));
}
BENCHMARK(MakeSpeechPhonetic);

}  // namespace
