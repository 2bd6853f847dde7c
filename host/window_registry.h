// The simulator's windows, kept as records (geometry, title, visibility, callbacks) so that
// tests can list them; drawing is recorded by the graphics state beside it.
#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "plugin_context.h"
#include "xplm/XPLMDisplay.h"

namespace aerolocution::host {

struct Window {
  int owner = kSimulatorId;
  XPLMCreateWindow_t params{};
  int left = 0, top = 0, right = 0, bottom = 0;
  bool visible = false;
  std::string title;
  int positioning_mode = xplm_WindowPositionFree;
  int monitor = -1;
  int min_width = 0, min_height = 0, max_width = 0, max_height = 0;
};

// What a test sees of one window.
struct WindowState {
  XPLMWindowID id;
  std::string title;
  bool visible;
  int left, top, right, bottom;
  int decoration;
  int layer;
  bool has_focus;
  int positioning_mode;
  int monitor;
};

class WindowRegistry {
 public:
  static constexpr int kScreenWidth = 1920;
  static constexpr int kScreenHeight = 1080;

  explicit WindowRegistry(PluginContext& context) : context_(context) {}

  // The name of the first callback the simulator requires that the record leaves null (only
  // the two click handlers may be left out); null when none is missing.
  static const char* missingCallback(const XPLMCreateWindow_t& params);

  XPLMWindowID create(const XPLMCreateWindow_t& params, int owner);
  void destroy(XPLMWindowID id);
  Window* get(XPLMWindowID id);
  // Moves keyboard focus (null: to the simulator); the window that loses it hears so
  // through its key callback.
  void takeFocus(XPLMWindowID id);
  bool hasFocus(XPLMWindowID id) const { return focus_ != 0 && focus_ == reinterpret_cast<intptr_t>(id); }
  void bringToFront(XPLMWindowID id);
  bool isInFront(XPLMWindowID id) const { return front_ == reinterpret_cast<intptr_t>(id); }

  std::vector<WindowState> list() const;
  // Calls the draw callback of every visible window (needs a current GL context for real
  // drawing code), calling `before_each` with the window first.
  void drawAll(const std::function<void(const Window&)>& before_each = {});
  // Input, delivered as the simulator does: to the window's callback, run as its owner.
  // Each returns what the callback returned, 0 when the window or callback is missing.
  int mouseClick(XPLMWindowID id, int x, int y, int status);
  int cursor(XPLMWindowID id, int x, int y);
  int mouseWheel(XPLMWindowID id, int x, int y, int wheel, int clicks);
  // A key goes to the window that has keyboard focus; false when none has.
  bool key(char key, int flags, char virtual_key);
  std::vector<std::string> ownedBy(int owner) const;
  std::vector<std::string> removeOwnedBy(int owner);

 private:
  PluginContext& context_;
  std::map<intptr_t, Window> windows_;
  intptr_t next_id_ = 1;
  intptr_t focus_ = 0;
  intptr_t front_ = 0;
};

}  // namespace aerolocution::host
