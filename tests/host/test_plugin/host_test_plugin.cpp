// A small plug-in that uses every area of the host: datarefs of each type and its own
// accessors, commands with handlers and holds, flight loops in seconds and frames (destroyed
// from callbacks), menus, windows and drawing, messages, and a clean stop. It publishes what
// it saw under "hosttest/..." so that tests can read it as another plug-in.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "xplm/XPLMDataAccess.h"
#include "xplm/XPLMDisplay.h"
#include "xplm/XPLMGraphics.h"
#include "xplm/XPLMMenus.h"
#include "xplm/XPLMPlanes.h"
#include "xplm/XPLMPlugin.h"
#include "xplm/XPLMProcessing.h"
#include "xplm/XPLMUtilities.h"

namespace {

// Asked while the library is being loaded, as the real plug-in's defaults do.
int versionAtLoad() {
  int xplane = 0, xplm = 0;
  XPLMHostApplicationID app = 0;
  XPLMGetVersions(&xplane, &xplm, &app);
  return xplane;
}
// Initialized during static initialization, so XPLMGetVersions runs while the library is being
// loaded and before XPluginStart; the value is logged at start and published as
// hosttest/static_init_version.
const int static_init_version = versionAtLoad();

// Everything the plug-in records or serves through its datarefs; XPluginStop assigns a fresh
// State, so a reload starts again from these defaults.
struct State {
  int int_value = 0;
  float float_value = 0;
  double double_value = 0;
  float floats[4] = {};
  int ints[4] = {};
  std::string text = "hello";
  // Published with writable 0; any write the host still delivers is counted in readonly_writes
  // instead of changing this value.
  int readonly = 7;
  int readonly_writes = 0;
  int frame_calls = 0;
  int seconds_calls = 0;
  float elapsed_at_frame = 0;
  int victim_calls = 0;
  int destroyer_calls = 0;
  int self_calls = 0;
  // One counter per command phase, indexed by XPLMCommandPhase (begin, continue, end).
  int hold_phases[3] = {};
  // Gets one letter per begin of flaps_down from each handler, so a single press leaves "BA" when
  // the before-handler runs first.
  std::string handler_order;
  int messages = 0;
  int last_message_param = -1;
  int menu_selections = 0;
  int last_menu_item = -1;
  int draws = 0;
  float barometer = 0;
  int gear_array_size = 0;
  // Set by the "Leak on stop" menu item; makes XPluginStop keep the frame loop and the first
  // published accessor.
  bool leak_on_stop = false;
  std::string acf_path;
};
State state;

// Handles in registration order; index 0 is hosttest/static_init_version, which XPluginStop keeps
// when asked to leak.
std::vector<XPLMDataRef> published;
XPLMCommandRef hold_command = nullptr;
XPLMCommandRef flaps_down = nullptr;
// destroyerLoop and selfLoop null victim_loop and self_loop after destroying them, so XPluginStop
// skips those loops.
XPLMFlightLoopID frame_loop = nullptr, seconds_loop = nullptr, victim_loop = nullptr, destroyer_loop = nullptr,
                 self_loop = nullptr;
XPLMMenuID menu = nullptr, submenu = nullptr;
// Positions returned by XPLMAppendMenuItem; menuHandler needs them to check and rename items.
int rename_index = -1, toggle_index = -1;
XPLMWindowID window = nullptr;

void log(const std::string& text) { XPLMDebugString(("HostTestPlugin: " + text + "\n").c_str()); }

// Accessors.
int readInt(void* refcon) { return *static_cast<int*>(refcon); }
void writeInt(void* refcon, int v) { *static_cast<int*>(refcon) = v; }
float readFloat(void* refcon) { return *static_cast<float*>(refcon); }
void writeFloat(void* refcon, float v) { *static_cast<float*>(refcon) = v; }
double readDouble(void* refcon) { return *static_cast<double*>(refcon); }
void writeDouble(void* refcon, double v) { *static_cast<double*>(refcon) = v; }
// Ignores the value and only counts, so a nonzero hosttest/readonly_writes shows a write reached a
// dataref registered as not writable.
void countReadonlyWrite(void*, int) { ++state.readonly_writes; }

template <class T, int N>
int readArray(T (&array)[N], T* out, int offset, int max) {
  if (out == nullptr) return N;
  if (offset < 0 || offset >= N || max <= 0) return 0;
  const int n = max < N - offset ? max : N - offset;
  for (int i = 0; i < n; ++i) out[i] = array[offset + i];
  return n;
}
template <class T, int N>
void writeArray(T (&array)[N], const T* in, int offset, int count) {
  // A write that would run past the end is refused whole, not cut short. Example: N 4, offset 3,
  // count 2 fails since 2 > 4 - 3, and nothing changes.
  if (in == nullptr || offset < 0 || count < 0 || offset > N || count > N - offset) return;
  for (int i = 0; i < count; ++i) array[offset + i] = in[i];
}
int readFloats(void*, float* out, int offset, int max) { return readArray(state.floats, out, offset, max); }
void writeFloats(void*, float* in, int offset, int count) { writeArray(state.floats, in, offset, count); }
int readInts(void*, int* out, int offset, int max) { return readArray(state.ints, out, offset, max); }
void writeInts(void*, int* in, int offset, int count) { writeArray(state.ints, in, offset, count); }
int readPhases(void*, int* out, int offset, int max) { return readArray(state.hold_phases, out, offset, max); }
// Works like readArray over the string's bytes; no terminating zero is copied. Example: "hello"
// with offset 1 and max 10 copies the 4 bytes "ello".
int readText(void* refcon, void* out, int offset, int max) {
  const std::string& text = *static_cast<std::string*>(refcon);
  const int size = static_cast<int>(text.size());
  if (out == nullptr) return size;
  if (offset < 0 || offset >= size || max <= 0) return 0;
  const int n = max < size - offset ? max : size - offset;
  std::memcpy(out, text.data() + offset, static_cast<size_t>(n));
  return n;
}
void writeText(void* refcon, void* in, int offset, int length) {
  // Only writes at offset 0 are taken, and they replace the whole string, so a shorter write also
  // shortens the text.
  if (in == nullptr || offset != 0 || length < 0) return;
  static_cast<std::string*>(refcon)->assign(static_cast<const char*>(in), static_cast<size_t>(length));
}

// A non-writable int gets a null write accessor, so the host has nothing it could call to write
// it.
void publishInt(const char* name, int* value, bool writable) {
  published.push_back(XPLMRegisterDataAccessor(name, xplmType_Int, writable, readInt, writable ? writeInt : nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, value, value));
}

void publishAll() {
  // The const_cast only matches the void* refcon; with writable false and no write accessor,
  // nothing can write through it.
  publishInt("hosttest/static_init_version", const_cast<int*>(&static_init_version), false);
  publishInt("hosttest/int", &state.int_value, true);
  published.push_back(XPLMRegisterDataAccessor("hosttest/float", xplmType_Float, 1, nullptr, nullptr, readFloat,
                                               writeFloat, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, &state.float_value, &state.float_value));
  published.push_back(XPLMRegisterDataAccessor("hosttest/double", xplmType_Double, 1, nullptr, nullptr, nullptr,
                                               nullptr, readDouble, writeDouble, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, &state.double_value, &state.double_value));
  published.push_back(XPLMRegisterDataAccessor("hosttest/floats", xplmType_FloatArray, 1, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, readFloats, writeFloats,
                                               nullptr, nullptr, nullptr, nullptr));
  published.push_back(XPLMRegisterDataAccessor("hosttest/ints", xplmType_IntArray, 1, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, readInts, writeInts, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr));
  published.push_back(XPLMRegisterDataAccessor("hosttest/text", xplmType_Data, 1, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, readText,
                                               writeText, &state.text, &state.text));
  // Not writable, yet with a write accessor: the host must not deliver writes.
  published.push_back(XPLMRegisterDataAccessor("hosttest/readonly", xplmType_Int, 0, readInt, countReadonlyWrite,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, &state.readonly, nullptr));
  publishInt("hosttest/readonly_writes", &state.readonly_writes, false);
  publishInt("hosttest/frame_calls", &state.frame_calls, false);
  publishInt("hosttest/seconds_calls", &state.seconds_calls, false);
  publishInt("hosttest/victim_calls", &state.victim_calls, false);
  publishInt("hosttest/destroyer_calls", &state.destroyer_calls, false);
  publishInt("hosttest/self_calls", &state.self_calls, false);
  publishInt("hosttest/messages", &state.messages, false);
  publishInt("hosttest/last_message_param", &state.last_message_param, false);
  publishInt("hosttest/menu_selections", &state.menu_selections, false);
  publishInt("hosttest/last_menu_item", &state.last_menu_item, false);
  publishInt("hosttest/draws", &state.draws, false);
  publishInt("hosttest/gear_array_size", &state.gear_array_size, false);
  // Read-only floats reuse readFloat with a null write accessor and null write refcon.
  published.push_back(XPLMRegisterDataAccessor("hosttest/elapsed_at_frame", xplmType_Float, 0, nullptr, nullptr,
                                               readFloat, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, &state.elapsed_at_frame, nullptr));
  published.push_back(XPLMRegisterDataAccessor("hosttest/barometer", xplmType_Float, 0, nullptr, nullptr, readFloat,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               nullptr, &state.barometer, nullptr));
  // readPhases reads state.hold_phases directly, so no refcon is passed.
  published.push_back(XPLMRegisterDataAccessor("hosttest/hold_phases", xplmType_IntArray, 0, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, readPhases, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr));
  published.push_back(XPLMRegisterDataAccessor("hosttest/handler_order", xplmType_Data, 0, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               readText, nullptr, &state.handler_order, nullptr));
  published.push_back(XPLMRegisterDataAccessor("hosttest/acf_path", xplmType_Data, 0, nullptr, nullptr, nullptr,
                                               nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                               readText, nullptr, &state.acf_path, nullptr));
}

// Commands.
int holdHandler(XPLMCommandRef, XPLMCommandPhase phase, void*) {
  if (phase >= 0 && phase <= 2) ++state.hold_phases[phase];
  return 0;
}
// Both flaps handlers return 1 so the command goes on to the next handler, letting both letters
// appear in handler_order.
int beforeFlaps(XPLMCommandRef, XPLMCommandPhase phase, void*) {
  if (phase == xplm_CommandBegin) state.handler_order += "B";
  return 1;
}
int afterFlaps(XPLMCommandRef, XPLMCommandPhase phase, void*) {
  if (phase == xplm_CommandBegin) state.handler_order += "A";
  return 1;
}

// Flight loops.
float frameLoop(float, float, int, void*) {
  ++state.frame_calls;
  state.elapsed_at_frame = XPLMGetElapsedTime();
  state.barometer = XPLMGetDataf(XPLMFindDataRef("sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot"));
  state.gear_array_size = XPLMGetDatavf(XPLMFindDataRef("sim/flightmodel2/gear/deploy_ratio"), nullptr, 0, 0);
  return -1.0f;
}
// Returning 0.5 reschedules it every half second.
float secondsLoop(float, float, int, void*) {
  ++state.seconds_calls;
  return 0.5f;
}
float victimLoop(float, float, int, void*) {
  ++state.victim_calls;
  return -1.0f;
}
// First called after 1 second; returning 0 stops it after destroying the victim, so victim_calls
// must stop growing from then on.
float destroyerLoop(float, float, int, void*) {
  ++state.destroyer_calls;
  XPLMDestroyFlightLoop(victim_loop);  // another loop, possibly due in this same frame
  victim_loop = nullptr;
  return 0.0f;
}
// Scheduled 10 frames ahead and destroys itself on its first call, so self_calls should stay at 1.
float selfLoop(float, float, int, void*) {
  ++state.self_calls;
  XPLMDestroyFlightLoop(self_loop);
  self_loop = nullptr;
  return -1.0f;  // ignored: the loop is gone
}

// Every loop runs after the flight model with a null refcon and is scheduled at once with its
// first interval: negative counts frames, positive counts seconds.
XPLMFlightLoopID makeLoop(XPLMFlightLoop_f callback, float first) {
  XPLMCreateFlightLoop_t params{sizeof(XPLMCreateFlightLoop_t), xplm_FlightLoop_Phase_AfterFlightModel, callback,
                                nullptr};
  XPLMFlightLoopID id = XPLMCreateFlightLoop(&params);
  XPLMScheduleFlightLoop(id, first, 0);
  return id;
}

// Menus.
enum MenuItemRef { kAction = 1, kToggle, kDisabled, kDeep, kRename, kReload, kLeak };

void menuHandler(void* menu_ref, void* item_ref) {
  // Both menus are created with &state as their ref, so selections from the top menu and from Sub
  // are counted here; other refs are ignored.
  if (menu_ref != &state) return;
  ++state.menu_selections;
  state.last_menu_item = static_cast<int>(reinterpret_cast<intptr_t>(item_ref));
  switch (state.last_menu_item) {
    // Reads the current check mark and sets the opposite, so each selection flips Toggle.
    case kToggle: {
      XPLMMenuCheck check = xplm_Menu_NoCheck;
      XPLMCheckMenuItemState(menu, toggle_index, &check);
      XPLMCheckMenuItem(menu, toggle_index, check == xplm_Menu_Checked ? xplm_Menu_Unchecked : xplm_Menu_Checked);
      break;
    }
    case kRename: XPLMSetMenuItemName(menu, rename_index, "Renamed", 1); break;
    case kReload: XPLMReloadPlugins(); break;
    case kLeak: state.leak_on_stop = true; break;
    default: break;
  }
}

void buildMenu() {
  // The "Host Test" entry in the plug-ins menu carries the menu; the "Sub" entry below carries a
  // nested menu with the same handler and ref.
  const int item = XPLMAppendMenuItem(XPLMFindPluginsMenu(), "Host Test", nullptr, 1);
  menu = XPLMCreateMenu("Host Test", XPLMFindPluginsMenu(), item, menuHandler, &state);
  XPLMAppendMenuItem(menu, "Action", reinterpret_cast<void*>(kAction), 1);
  XPLMAppendMenuSeparator(menu);
  toggle_index = XPLMAppendMenuItem(menu, "Toggle", reinterpret_cast<void*>(kToggle), 1);
  XPLMCheckMenuItem(menu, toggle_index, xplm_Menu_Unchecked);
  const int disabled = XPLMAppendMenuItem(menu, "Disabled", reinterpret_cast<void*>(kDisabled), 1);
  // Disabled right after being appended; its ref kDisabled would still show in last_menu_item if a
  // selection of it reached menuHandler.
  XPLMEnableMenuItem(menu, disabled, 0);
  const int sub = XPLMAppendMenuItem(menu, "Sub", nullptr, 1);
  submenu = XPLMCreateMenu("Sub", menu, sub, menuHandler, &state);
  XPLMAppendMenuItem(submenu, "Deep", reinterpret_cast<void*>(kDeep), 1);
  rename_index = XPLMAppendMenuItem(menu, "Rename me", reinterpret_cast<void*>(kRename), 1);
  XPLMAppendMenuItem(menu, "Reload", reinterpret_cast<void*>(kReload), 1);
  XPLMAppendMenuItem(menu, "Leak on stop", reinterpret_cast<void*>(kLeak), 1);
}

// Window.
void drawWindow(XPLMWindowID id, void*) {
  // Counts each draw and writes the title 10 units right of the left edge and 20 below the top of
  // the window's current geometry.
  ++state.draws;
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(id, &left, &top, &right, &bottom);
  // Turns on alpha blending only, with no textures, fog, lighting or depth tests, before drawing
  // text.
  XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
  float white[3] = {1, 1, 1};
  XPLMDrawString(white, left + 10, top - 20, "Host test window", nullptr, xplmFont_Proportional);
}
// Returns 1 to take every click; it also serves as the right-click handler.
int mouseClick(XPLMWindowID, int, int, XPLMMouseStatus, void*) { return 1; }
void key(XPLMWindowID, char, XPLMKeyFlags, char, void*, int) {}
XPLMCursorStatus cursor(XPLMWindowID, int, int, void*) { return xplm_CursorDefault; }
int wheel(XPLMWindowID, int, int, int, int, void*) { return 1; }

void buildWindow() {
  XPLMCreateWindow_t params{};
  params.structSize = sizeof(params);
  // Top 500 and bottom 300 make a window 300 wide and 200 tall, with y growing upward.
  params.left = 100;
  params.top = 500;
  params.right = 400;
  params.bottom = 300;
  params.visible = 1;
  params.drawWindowFunc = drawWindow;
  params.handleMouseClickFunc = mouseClick;
  params.handleKeyFunc = key;
  params.handleCursorFunc = cursor;
  params.handleMouseWheelFunc = wheel;
  params.decorateAsFloatingWindow = xplm_WindowDecorationRoundRectangle;
  params.layer = xplm_WindowLayerFloatingWindows;
  params.handleRightClickFunc = mouseClick;
  window = XPLMCreateWindowEx(&params);
  XPLMSetWindowTitle(window, "Host Test Window");
  // The window may be resized between 100 by 100 and 800 by 600.
  XPLMSetWindowResizingLimits(window, 100, 100, 800, 600);
}

}  // namespace

