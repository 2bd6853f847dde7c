// One host flight loop around a function that returns the delay until its next call
// (> 0 seconds, < 0 frames, 0 not until scheduled again). Its owner holds it as a member,
// schedules it with XPLMScheduleFlightLoop(id, interval, 0), and destroys it with itself.
#pragma once
#include <functional>
#include <utility>

#include "sim/guarded.h"
#include "sim/logging.h"
#include "xplm/XPLMProcessing.h"

// T names the type the loop serves; nothing of it is used.
template <class T>
class FlightLoopCallback {
 public:
  // Created unscheduled. The host keeps this object's address, so it never moves.
  // `afterError` is the delay returned when the function throws: 0 stops the loop until
  // its owner schedules it again; a loop that must keep running gives its usual delay.
  FlightLoopCallback(std::function<float()> function, int phase, float afterError = 0.0f)
      : callback(std::move(function)), afterError(afterError) {
    XPLMCreateFlightLoop_t params{static_cast<int>(sizeof(XPLMCreateFlightLoop_t)), phase,
                                  &FlightLoopCallback::callback_handler, this};
    id = XPLMCreateFlightLoop(&params);
  }
  ~FlightLoopCallback() { XPLMDestroyFlightLoop(id); }
  FlightLoopCallback(FlightLoopCallback const&) = delete;
  FlightLoopCallback& operator=(FlightLoopCallback const&) = delete;

  static float callback_handler(float, float, int, void* reference) {
    auto& self = *static_cast<FlightLoopCallback*>(reference);
    return guarded(xplog, "a flight loop", self.callback, self.afterError);
  }

  XPLMFlightLoopID id = nullptr;
  std::function<float()> callback;
  float afterError;
};
