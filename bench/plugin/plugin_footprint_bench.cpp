// What the plug-in costs the simulator's process: the time its start takes on the
// simulator's thread, and the resident memory it adds, loaded and idle and after many
// push-to-talk utterances. The plug-in file is the build's own, or the one named by
// AEROLOCUTION_BENCH_XPL (so that two builds compare in one run); its data folder is the one
// beside it. Memory is read from /proc/self: run the memory benchmark in a process of its own
// (--benchmark_filter=Memory), since the start benchmark leaves freed memory behind.
#include <benchmark/benchmark.h>
#include <dlfcn.h>
#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "host/wav_samples.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using aerolocution::host::HeadlessHost;
using aerolocution::host::HostOptions;

constexpr char const* kPushToTalk = "aerolocution/listen_for_command";
constexpr int kUtterances = 100;

fs::path pluginFile() {
  char const* chosen = std::getenv("AEROLOCUTION_BENCH_XPL");
  return chosen != nullptr && *chosen != 0 ? fs::path(chosen) : fs::path(AEROLOCUTION_PLUGIN_XPL);
}

// A simulator folder of its own with the plug-in file and its data folder's items linked in.
class SimulatorFolder {
 public:
  SimulatorFolder() {
    fs::path const plugin = root.path() / "Resources" / "plugins" / "Aerolocution";
    fs::create_directories(plugin / "lin_x64");
    fs::create_symlink(fs::absolute(pluginFile()), plugin / "lin_x64" / "Aerolocution.xpl");
    fs::path const data = fs::canonical(pluginFile().parent_path().parent_path() / "data");
    fs::create_directories(plugin / "data" / "profiles");
    for (auto const& item : fs::directory_iterator(data))
      if (item.path().filename() != "profiles") fs::create_symlink(item.path(), plugin / "data" / item.path().filename());
    fs::create_directories(root.path() / "Output" / "preferences");
  }

  std::unique_ptr<HeadlessHost> startHost() const {
    HostOptions options;
    options.root = root.path();
    options.aircraft.acf_path = (fs::path(AEROLOCUTION_FIXTURES) / "aircraft" / "trainer" / "Trainer.acf").string();
    return std::make_unique<HeadlessHost>(options);
  }

 private:
  TemporaryFolder root{"aerolocution-bench"};
};

// A field of /proc/self/status or /proc/self/smaps_rollup, in megabytes; 0 when missing.
double procMegabytes(char const* file, std::string const& field) {
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind(field + ":", 0) == 0) return std::strtod(line.c_str() + field.size() + 1, nullptr) / 1024.0;
  return 0;
}

// Bytes the allocator hands out, and those it holds from the system (freed or not): when
// the resident memory grows while the first stays flat, freed memory is kept, not data.
struct Heap {
#ifdef __GLIBC__
  struct mallinfo2 info = mallinfo2();
  double inUse = static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
  double held = static_cast<double>(info.arena + info.hblkhd) / (1 << 20);
#else
  double inUse = 0;
  double held = 0;
#endif
};

struct Resident {
  double rss = procMegabytes("/proc/self/status", "VmRSS");
  double pss = procMegabytes("/proc/self/smaps_rollup", "Pss");
  Heap heap;
};

// XPluginStart and XPluginEnable, with the library already loaded and bound, as the
// simulator has it before it calls them.
void BM_PluginStart(benchmark::State& state) {
  void* library = dlopen(fs::absolute(pluginFile()).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    state.SkipWithError("the plug-in file does not load");
    return;
  }
  for (auto _ : state) {
    SimulatorFolder folder;
    std::unique_ptr<HeadlessHost> host = folder.startHost();
    auto const start = std::chrono::steady_clock::now();
    bool const loaded = static_cast<bool>(host->loadPluginNamed("Aerolocution"));
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    if (!loaded) state.SkipWithError("the plug-in did not start");
  }
  dlclose(library);
}
BENCHMARK(BM_PluginStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

std::vector<std::int16_t> fixtureSpeech(std::string const& name) {
  std::vector<std::int16_t> samples;
  std::string error;
  aerolocution::host::readWavSamples(fs::path(AEROLOCUTION_FIXTURES) / "speech" / name, samples, error);
  return samples;
}

// Megabytes the plug-in adds: started with the aircraft loaded and a second of frames run,
// then after 10 and after 100 utterances (commands, and a pause phrase after "simulator").
void BM_PluginMemory(benchmark::State& state) {
  std::vector<std::vector<std::int16_t>> const utterances = {
      fixtureSpeech("turn_on_autopilot.wav"), fixtureSpeech("set_heading_two_seven_zero.wav"),
      fixtureSpeech("flaps_ten_degrees.wav"), fixtureSpeech("tune_com_one_121_5.wav"),
      fixtureSpeech("simulator_pause.wav")};
  for (auto _ : state) {
    SimulatorFolder folder;
    std::unique_ptr<HeadlessHost> host = folder.startHost();
    // The simulator's own drawing context, which the host makes when a plug-in loads.
    host->makeGlCurrent();
    host->runFrames(60);
    Resident const before;
    if (!host->loadPluginNamed("Aerolocution")) {
      state.SkipWithError("the plug-in did not start");
      return;
    }
    host->sendMessage(102, 0);
    host->runFrames(60);
    Resident const idle;
    Resident afterTen;
    int unanswered = 0;
    for (int utterance = 1; utterance <= kUtterances; ++utterance) {
      auto const answer = host->speak(utterances[utterance % utterances.size()], kPushToTalk);
      if (!answer || !answer->answered) ++unanswered;
      // The host records all its speaker played, which a simulator does not: not the plug-in's.
      host->takeSpokenSamples();
      if (utterance == 10) afterTen = Resident();
    }
    Resident const afterAll;
    state.counters["idle_rss_MB"] = idle.rss - before.rss;
    state.counters["idle_pss_MB"] = idle.pss - before.pss;
    state.counters["after_10_rss_MB"] = afterTen.rss - before.rss;
    state.counters["after_100_rss_MB"] = afterAll.rss - before.rss;
    state.counters["after_100_pss_MB"] = afterAll.pss - before.pss;
    state.counters["host_rss_MB"] = before.rss;
    state.counters["idle_heap_used_MB"] = idle.heap.inUse - before.heap.inUse;
    state.counters["after_10_heap_used_MB"] = afterTen.heap.inUse - before.heap.inUse;
    state.counters["after_100_heap_used_MB"] = afterAll.heap.inUse - before.heap.inUse;
    state.counters["idle_heap_held_MB"] = idle.heap.held - before.heap.held;
    state.counters["after_100_heap_held_MB"] = afterAll.heap.held - before.heap.held;
    state.counters["unanswered"] = unanswered;
  }
}
BENCHMARK(BM_PluginMemory)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
