// Recognizer costs: decoding speed (real-time factor) and the time to open the recognizers,
// with the decoder set up as the plug-in does and with the library's own defaults.
#include <benchmark/benchmark.h>
#include <pocketsphinx.h>
#include <sphinxbase/err.h>

#include <sstream>

#include "speech/keyword_recognizer.h"
#include "speech/reference_dictionary.h"
#include "speech/speech_recognizer.h"
#include "speech/wav_file.h"

namespace {

// Models and the dictionary files are read from "data" under the build folder, whose path the
// build passes in as a string literal joined to "/data".
std::filesystem::path const kDataDir = AEROLOCUTION_BINARY_DIR "/data";

// The JSGF rule for <command> is recursive, so "copilot" may lead any command any number of times;
// "set heading two seven zero", the phrase of the recorded fixture, matches its first branch.
std::string const kGrammar =
    "#JSGF V1.0;\ngrammar bench;\n"
    "public <command> = set heading <digit> <digit> <digit> | flaps (up | down) | copilot <command>;\n"
    "<digit> = one | two | three | four | five | six | seven | eight | nine | niner | zero;\n";

// Built once, on the first call; later calls return the same object, so the decode benchmarks pay
// nothing for it inside their timed loops. The log is static too, so it exists for the whole run
// beside the dictionary built with it.
SpeechDictionary const& vocabulary() {
  static std::ostringstream log;
  static SpeechDictionary const dictionary = [] {
    SpeechDictionary built(log);
    built.addDefaultVocabulary();
    return built;
  }();
  return dictionary;
}

// A failed load gives an empty vector rather than an error, so each decode benchmark checks for
// emptiness and skips instead of decoding nothing.
std::vector<short> const& speech() {
  static std::vector<short> const samples = [] {
    auto loaded = loadWav(AEROLOCUTION_FIXTURES "/speech/set_heading_two_seven_zero.wav");
    return loaded.ok() ? loaded.value() : std::vector<short>{};
  }();
  return samples;
}

// Full decode of 3.5 s of speech; "RTF" is decoding time over audio time.
void BM_DecodeUtterance(benchmark::State& state) {
  std::ostringstream log;
  SpeechRecognizer recognizer(log);
  // Both a recognizer that fails to open and missing audio skip the benchmark, so its timings
  // never describe a decode that did not happen.
  if (!recognizer.open(kDataDir, kGrammar, vocabulary()) || speech().empty()) {
    state.SkipWithError("recognizer not opened");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(recognizer.recognizeCommandFull(speech()));
  // Audio seconds assume 16,000 samples per second. kIsIterationInvariantRate multiplies this by
  // the iterations and divides by elapsed time, and kInvert turns it over: 10 decodes of 3.5 s
  // taking 7 s give 35/7 = 5, inverted to an RTF of 0.2.
  double const seconds = static_cast<double>(speech().size()) / 16000.0;
  state.counters["RTF"] =
      benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeUtterance)->Unit(benchmark::kMillisecond);

// Live decode in microphone buffers of 256 samples, as the tentative worker does.
void BM_DecodeIncrementally(benchmark::State& state) {
  std::ostringstream log;
  SpeechRecognizer recognizer(log);
  if (!recognizer.open(kDataDir, kGrammar, vocabulary()) || speech().empty()) {
    state.SkipWithError("recognizer not opened");
    return;
  }
  std::vector<std::vector<short>> buffers;
  // Copies are made before the timed loop so they are not measured; a tail shorter than 256 is
  // dropped, so 56,000 samples give 218 buffers and lose the last 192.
  for (std::size_t start = 0; start + 256 <= speech().size(); start += 256)
    buffers.emplace_back(speech().begin() + static_cast<std::ptrdiff_t>(start),
                         speech().begin() + static_cast<std::ptrdiff_t>(start + 256));
  for (auto _ : state) {
    // Each iteration is one whole utterance: begin, every buffer in order, then end.
    recognizer.recognizeCommandIncrementBegin();
    for (auto const& buffer : buffers) benchmark::DoNotOptimize(recognizer.recognizeCommandIncrement(buffer));
    benchmark::DoNotOptimize(recognizer.recognizeCommandIncrementEnd());
  }
  // Audio time counts only the buffers fed in, not the dropped tail, so the RTF matches the audio
  // decoded.
  double const seconds = static_cast<double>(buffers.size() * 256) / 16000.0;
  state.counters["RTF"] =
      benchmark::Counter(seconds, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DecodeIncrementally)->Unit(benchmark::kMillisecond);

void BM_OpenKeywordRecognizer(benchmark::State& state) {
  for (auto _ : state) {
    // Construction, opening and destruction all fall inside each iteration, since the recognizer
    // and its log go out of scope at its end.
    std::ostringstream log;
    KeywordRecognizer recognizer(log);
    if (!recognizer.open(kDataDir, vocabulary())) state.SkipWithError("open failed");
  }
}
BENCHMARK(BM_OpenKeywordRecognizer)->Unit(benchmark::kMillisecond);

void BM_OpenCommandRecognizer(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream log;
    SpeechRecognizer recognizer(log);
    if (!recognizer.open(kDataDir, kGrammar, vocabulary())) state.SkipWithError("open failed");
  }
}
BENCHMARK(BM_OpenCommandRecognizer)->Unit(benchmark::kMillisecond);

void BM_LoadReferenceDictionary(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream log;
    ReferenceDictionary dictionary(log);
    if (!dictionary.load(kDataDir / "full_dictionary.txt")) state.SkipWithError("no dictionary");
    benchmark::DoNotOptimize(dictionary.size());
  }
}
BENCHMARK(BM_LoadReferenceDictionary)->Unit(benchmark::kMillisecond);

// The same file read into a map of strings, for comparison.
void BM_LoadDictionaryIntoMap(benchmark::State& state) {
  for (auto _ : state) {
    std::ostringstream log;
    SpeechDictionary dictionary(log);
    if (!dictionary.addFromFile(kDataDir / "full_dictionary.txt")) state.SkipWithError("no dictionary");
    benchmark::DoNotOptimize(dictionary.entries().size());
  }
}
BENCHMARK(BM_LoadDictionaryIntoMap)->Unit(benchmark::kMillisecond);

// Matches the sphinxbase error-callback signature and drops every message, so the library's
// logging is not timed.
void quiet(void*, err_lvl_t, char const*, ...) {}

// The decoder alone, as the library sets it up by default (its general language model and
// dictionary filled in) and as the recognizers set it up (both left out).
void BM_DecoderInit(benchmark::State& state, bool withLibraryDefaults) {
  // Installed once before the loop; the callback is a library-wide setting and stays in place
  // after this function returns.
  err_set_callback(quiet, nullptr);
  std::string const model = (kDataDir / SpeechRecognizerCommon::kModelFolder).string();
  for (auto _ : state) {
    // Each iteration starts from the library's default argument table, and ps_default_search_args
    // fills in the default model files; the recognizers' setup then clears -lm and -dict.
    cmd_ln_t* config = cmd_ln_parse_r(nullptr, ps_args(), 0, nullptr, FALSE);
    cmd_ln_set_str_r(config, "-hmm", model.c_str());
    ps_default_search_args(config);
    if (!withLibraryDefaults) {
      cmd_ln_set_str_r(config, "-lm", nullptr);
      cmd_ln_set_str_r(config, "-dict", nullptr);
    }
    ps_decoder_t* decoder = ps_init(config);
    if (decoder == nullptr) state.SkipWithError("decoder not created");
    ps_free(decoder);
    cmd_ln_free_r(config);
  }
}
// The two captures run the same body with and without the default language model and dictionary,
// so their difference is what loading those costs.
BENCHMARK_CAPTURE(BM_DecoderInit, library_defaults, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DecoderInit, without_defaults, false)->Unit(benchmark::kMillisecond);

}  // namespace
