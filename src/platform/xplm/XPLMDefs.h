// Basic types and export macros shared by every host-interface header.
// Our own declarations of the simulator's plug-in interface, written for this project.
#pragma once

#ifdef __cplusplus
#define XPLM_EXTERN_C extern "C"
#else
#define XPLM_EXTERN_C
#endif

// Functions the host implements; a plug-in leaves them undefined until it is loaded.
#define XPLM_API XPLM_EXTERN_C __attribute__((visibility("default")))
// Entry points the plug-in exports to the host.
#define PLUGIN_API XPLM_EXTERN_C __attribute__((visibility("default")))

typedef int XPLMPluginID;
#define XPLM_NO_PLUGIN_ID (-1)
#define XPLM_PLUGIN_XPLANE (0)

// Modifier and transition bits passed with key presses.
typedef int XPLMKeyFlags;
enum {
  xplm_ShiftFlag = 1,
  xplm_OptionAltFlag = 2,
  xplm_ControlFlag = 4,
  xplm_DownFlag = 8,
  xplm_UpFlag = 16,
};
