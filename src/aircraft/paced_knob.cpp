/*
 * Paces knob turning across frames. knobClicksPerSecond picks a rate from the distance left,
 * stepsToDo turns that rate into a random click count for one frame, and tune presses its up or
 * down command that many times.
 */
#include "aircraft/paced_knob.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <random>

#include "sim/logging.h"

int knobClicksPerSecond(unsigned long steps) {
  if (steps >= 25) return 30;
  // In single precision, as the pace has always been computed.
  float const share = static_cast<float>(steps) / 24.0f;
  // Linear from 2 clicks per second at no steps to 30 at 24; 12 steps give share 0.5, so 1 + 15 =
  // 16.
  float const rate = ((1.0f - share) + (1.0f - share)) + 30.0f * share;
  return static_cast<int>(std::lroundf(rate));
}

int stepsToDo(float frameTime, unsigned long steps) {
  float const share = std::clamp(frameTime, 0.0f, 1.0f);
  // A frame time of zero or less still gives one click.
  long clicks = 1;
  if (share > 0.0f) {
    int const rate = knobClicksPerSecond(steps);
    if (share >= 1.0f) {
      clicks = rate;
    } else {
      std::random_device source("/dev/urandom");
      // The mean is rate × share, so over many frames the rate per second holds; 12 steps at 1/60
      // s average about 0.27 clicks a frame.
      std::binomial_distribution<int> draw(rate, static_cast<double>(share));
      clicks = draw(source);
    }
  }
  // Never more clicks than steps remain, so the knob does not overshoot.
  return static_cast<int>(std::min<unsigned long>(static_cast<unsigned long>(clicks), steps));
}

ScalarAdjustment::ScalarAdjustment(ScalarControlProfile::Adjustment const& adjustment)
    : up(adjustment.up), down(adjustment.down), step(adjustment.step) {}

int ScalarAdjustment::tune(int current, int target, TuningType tuning, float frameTime,
                           bool& acted, int& clicksMade) const {
  int const from = current / step;
  int const to = target / step;
  int steps = to - from;
  if (tuning == TuningType::Compass) {
    // Going round the other way through 360 may be shorter; a tie keeps the direct way.
    int const alternate = current < target ? to - ((current + 360) / step) : to - ((current - 360) / step);
    xplog_debug << "Compass mode: steps:" << steps << " alternate:" << alternate << "\n";
    if (std::abs(alternate) < std::abs(steps)) steps = alternate;
  }
  xplog_debug << "Tuning unit from " << current << " to desired " << target << " step size " << step << "\n";
  xplog_debug << "Tuning steps from " << from << " to desired " << to << " with " << steps << "steps\n";

  if (steps != 0) {
    int const clicks = stepsToDo(frameTime, static_cast<unsigned long>(std::abs(steps)));
    xplog_debug << "Clicky steps " << step << " count: " << clicks << "FT: " << frameTime << " steps: " << steps
                << "\n";
    Commandref const& knob = steps > 0 ? up : down;
    for (int i = 0; i < clicks; ++i) XPLMCommandOnce(knob.ref);
    clicksMade += clicks;
    // Also when no click fell in this frame: a finer knob must not act meanwhile.
    acted = true;
  } else {
    xplog_debug << "No steps for size " << step << "\n";
  }

  // The result assumes every step was made, whatever the clicks this frame; 350 + 20 = 370 wraps
  // to 10, while exactly 360 is kept.
  int result = current + steps * step;
  if (tuning == TuningType::Compass) {
    if (result >= 361) result -= 360;
    if (result < 0) result += 360;
  }
  xplog_debug << "Tuning result " << result << "\n";
  return result;
}
