// The aircraft controls' cost on the simulator's main thread: building them from the default
// profile (every lookup at once), and one frame of a paced knob job.
#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>

#include "aircraft/aircraft_model.h"
#include "aircraft/aircraft_profile.h"
#include "aircraft/paced_knob.h"
#include "aircraft/scalar_system.h"
#include "aircraft/xplane_aircraft_controls.h"
#include "host/headless_host.h"
#include "jobs_context.h"
#include "sim/logging.h"

namespace {

using aerolocution::host::HeadlessHost;

// The tracing of the knob jobs would dominate; it is switched off as in a normal session.
struct QuietDebugLog {
  QuietDebugLog() { xplog_debug.buffer().enabled = false; }
  ~QuietDebugLog() { xplog_debug.buffer().enabled = true; }
};

void BM_BuildControlsFromDefaultProfile(benchmark::State& state) {
  QuietDebugLog quiet;
  HeadlessHost host;
  std::ostringstream log;
  AircraftProfile const profile(log);
  AircraftModel const model;
  JobsContext jobs;
  for (auto _ : state) {
    XplaneAircraftControls controls(profile, model, jobs);
    benchmark::DoNotOptimize(&controls);
  }
}
BENCHMARK(BM_BuildControlsFromDefaultProfile)->Unit(benchmark::kMicrosecond);

void BM_StepsToDo(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(stepsToDo(1.0f / 60.0f, 100));
}
BENCHMARK(BM_StepsToDo);

// One frame of a knob job far from its target: a dataref read, the pace drawn, the clicks
// fired. The host's own frame is included (see the host's frame benchmark for its share).
void BM_KnobJobFrame(benchmark::State& state) {
  QuietDebugLog quiet;
  HeadlessHost host;
  JobsContext jobs;
  {
    LinearScalarSystem altitude(AircraftProfile::ap_altitude_default, jobs);
    bool up = true;
    for (auto _ : state) {
      if (altitude.value.get() >= 40000) up = false;
      if (altitude.value.get() <= 1000) up = true;
      altitude.set(up ? 50000 : 0);
      host.runFrames(1);
      jobs.callbacks.run();
    }
    jobs.callbacks.clear();
  }
}
BENCHMARK(BM_KnobJobFrame);

}  // namespace
