// Aircraft: the loaded aircraft models.
#pragma once
#include "xplm/XPLMDefs.h"

// File name (256 bytes) and full path (512 bytes) of aircraft inIndex; 0 is the user's.
XPLM_API void XPLMGetNthAircraftModel(int inIndex, char* outFileName, char* outPath);
