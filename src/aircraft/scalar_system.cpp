#include "aircraft/scalar_system.h"

#include "xplm/XPLMProcessing.h"

template <TuningType tuning>
ScalarSystem<tuning>::ScalarSystem(ScalarControlProfile const& profile, CommandExecutionContext& jobs)
    : value(profile.value, profile.value_step), jobs(jobs) {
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
}

template <TuningType tuning>
void ScalarSystem<tuning>::dropTarget() {
  target.reset();
  lastTime.reset();
}

template <TuningType tuning>
bool ScalarSystem<tuning>::setInternal() {
  if (target) {
    int current = value.get();
    if (current != *target) {
      float const now = XPLMGetElapsedTime();
      float const frameTime = lastTime ? now - *lastTime : 0.0f;
      lastTime = now;
      bool acted = false;
      for (auto const& adjustment : adjustments) {
        current = adjustment.tune(current, *target, tuning, frameTime, acted);
        if (acted) return true;  // one knob per frame
      }
    }
  }
  // Reached, or no knob can get any closer.
  target.reset();
  lastTime.reset();
  jobRegistered = false;
  return false;
}

template class ScalarSystem<TuningType::Linear>;
template class ScalarSystem<TuningType::Compass>;