PLUGIN_API int XPluginStart(char* outName, char* outSig, char* outDesc) {
  // Each output buffer is written with at most 256 bytes, including the terminating zero.
  std::snprintf(outName, 256, "%s", "HostTestPlugin");
  std::snprintf(outSig, 256, "%s", "aerolocution.tests.host");
  std::snprintf(outDesc, 256, "%s", "Exercises the headless host");
  // Created first, so that a refused command leaves nothing behind.
  hold_command = XPLMCreateCommand("hosttest/hold", "Held by the host tests");
  // Returning 0 refuses the start before anything else has been registered.
  if (hold_command == nullptr) {
    log("could not create hosttest/hold");
    return 0;
  }
  // Enabled before the three path queries so they report native paths; the same 512-byte buffer is
  // reused for each.
  XPLMEnableFeature("XPLM_USE_NATIVE_PATHS", 1);
  char path[512] = {};
  XPLMGetPluginInfo(XPLMGetMyID(), nullptr, path, nullptr, nullptr);
  log(std::string("file ") + path);
  XPLMGetSystemPath(path);
  log(std::string("system ") + path);
  XPLMGetPrefsPath(path);
  log(std::string("prefs ") + path);
  log("version at load " + std::to_string(static_init_version));

  publishAll();
  // Registered with inBefore 0; its return of 0 stops the command there.
  XPLMRegisterCommandHandler(hold_command, holdHandler, 0, nullptr);
  flaps_down = XPLMFindCommand("sim/flight_controls/flaps_down");
  // afterFlaps is registered first, but the inBefore flags, not the call order, should put
  // beforeFlaps ahead.
  XPLMRegisterCommandHandler(flaps_down, afterFlaps, 0, nullptr);
  XPLMRegisterCommandHandler(flaps_down, beforeFlaps, 1, nullptr);
  // The frame loop runs every frame from the next one; the seconds loop first runs after half a
  // second.
  frame_loop = makeLoop(frameLoop, -1.0f);
  seconds_loop = makeLoop(secondsLoop, 0.5f);
  // The destroyer comes first, so that in the frame where both are due it runs first.
  destroyer_loop = makeLoop(destroyerLoop, 1.0f);
  // Due every frame until destroyerLoop destroys it.
  victim_loop = makeLoop(victimLoop, -1.0f);
  // First called 10 frames after start.
  self_loop = makeLoop(selfLoop, -10.0f);
  buildMenu();
  buildWindow();
  log("started");
  return 1;
}

