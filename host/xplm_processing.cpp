// The processing area of the plug-in interface: the clock and flight loops.
#include "xplm/XPLMProcessing.h"

#include "headless_host.h"

using aerolocution::host::HeadlessHost;

// Seconds on the host clock, converted to the float the interface returns.
float XPLMGetElapsedTime(void) { return static_cast<float>(HeadlessHost::current().clock().elapsed); }

int XPLMGetCycleNumber(void) { return static_cast<int>(HeadlessHost::current().clock().frame); }

XPLMFlightLoopID XPLMCreateFlightLoop(XPLMCreateFlightLoop_t* inParams) {
  // A null parameter block creates nothing and returns a null ID.
  if (inParams == nullptr) return nullptr;
  auto& host = HeadlessHost::current();
  // The parameters are passed together with the host context's current value at the time of
  // creation.
  return host.loops().create(*inParams, host.context().current());
}

void XPLMDestroyFlightLoop(XPLMFlightLoopID inFlightLoopID) {
  HeadlessHost::current().loops().destroy(inFlightLoopID);
}

void XPLMScheduleFlightLoop(XPLMFlightLoopID inFlightLoopID, float inInterval, int inRelativeToNow) {
  // Any nonzero inRelativeToNow counts as true.
  HeadlessHost::current().loops().schedule(inFlightLoopID, inInterval, inRelativeToNow != 0);
}
