// The custom-commands file's share of the start: reading the file (a pilot's list, a list at
// the size limit, and a 100 MB file, which is refused unread), picking the records the
// grammar takes (with the built-in phrase check), and building the grammar and opening the
// recognizer with the most records of the longest phrases the limits allow.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "commands/custom_phrase_check.h"
#include "grammar/parser.h"
#include "plugin/custom_commands_file.h"
#include "speech/recognizer.h"

namespace {
namespace fs = std::filesystem;

fs::path const kDataDir = AEROLOCUTION_BINARY_DIR "/data";

// Words the dictionary holds, so that every phrase reaches the grammar.
char const* const kWords[] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO", "FOXTROT", "GOLF", "HOTEL",
                              "INDIA", "JULIET", "KILO", "LIMA", "MIKE", "NOVEMBER", "OSCAR", "PAPA"};

// `count` distinct phrases of `words` words each (at most 160 characters for 16 words).
CustomCommandRecords records(std::size_t count, std::size_t words) {
  CustomCommandRecords list;
  for (std::size_t i = 0; i < count; ++i) {
    // The first three words spell the number, so no two phrases are alike.
    std::string phrase;
    for (std::size_t w = 0; w < words; ++w)
      phrase += (w ? " " : "") + std::string(kWords[(w < 3 ? i >> (4 * w) : i + w) % 16]);
    list.push_back(std::make_shared<CustomCommandRecord>(CustomCommandRecord{phrase, "sim/custom/command_" + std::to_string(i)}));
  }
  return list;
}

struct ScratchFile {
  ScratchFile() {
    folder = fs::temp_directory_path() / ("aerolocution-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
  }
  ~ScratchFile() { fs::remove_all(folder); }
  fs::path path() const { return folder / custom_commands_file_name; }
  fs::path folder;
};

void BM_ReadAtStart(benchmark::State& state) {
  ScratchFile scratch;
  auto const list = records(static_cast<std::size_t>(state.range(0)), 8);
  if (!writeCustomCommandsFile(scratch.path(), list)) state.SkipWithError("not written");
  for (auto _ : state) {
    CustomCommandsFile file(scratch.path());
    auto loaded = file.load();
    if (loaded.reading.records.size() != list.size()) state.SkipWithError("not read whole");
    benchmark::DoNotOptimize(loaded);
  }
  state.counters["bytes"] = static_cast<double>(fs::file_size(scratch.path()));
}
// 100 records, the 1000 the grammar takes, and about as many as fit in 1 MiB.
BENCHMARK(BM_ReadAtStart)->Arg(100)->Arg(1000)->Arg(9500)->Unit(benchmark::kMillisecond);

void BM_ReadHundredMegabyteFile(benchmark::State& state) {
  ScratchFile scratch;
  std::ofstream(scratch.path()) << "{";
  if (::truncate(scratch.path().c_str(), 100 << 20) != 0) state.SkipWithError("no file");
  for (auto _ : state) {
    CustomCommandsFile file(scratch.path());
    auto loaded = file.load();
    if (loaded.reading.outcome != CustomCommandsReading::Failed) state.SkipWithError("read");
    benchmark::DoNotOptimize(loaded);
  }
}
BENCHMARK(BM_ReadHundredMegabyteFile)->Unit(benchmark::kMicrosecond);

void BM_UsableRecords(benchmark::State& state) {
  auto const list = records(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  std::ostringstream log;
  usableCustomCommands(list, log);  // the built-in grammar is built at the first call
  for (auto _ : state) {
    log.str("");
    benchmark::DoNotOptimize(usableCustomCommands(list, log));
  }
}
BENCHMARK(BM_UsableRecords)->Args({1000, 8})->Args({1000, 16})->Args({100000, 1})->Unit(benchmark::kMillisecond);

void BM_RefuseHugePhrase(benchmark::State& state) {
  std::string const phrase(static_cast<std::size_t>(state.range(0)), 'A');
  for (auto _ : state) benchmark::DoNotOptimize(customPhraseProblem(phrase));
}
BENCHMARK(BM_RefuseHugePhrase)->Arg(63 << 10)->Arg(1 << 20)->Unit(benchmark::kMicrosecond);

void BM_BuildGrammar(benchmark::State& state) {
  auto const list = records(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  std::ostringstream log;
  for (auto _ : state) {
    Parser parser(list, log);
    benchmark::DoNotOptimize(parser.getJsgf());
  }
}
BENCHMARK(BM_BuildGrammar)->Args({0, 0})->Args({1000, 16})->Unit(benchmark::kMillisecond);

// The recognizer as the plug-in opens it (without audio devices), with no custom commands
// and with 1000 phrases of 16 words.
void BM_OpenRecognizer(benchmark::State& state) {
  auto const list = records(static_cast<std::size_t>(state.range(0)), static_cast<std::size_t>(state.range(1)));
  std::ostringstream log;
  for (auto _ : state) {
    Recognizer recognizer(log);
    if (!recognizer.open(kDataDir, usableCustomCommands(list, log), false)) state.SkipWithError("not opened");
  }
}
BENCHMARK(BM_OpenRecognizer)->Args({0, 0})->Args({1000, 16})->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