PLUGIN_API int XPluginEnable(void) {
  log("enabled");
  return 1;
}

PLUGIN_API void XPluginDisable(void) { log("disabled"); }

PLUGIN_API void XPluginReceiveMessage(XPLMPluginID, int message, void* param) {
  // Only plane-loaded messages are counted; their param is the loaded aircraft's index, and the
  // path recorded is that of aircraft 0.
  if (message != XPLM_MSG_PLANE_LOADED) return;
  ++state.messages;
  state.last_message_param = static_cast<int>(reinterpret_cast<intptr_t>(param));
  char file[256] = {}, path[512] = {};
  XPLMGetNthAircraftModel(0, file, path);
  state.acf_path = path;
  log("plane loaded " + std::to_string(state.last_message_param));
}

PLUGIN_API void XPluginStop(void) {
  // Unregistering must use the same callback, inBefore flag and refcon as registration, as the
  // three calls below do.
  XPLMDestroyWindow(window);
  XPLMDestroyMenu(menu);  // its submenu goes with it
  // Goes through the loop variables by address so loops already destroyed by callbacks (null) are
  // skipped and each handle is nulled; frame_loop is left for the leak choice below.
  for (XPLMFlightLoopID* loop : {&seconds_loop, &victim_loop, &destroyer_loop, &self_loop})
    if (*loop) XPLMDestroyFlightLoop(*loop), *loop = nullptr;
  XPLMUnregisterCommandHandler(hold_command, holdHandler, 0, nullptr);
  XPLMUnregisterCommandHandler(flaps_down, afterFlaps, 0, nullptr);
  XPLMUnregisterCommandHandler(flaps_down, beforeFlaps, 1, nullptr);
  // Asked to leak: keep the frame loop and the first accessor for the host to report.
  const size_t keep = state.leak_on_stop ? 1 : 0;
  if (!state.leak_on_stop) XPLMDestroyFlightLoop(frame_loop);
  // Unregisters from the back down to index keep. Example: 25 accessors and keep 1 unregisters
  // indices 24 to 1 and leaves hosttest/static_init_version registered.
  for (size_t i = published.size(); i-- > keep;) XPLMUnregisterDataAccessor(published[i]);
  published.clear();
  frame_loop = nullptr;
  // Restores every default, including leak_on_stop, the text "hello" and readonly 7, so a reload
  // starts the same way.
  state = State{};
  log("stopped");
}
