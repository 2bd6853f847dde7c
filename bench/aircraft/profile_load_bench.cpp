// Cost of what "Reload aircraft profiles" and the aircraft check do on the simulator's main
// thread: loading (parse and validate) a profile file, and matching a profile.
#include <filesystem>
#include <sstream>

#include <benchmark/benchmark.h>

#include "aircraft/aircraft_profile.h"

namespace {

const std::filesystem::path kProfiles = std::filesystem::path(AEROLOCUTION_FIXTURES) / "profiles";

void loadProfile(benchmark::State& state, const char* file) {
  for (auto _ : state) {
    std::ostringstream log;
    AircraftProfile profile(log);
    std::string error;
    bool ok = profile.load(kProfiles / file, error);
    benchmark::DoNotOptimize(ok);
  }
}
BENCHMARK_CAPTURE(loadProfile, minimal, "minimal.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadProfile, twin, "twin.json")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(loadProfile, refused, "out_of_range.json")->Unit(benchmark::kMicrosecond);

void matchProfile(benchmark::State& state) {
  std::ostringstream log;
  AircraftProfile profile(log);
  profile.name_filter = "^Beech(craft)? Baron";
  profile.author_filter = "Laminar";
  for (auto _ : state) {
    bool matches = profile.matches("Beechcraft Baron 58", "Laminar Research");
    benchmark::DoNotOptimize(matches);
  }
}
BENCHMARK(matchProfile)->Unit(benchmark::kMicrosecond);

}  // namespace
