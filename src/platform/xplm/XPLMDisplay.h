// Display: windows, the screen and keyboard focus.
#pragma once
#include "xplm/XPLMDefs.h"

// Opaque handle the host returns from XPLMCreateWindowEx; the plug-in only passes it back to the
// functions below.
typedef void* XPLMWindowID;

// Phase of a click given to the click handlers: one down, any number of drags, then one up.
typedef int XPLMMouseStatus;
enum {
  xplm_MouseDown = 1,
  xplm_MouseDrag = 2,
  xplm_MouseUp = 3,
};

// What a cursor handler returns to choose the cursor shown over its window.
typedef int XPLMCursorStatus;
enum {
  xplm_CursorDefault = 0,
  xplm_CursorHidden = 1,
  xplm_CursorArrow = 2,
  xplm_CursorCustom = 3,
};

typedef int XPLMWindowDecoration;
enum {
  xplm_WindowDecorationNone = 0,
  xplm_WindowDecorationRoundRectangle = 1,
  xplm_WindowDecorationSelfDecorated = 2,
  xplm_WindowDecorationSelfDecoratedResizable = 3,
};

typedef int XPLMWindowLayer;
enum {
  xplm_WindowLayerFlightOverlay = 0,
  xplm_WindowLayerFloatingWindows = 1,
  xplm_WindowLayerModal = 2,
  xplm_WindowLayerGrowlNotifications = 3,
};

typedef int XPLMWindowPositioningMode;
enum {
  xplm_WindowPositionFree = 0,
  xplm_WindowCenterOnMonitor = 1,
  xplm_WindowFullScreenOnMonitor = 2,
  xplm_WindowFullScreenOnAllMonitors = 3,
  xplm_WindowPopOut = 4,
  xplm_WindowVR = 5,
};

typedef void (*XPLMDrawWindow_f)(XPLMWindowID inWindowID, void* inRefcon);
// losingFocus is nonzero when the call only tells the window that it no longer has keyboard focus;
// the key arguments then carry no key press.
typedef void (*XPLMHandleKey_f)(XPLMWindowID inWindowID, char inKey, XPLMKeyFlags inFlags,
                                char inVirtualKey, void* inRefcon, int losingFocus);
// Returning 1 claims the click so the host does not pass it on to what lies beneath; returning 0
// lets it through.
typedef int (*XPLMHandleMouseClick_f)(XPLMWindowID inWindowID, int x, int y,
                                      XPLMMouseStatus inMouse, void* inRefcon);
typedef XPLMCursorStatus (*XPLMHandleCursor_f)(XPLMWindowID inWindowID, int x, int y,
                                               void* inRefcon);
typedef int (*XPLMHandleMouseWheel_f)(XPLMWindowID inWindowID, int x, int y, int wheel,
                                      int clicks, void* inRefcon);

// Filled by the caller and read by XPLMCreateWindowEx. structSize must be set to the size of the
// struct so the host knows which fields are present. left, top, right and bottom give the window's
// rectangle in global desktop coordinates, where top is the higher y.
typedef struct {
  int structSize;
  int left;
  int top;
  int right;
  int bottom;
  int visible;
  XPLMDrawWindow_f drawWindowFunc;
  XPLMHandleMouseClick_f handleMouseClickFunc;
  XPLMHandleKey_f handleKeyFunc;
  XPLMHandleCursor_f handleCursorFunc;
  XPLMHandleMouseWheel_f handleMouseWheelFunc;
  // Handed back to every callback and returned by XPLMGetWindowRefCon; the host only stores it.
  void* refcon;
  XPLMWindowDecoration decorateAsFloatingWindow;
  XPLMWindowLayer layer;
  XPLMHandleMouseClick_f handleRightClickFunc;
} XPLMCreateWindow_t;

XPLM_API XPLMWindowID XPLMCreateWindowEx(XPLMCreateWindow_t* inParams);
XPLM_API void XPLMDestroyWindow(XPLMWindowID inWindowID);
XPLM_API void XPLMGetScreenSize(int* outWidth, int* outHeight);
// Bounds covering all monitors, in the same global coordinates that the window geometry uses.
XPLM_API void XPLMGetScreenBoundsGlobal(int* outLeft, int* outTop, int* outRight,
                                        int* outBottom);
XPLM_API void XPLMGetWindowGeometry(XPLMWindowID inWindowID, int* outLeft, int* outTop,
                                    int* outRight, int* outBottom);
XPLM_API void XPLMSetWindowGeometry(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight,
                                    int inBottom);
XPLM_API int XPLMGetWindowIsVisible(XPLMWindowID inWindowID);
XPLM_API void XPLMSetWindowIsVisible(XPLMWindowID inWindowID, int inIsVisible);
XPLM_API void XPLMSetWindowTitle(XPLMWindowID inWindowID, const char* inWindowTitle);
// Limits, in boxels, on how far the user may resize the window.
XPLM_API void XPLMSetWindowResizingLimits(XPLMWindowID inWindowID, int inMinWidthBoxels,
                                          int inMinHeightBoxels, int inMaxWidthBoxels,
                                          int inMaxHeightBoxels);
XPLM_API void XPLMSetWindowPositioningMode(XPLMWindowID inWindowID,
                                           XPLMWindowPositioningMode inPositioningMode,
                                           int inMonitorIndex);
XPLM_API void* XPLMGetWindowRefCon(XPLMWindowID inWindowID);
// Passing null gives keyboard focus back to the simulator.
XPLM_API void XPLMTakeKeyboardFocus(XPLMWindowID inWindow);
XPLM_API int XPLMHasKeyboardFocus(XPLMWindowID inWindow);
XPLM_API void XPLMBringWindowToFront(XPLMWindowID inWindow);
XPLM_API int XPLMIsWindowInFront(XPLMWindowID inWindow);
