// Processing: the simulator's clock and flight-loop callbacks.
#pragma once
#include "xplm/XPLMDefs.h"

// Seconds of simulator time since the simulator started.
XPLM_API float XPLMGetElapsedTime(void);
// The number of frames run so far.
XPLM_API int XPLMGetCycleNumber(void);

typedef void* XPLMFlightLoopID;

typedef int XPLMFlightLoopPhaseType;
enum {
  xplm_FlightLoop_Phase_BeforeFlightModel = 0,
  xplm_FlightLoop_Phase_AfterFlightModel = 1,
};

// Returns the next interval: > 0 seconds, < 0 frames, 0 stop until scheduled again.
typedef float (*XPLMFlightLoop_f)(float inElapsedSinceLastCall,
                                  float inElapsedTimeSinceLastFlightLoop, int inCounter,
                                  void* inRefcon);

typedef struct {
  int structSize;
  XPLMFlightLoopPhaseType phase;
  XPLMFlightLoop_f callbackFunc;
  void* refcon;
} XPLMCreateFlightLoop_t;

// Created unscheduled.
XPLM_API XPLMFlightLoopID XPLMCreateFlightLoop(XPLMCreateFlightLoop_t* inParams);
XPLM_API void XPLMDestroyFlightLoop(XPLMFlightLoopID inFlightLoopID);
// inInterval as the callback's result; inRelativeToNow 0 counts from the loop's last call.
XPLM_API void XPLMScheduleFlightLoop(XPLMFlightLoopID inFlightLoopID, float inInterval,
                                     int inRelativeToNow);
