// The simulated frame clock: simulator seconds and frames, advanced by the host's frame loop.
#pragma once

namespace aerolocution::host {

struct FrameClock {
  double elapsed = 0.0;        // simulator seconds since start
  long long frame = 0;         // frames run so far
  float frame_period = 1.0f / 60.0f;
};

}  // namespace aerolocution::host
