// The host's own cost per simulated frame, with the full simulated aircraft and no plug-in
// work: it must stay far below a simulator frame (16.7 ms at 60 frames per second).
#include <benchmark/benchmark.h>

#include "host/headless_host.h"

namespace aerolocution::host {
namespace {

// A parked aircraft: nothing moves.
void BM_FrameIdleAircraft(benchmark::State& state) {
  HeadlessHost host;
  for (auto _ : state) host.runFrames(1);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameIdleAircraft);

// Every timed system busy: gear in transit, APU and both starters held.
void BM_FrameBusyAircraft(benchmark::State& state) {
  AircraftDescription eight_engines;
  eight_engines.engine_count = 8;
  HostOptions options;
  options.aircraft = eight_engines;
  HeadlessHost host(options);
  host.pressCommand("sim/electrical/APU_on");
  for (int i = 1; i <= 8; ++i) host.pressCommand("sim/starters/engage_starter_" + std::to_string(i));
  long long frame = 0;
  for (auto _ : state) {
    if (frame++ % 300 == 0)
      host.commandOnce(frame % 600 == 1 ? "sim/flight_controls/landing_gear_up" : "sim/flight_controls/landing_gear_down");
    host.runFrames(1);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameBusyAircraft);

}  // namespace
}  // namespace aerolocution::host
