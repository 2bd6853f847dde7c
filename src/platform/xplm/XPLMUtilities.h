// Host utilities: versions, the log, paths, feature flags.
#pragma once
#include "xplm/XPLMDefs.h"

typedef int XPLMHostApplicationID;
enum {
  xplm_Host_Unknown = 0,
  xplm_Host_XPlane = 1,
};

// The simulator's version (e.g. 12000 for 12.00), the interface version and the host kind.
XPLM_API void XPLMGetVersions(int* outXPlaneVersion, int* outXPLMVersion,
                              XPLMHostApplicationID* outHostID);

// Appends text to the simulator's log.
XPLM_API void XPLMDebugString(const char* inString);
