// Host utilities: versions, the log, paths and commands.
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

// The simulator's root folder, with a trailing separator (buffer of at least 512 bytes).
XPLM_API void XPLMGetSystemPath(char* outSystemPath);

// The full path of the simulator's preferences file (buffer of at least 512 bytes).
XPLM_API void XPLMGetPrefsPath(char* outPrefsPath);

// Commands: opaque handles to the simulator's (and plug-ins') commands.
typedef void* XPLMCommandRef;

typedef int XPLMCommandPhase;
enum {
  xplm_CommandBegin = 0,
  xplm_CommandContinue = 1,
  xplm_CommandEnd = 2,
};

// Returns 1 to let later handlers (and the simulator) see the command, 0 to stop it.
typedef int (*XPLMCommandCallback_f)(XPLMCommandRef inCommand, XPLMCommandPhase inPhase,
                                     void* inRefcon);

// Null when no command has that name.
XPLM_API XPLMCommandRef XPLMFindCommand(const char* inName);
XPLM_API void XPLMCommandBegin(XPLMCommandRef inCommand);
XPLM_API void XPLMCommandEnd(XPLMCommandRef inCommand);
// Begin and end at once.
XPLM_API void XPLMCommandOnce(XPLMCommandRef inCommand);
// Returns the existing command when the name is already known.
XPLM_API XPLMCommandRef XPLMCreateCommand(const char* inName, const char* inDescription);
XPLM_API void XPLMRegisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler,
                                         int inBefore, void* inRefcon);
XPLM_API void XPLMUnregisterCommandHandler(XPLMCommandRef inComand,
                                           XPLMCommandCallback_f inHandler, int inBefore,
                                           void* inRefcon);
