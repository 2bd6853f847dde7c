/*
 * Drives one value toward a target by clicking its knobs from a job that the command context calls
 * once per frame. set() registers the job at most once and records the target; setInternal()
 * clicks with the first knob that acts and returns true to keep running; endJob() clears the
 * target and lets a later set() register a new job. Progress is the distance to the target, taken
 * the short way round 360 for compass values, and a run of clicks that never beats the best
 * distance so far ends the job.
 */
#include "aircraft/scalar_system.h"

#include <algorithm>
#include <cstdlib>

#include "sim/logging.h"
#include "xplm/XPLMProcessing.h"

namespace {

long long distance(int current, int target, TuningType tuning) {
  long long const apart = std::llabs(static_cast<long long>(target) - current);
  if (tuning == TuningType::Linear) return apart;
  long long const around = apart % 360;
  // Compass values count the shorter way round: from 350 to 10 the values are 340 apart, 340 % 360
  // is 340, and min(340, 20) gives 20.
  return std::min(around, 360 - around);
}

}  // namespace

template <TuningType tuning>
ScalarSystem<tuning>::ScalarSystem(ScalarControlProfile const& profile, CommandExecutionContext& jobs)
    : value(profile.value, profile.value_step), valueName(profile.value), jobs(jobs) {
  adjustments.reserve(profile.adjustments.size());
  for (auto const& adjustment : profile.adjustments) adjustments.emplace_back(adjustment);
}

template <TuningType tuning>
void ScalarSystem<tuning>::set(int newTarget) {
  if (!jobRegistered) {
    jobs.addCallback([this] { return setInternal(); });
    jobRegistered = true;
  }
  target = newTarget;
  // A new target restarts the progress record, so the give-up count begins again.
  closest.reset();
  clicksWithoutProgress = 0;
}

template <TuningType tuning>
void ScalarSystem<tuning>::dropTarget() {
  target.reset();
  lastTime.reset();
  closest.reset();
  clicksWithoutProgress = 0;
}

template <TuningType tuning>
bool ScalarSystem<tuning>::setInternal() {
  if (target) {
    int current = value.get();
    long long const away = distance(current, *target, tuning);
    if (!closest || away < *closest) {
      closest = away;
      clicksWithoutProgress = 0;
    } else if (clicksWithoutProgress >= kMaxClicksWithoutProgress) {
      xplog << "The knobs of " << valueName << " stopped moving it toward " << *target << " (it stays at "
            << current << "); giving up\n";
      endJob();
      return false;
    }
    if (current != *target) {
      float const now = XPLMGetElapsedTime();
      float const frameTime = lastTime ? now - *lastTime : 0.0f;
      lastTime = now;
      bool acted = false;
      for (auto const& adjustment : adjustments) {
        current = adjustment.tune(current, *target, tuning, frameTime, acted, clicksWithoutProgress);
        if (acted) return true;  // one knob per frame
      }
    }
  }
  // Reached, or no knob can get any closer.
  endJob();
  return false;
}

template <TuningType tuning>
void ScalarSystem<tuning>::endJob() {
  dropTarget();
  jobRegistered = false;
}

template class ScalarSystem<TuningType::Linear>;
template class ScalarSystem<TuningType::Compass>;
