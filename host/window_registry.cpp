/*
 * Keeps the host's windows in a map from integer ids, handed out cast to XPLMWindowID. It also
 * tracks the focused and the front window, with 0 meaning none. Each plug-in callback runs inside
 * a PluginCallScope for the window's owner. Handler and refcon are copied out before each call, so
 * the call does not depend on the map entry once it starts.
 */
#include "window_registry.h"

#include <algorithm>

namespace aerolocution::host {

// Checks in a fixed order and names the first missing callback, or returns nullptr; a mouse-click
// handler is not required.
const char* WindowRegistry::missingCallback(const XPLMCreateWindow_t& params) {
  if (params.drawWindowFunc == nullptr) return "draw";
  if (params.handleKeyFunc == nullptr) return "key";
  if (params.handleCursorFunc == nullptr) return "cursor";
  if (params.handleMouseWheelFunc == nullptr) return "mouse-wheel";
  return nullptr;
}

// Ids come from an ever-increasing counter. A new window goes to the front but does not take
// focus.
XPLMWindowID WindowRegistry::create(const XPLMCreateWindow_t& params, int owner) {
  const intptr_t id = next_id_++;
  Window& w = windows_[id];
  w.owner = owner;
  w.params = params;
  w.left = params.left;
  w.top = params.top;
  w.right = params.right;
  w.bottom = params.bottom;
  w.visible = params.visible != 0;
  front_ = id;
  return reinterpret_cast<XPLMWindowID>(id);
}

// Erasing an unknown id does nothing; focus and front are cleared if they pointed at this window.
void WindowRegistry::destroy(XPLMWindowID id) {
  const auto key = reinterpret_cast<intptr_t>(id);
  windows_.erase(key);
  if (focus_ == key) focus_ = 0;
  if (front_ == key) front_ = 0;
}

Window* WindowRegistry::get(XPLMWindowID id) {
  auto it = windows_.find(reinterpret_cast<intptr_t>(id));
  return it == windows_.end() ? nullptr : &it->second;
}

void WindowRegistry::bringToFront(XPLMWindowID id) {
  if (get(id)) front_ = reinterpret_cast<intptr_t>(id);
}

// An unknown id clears focus. The window that had focus, if it still exists and differs from the
// new one, gets a key call with last argument 1. focus_ is already updated when that call runs.
void WindowRegistry::takeFocus(XPLMWindowID id) {
  const intptr_t next = get(id) ? reinterpret_cast<intptr_t>(id) : 0;
  const intptr_t previous = focus_;
  focus_ = next;
  if (previous == 0 || previous == next) return;
  auto it = windows_.find(previous);
  if (it == windows_.end() || it->second.params.handleKeyFunc == nullptr) return;
  const auto handler = it->second.params.handleKeyFunc;
  void* refcon = it->second.params.refcon;
  PluginCallScope scope(context_, it->second.owner);
  handler(reinterpret_cast<XPLMWindowID>(previous), 0, 0, 0, refcon, 1);
}

// Returns 0 when the window or its handler is missing, else the handler's result.
int WindowRegistry::mouseClick(XPLMWindowID id, int x, int y, int status) {
  Window* w = get(id);
  if (w == nullptr || w->params.handleMouseClickFunc == nullptr) return 0;
  const auto handler = w->params.handleMouseClickFunc;
  void* refcon = w->params.refcon;
  PluginCallScope scope(context_, w->owner);
  return handler(id, x, y, status, refcon);
}

int WindowRegistry::cursor(XPLMWindowID id, int x, int y) {
  Window* w = get(id);
  if (w == nullptr || w->params.handleCursorFunc == nullptr) return 0;
  const auto handler = w->params.handleCursorFunc;
  void* refcon = w->params.refcon;
  PluginCallScope scope(context_, w->owner);
  return handler(id, x, y, refcon);
}

int WindowRegistry::mouseWheel(XPLMWindowID id, int x, int y, int wheel, int clicks) {
  Window* w = get(id);
  if (w == nullptr || w->params.handleMouseWheelFunc == nullptr) return 0;
  const auto handler = w->params.handleMouseWheelFunc;
  void* refcon = w->params.refcon;
  PluginCallScope scope(context_, w->owner);
  return handler(id, x, y, wheel, clicks, refcon);
}

// Sends the key to the focused window with last argument 0. Returns false when nothing is focused
// or it has no key handler.
bool WindowRegistry::key(char key, int flags, char virtual_key) {
  auto it = windows_.find(focus_);
  if (it == windows_.end() || it->second.params.handleKeyFunc == nullptr) return false;
  const auto handler = it->second.params.handleKeyFunc;
  void* refcon = it->second.params.refcon;
  PluginCallScope scope(context_, it->second.owner);
  handler(reinterpret_cast<XPLMWindowID>(it->first), key, flags, virtual_key, refcon, 0);
  return true;
}

// A snapshot in ascending id order, marking the focused window.
std::vector<WindowState> WindowRegistry::list() const {
  std::vector<WindowState> states;
  for (const auto& [id, w] : windows_)
    states.push_back({reinterpret_cast<XPLMWindowID>(id), w.title, w.visible, w.left, w.top, w.right,
                      w.bottom, w.params.decorateAsFloatingWindow, w.params.layer, focus_ == id, w.positioning_mode, w.monitor});
  return states;
}

// Ids are gathered first because a draw callback may create or destroy windows during the loop.
// Visibility is judged at gathering time, and before_each runs outside the owner's scope.
void WindowRegistry::drawAll(const std::function<void(const Window&)>& before_each) {
  std::vector<intptr_t> ids;
  for (const auto& [id, w] : windows_)
    if (w.visible && w.params.drawWindowFunc) ids.push_back(id);
  for (intptr_t id : ids) {
    auto it = windows_.find(id);  // an earlier draw may have closed it
    if (it == windows_.end()) continue;
    const auto draw = it->second.params.drawWindowFunc;
    void* refcon = it->second.params.refcon;
    if (before_each) before_each(it->second);
    PluginCallScope scope(context_, it->second.owner);
    draw(reinterpret_cast<XPLMWindowID>(id), refcon);
  }
}

// Describes the owner's windows without removing them.
std::vector<std::string> WindowRegistry::ownedBy(int owner) const {
  std::vector<std::string> names;
  for (const auto& [id, w] : windows_)
    if (w.owner == owner) names.push_back("window \"" + w.title + "\"");
  return names;
}

// erase returns the next iterator, so removal is safe while looping. Focus and front are cleared
// when they pointed at a removed window.
std::vector<std::string> WindowRegistry::removeOwnedBy(int owner) {
  std::vector<std::string> left;
  for (auto it = windows_.begin(); it != windows_.end();) {
    if (it->second.owner != owner) {
      ++it;
      continue;
    }
    left.push_back("window \"" + it->second.title + "\"");
    if (focus_ == it->first) focus_ = 0;
    if (front_ == it->first) front_ = 0;
    it = windows_.erase(it);
  }
  return left;
}

}  // namespace aerolocution::host
