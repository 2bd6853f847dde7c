// The display area of the plug-in interface: windows are kept as records.
#include "xplm/XPLMDisplay.h"

#include <string>

#include "headless_host.h"

using aerolocution::host::HeadlessHost;
using aerolocution::host::WindowRegistry;

namespace {
// Each display call reaches the window records through the current host.
WindowRegistry& registry() { return HeadlessHost::current().windowRegistry(); }
}  // namespace

XPLMWindowID XPLMCreateWindowEx(XPLMCreateWindow_t* inParams) {
  // Null parameters create no window.
  if (inParams == nullptr) return nullptr;
  auto& host = HeadlessHost::current();
  // The simulator calls every one of these without checking, so a window lacking one is refused.
  if (const char* missing = WindowRegistry::missingCallback(*inParams)) {
    // The refusal is reported through the debug string, naming the missing callback, and the
    // caller gets a null window.
    host.debugString(("Headless host: window refused, it has no " + std::string(missing) + " callback\n").c_str());
    return nullptr;
  }
  // The owner is taken from the running plug-in, so its windows can later be found and removed by
  // owner.
  return host.windowRegistry().create(*inParams, host.context().current());
}

void XPLMDestroyWindow(XPLMWindowID inWindowID) { registry().destroy(inWindowID); }

void XPLMGetScreenSize(int* outWidth, int* outHeight) {
  // The screen size is the registry's fixed 1920 by 1080.
  if (outWidth) *outWidth = WindowRegistry::kScreenWidth;
  if (outHeight) *outHeight = WindowRegistry::kScreenHeight;
}

void XPLMGetScreenBoundsGlobal(int* outLeft, int* outTop, int* outRight, int* outBottom) {
  if (outLeft) *outLeft = 0;
  // Global bounds count from the bottom-left corner, so top is the screen height and bottom is 0.
  if (outTop) *outTop = WindowRegistry::kScreenHeight;
  if (outRight) *outRight = WindowRegistry::kScreenWidth;
  if (outBottom) *outBottom = 0;
}

void XPLMGetWindowGeometry(XPLMWindowID inWindowID, int* outLeft, int* outTop, int* outRight, int* outBottom) {
  // An unknown window reports all zeros, and any of the out pointers may be null.
  auto* w = registry().get(inWindowID);
  if (outLeft) *outLeft = w ? w->left : 0;
  if (outTop) *outTop = w ? w->top : 0;
  if (outRight) *outRight = w ? w->right : 0;
  if (outBottom) *outBottom = w ? w->bottom : 0;
}

void XPLMSetWindowGeometry(XPLMWindowID inWindowID, int inLeft, int inTop, int inRight, int inBottom) {
  if (auto* w = registry().get(inWindowID)) {
    // The edges are stored as given, without checking the resizing limits or their order.
    w->left = inLeft;
    w->top = inTop;
    w->right = inRight;
    w->bottom = inBottom;
  }
}

int XPLMGetWindowIsVisible(XPLMWindowID inWindowID) {
  auto* w = registry().get(inWindowID);
  return w && w->visible ? 1 : 0;
}

void XPLMSetWindowIsVisible(XPLMWindowID inWindowID, int inIsVisible) {
  // Any nonzero value makes the window visible.
  if (auto* w = registry().get(inWindowID)) w->visible = inIsVisible != 0;
}

void XPLMSetWindowTitle(XPLMWindowID inWindowID, const char* inWindowTitle) {
  // A null title is ignored and the old one kept.
  if (auto* w = registry().get(inWindowID); w && inWindowTitle) w->title = inWindowTitle;
}

void XPLMSetWindowResizingLimits(XPLMWindowID inWindowID, int inMinWidthBoxels, int inMinHeightBoxels,
                                 int inMaxWidthBoxels, int inMaxHeightBoxels) {
  if (auto* w = registry().get(inWindowID)) {
    // The limits are only stored; setting the geometry does not enforce them.
    w->min_width = inMinWidthBoxels;
    w->min_height = inMinHeightBoxels;
    w->max_width = inMaxWidthBoxels;
    w->max_height = inMaxHeightBoxels;
  }
}

void XPLMSetWindowPositioningMode(XPLMWindowID inWindowID, XPLMWindowPositioningMode inPositioningMode,
                                  int inMonitorIndex) {
  if (auto* w = registry().get(inWindowID)) {
    w->positioning_mode = inPositioningMode;
    w->monitor = inMonitorIndex;
    // The host has one monitor; these modes place the window on it as the simulator would.
    if (inPositioningMode == xplm_WindowFullScreenOnMonitor || inPositioningMode == xplm_WindowFullScreenOnAllMonitors) {
      w->left = 0;
      w->top = WindowRegistry::kScreenHeight;
      w->right = WindowRegistry::kScreenWidth;
      w->bottom = 0;
    } else if (inPositioningMode == xplm_WindowCenterOnMonitor) {
      // Centering keeps the window's size; a 400 by 300 window gets left (1920-400)/2 = 760, right
      // 1160, bottom (1080-300)/2 = 390 and top 690.
      const int width = w->right - w->left;
      const int height = w->top - w->bottom;
      w->left = (WindowRegistry::kScreenWidth - width) / 2;
      w->right = w->left + width;
      w->bottom = (WindowRegistry::kScreenHeight - height) / 2;
      w->top = w->bottom + height;
    }
  }
}

void* XPLMGetWindowRefCon(XPLMWindowID inWindowID) {
  auto* w = registry().get(inWindowID);
  // The refcon comes from the copy of the create parameters kept with the window.
  return w ? w->params.refcon : nullptr;
}

// Focus, front and their queries are all kept by the registry.
void XPLMTakeKeyboardFocus(XPLMWindowID inWindow) { registry().takeFocus(inWindow); }

int XPLMHasKeyboardFocus(XPLMWindowID inWindow) { return registry().hasFocus(inWindow) ? 1 : 0; }

void XPLMBringWindowToFront(XPLMWindowID inWindow) { registry().bringToFront(inWindow); }

int XPLMIsWindowInFront(XPLMWindowID inWindow) { return registry().isInFront(inWindow) ? 1 : 0; }
