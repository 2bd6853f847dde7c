// One host flight loop around a function that returns the delay until its next call
// (> 0 seconds, < 0 frames, 0 not until scheduled again). Its owner holds it as a member,
// schedules it with XPLMScheduleFlightLoop(id, interval, 0), and destroys it with itself.
#pragma once
#include <functional>
#include <utility>

#include "xplm/XPLMProcessing.h"

// T names the type the loop serves; nothing of it is used.
template <class T>
class FlightLoopCallback {
 public:
  // Created unscheduled. The host keeps this object's address, so it never moves.
  FlightLoopCallback(std::function<float()> function, int phase) : callback(std::move(function)) {
    XPLMCreateFlightLoop_t params{static_cast<int>(sizeof(XPLMCreateFlightLoop_t)), phase,
                                  &FlightLoopCallback::callback_handler, this};
    id = XPLMCreateFlightLoop(&params);
  }
  ~FlightLoopCallback() { XPLMDestroyFlightLoop(id); }
  FlightLoopCallback(FlightLoopCallback const&) = delete;
  FlightLoopCallback& operator=(FlightLoopCallback const&) = delete;

  static float callback_handler(float, float, int, void* reference) {
    return static_cast<FlightLoopCallback*>(reference)->callback();
  }

  XPLMFlightLoopID id = nullptr;
  std::function<float()> callback;
};
