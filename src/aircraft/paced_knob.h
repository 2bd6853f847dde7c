// Knob turning at a pilot's pace: how many clicks one frame may make, and one knob (an up
// and a down command, each click changing the value by `step`) that turns a value toward
// its target.
#pragma once
#include "aircraft/scalar_control_profile.h"
#include "sim/commandref.h"

// Linear values, or compass values that wrap at 360 (headings, courses).
enum class TuningType { Linear = 0, Compass = 1 };

// Clicks per second while `steps` remain: 30 from 24 steps on, falling linearly to 3 for
// the last step.
int knobClicksPerSecond(unsigned long steps);

// Clicks for one frame of `frameTime` seconds with `steps` still to do: 1 on a job's first
// frame (frame time 0), otherwise a random draw that averages knobClicksPerSecond(steps) per
// second. The frame share is clamped to [0, 1] and the result never exceeds `steps`, so a
// long frame cannot overshoot the target.
int stepsToDo(float frameTime, unsigned long steps);

class ScalarAdjustment {
 public:
  explicit ScalarAdjustment(ScalarControlProfile::Adjustment const& adjustment);

  // Clicks this knob toward `target` (when its step has anything to do there, which sets
  // `acted` and adds the clicks made to `clicks`) and returns the value as if every click
  // still needed had been made.
  int tune(int current, int target, TuningType tuning, float frameTime, bool& acted,
           int& clicks) const;

  Commandref up;
  Commandref down;
  int step;
};
