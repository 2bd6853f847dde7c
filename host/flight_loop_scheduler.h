// Flight loops on the simulated frame clock: creation, scheduling in seconds or frames,
// destruction from any callback, and the calls of each frame.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "frame_clock.h"
#include "plugin_context.h"
#include "xplm/XPLMProcessing.h"

namespace aerolocution::host {

struct FlightLoop {
  int owner = kSimulatorId;
  int phase = xplm_FlightLoop_Phase_AfterFlightModel;
  XPLMFlightLoop_f callback = nullptr;
  void* refcon = nullptr;
  bool scheduled = false;
  bool by_frames = false;
  double due_time = 0.0;
  long long due_frame = 0;
  bool called = false;
  double base_time = 0.0;    // creation, then each call
  long long base_frame = 0;
  int call_count = 0;
};

class FlightLoopScheduler {
 public:
  FlightLoopScheduler(PluginContext& context, const FrameClock& clock) : context_(context), clock_(clock) {}

  XPLMFlightLoopID create(const XPLMCreateFlightLoop_t& params, int owner);
  void destroy(XPLMFlightLoopID id);
  void schedule(XPLMFlightLoopID id, float interval, bool relative_to_now);
  // Calls every loop that is due in the current frame (the clock has already advanced).
  void runFrame();

  std::vector<std::string> ownedBy(int owner) const;
  std::vector<std::string> removeOwnedBy(int owner);
  const FlightLoop* find(XPLMFlightLoopID id) const;
  int count() const { return static_cast<int>(loops_.size()); }

 private:
  void applyInterval(FlightLoop& loop, float interval, double from_time, long long from_frame);

  PluginContext& context_;
  const FrameClock& clock_;
  std::map<intptr_t, FlightLoop> loops_;
  intptr_t next_id_ = 1;
};

}  // namespace aerolocution::host
