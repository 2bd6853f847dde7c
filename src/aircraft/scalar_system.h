// One number-valued cockpit setting (altimeter, heading bug, frequency, throttle...) driven
// to a target by turning the aircraft's own knobs, a few paced clicks per frame, in a
// command job of the plug-in object. The value is never written directly.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "aircraft/paced_knob.h"
#include "aircraft/scalar_control_profile.h"
#include "commands/command_execution_context.h"
#include "sim/dataref_scaled.h"

template <TuningType tuning>
class ScalarSystem {
 public:
  // Binds the value dataref, then each knob's up and down commands, largest step first.
  // The knob-turning job is registered with `jobs`, which must outlive this system.
  ScalarSystem(ScalarControlProfile const& profile, CommandExecutionContext& jobs);
  // A registered job refers to this object, so it stays where it was built.
  ScalarSystem(ScalarSystem const&) = delete;
  ScalarSystem& operator=(ScalarSystem const&) = delete;

  // Starts the knob-turning job, or moves the target of the one already running.
  void set(int newTarget);
  // Forgets the pending target; a running job ends at its next frame without a click.
  // Used when another system turns the same knob.
  void dropTarget();
  // The job's body, once per frame: true to run again next frame.
  bool setInternal();

  // Clicks a job may make without the value getting any closer to its target before it
  // gives up: a knob bound to the wrong value, or one the aircraft ignores.
  static constexpr int kMaxClicksWithoutProgress = 60;

  std::vector<ScalarAdjustment> adjustments;
  DatarefScaled value;
  std::optional<int> target;
  std::optional<float> lastTime;

 private:
  void endJob();

  std::string valueName;
  std::optional<long long> closest;  // the smallest distance to the target seen so far
  int clicksWithoutProgress = 0;

  CommandExecutionContext& jobs;
  bool jobRegistered = false;  // one job per system, also while a dropped target winds down
};

using LinearScalarSystem = ScalarSystem<TuningType::Linear>;
using CompassScalarSystem = ScalarSystem<TuningType::Compass>;

extern template class ScalarSystem<TuningType::Linear>;
extern template class ScalarSystem<TuningType::Compass>;
