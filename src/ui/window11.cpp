/*
 * Connects each Window11Base to a host window made with the XPLM display API. The constructor
 * registers five static callbacks with the window object as refcon, and each callback goes through
 * windowCallback to the matching virtual method. Those methods lay the tree out on each draw,
 * route clicks, move widget focus, handle Tab themselves and forward other keys. The set of all
 * windows lets closeAllWindows release every window that keeps itself alive.
 */
#include "ui/window11.h"

#include <set>
#include <type_traits>

#include "sim/guarded.h"
#include "sim/logging.h"
#include "ui/screen_fit.h"
#include "ui/widget_container.h"
#include "ui/widget11.h"

namespace {

constexpr int kUnlimitedWidth = 1000000;
constexpr int kUnlimitedHeight = 100000;
constexpr unsigned char kTab = 0x09;
constexpr int kKeyDown = 8;

Window11Base& windowOf(void* refcon) { return *static_cast<Window11Base*>(refcon); }

// Every host call into a window goes through here: the window stays alive until the call
// returns, so it may close itself (reset `self`) from inside one of its own events, and
// nothing thrown reaches the host, which then gets 0 (not handled).
template <class Call>
int windowCallback(void* refcon, Call call) noexcept {
  auto& window = windowOf(refcon);
  auto keep = window.self;
  return guarded(xplog, "a window", [&] {
    if constexpr (std::is_void_v<decltype(call(window))>) {
      call(window);
      return 0;
    } else {
      return static_cast<int>(call(window));
    }
  }, 0);
}

// Every window that exists, so that the plug-in can close them all when it stops.
std::set<Window11Base*>& allWindows() {
  static std::set<Window11Base*> windows;
  return windows;
}

}  // namespace

Window11Base::Window11Base() {
  // This starting geometry matters only until setTopLevelWidget resizes and centres the window.
  XPLMCreateWindow_t params{};
  params.structSize = sizeof(params);
  params.left = 0;
  params.top = 800;
  params.right = 500;
  params.bottom = 500;
  params.visible = 1;
  params.drawWindowFunc = &Window11Base::draw;
  params.handleMouseClickFunc = &Window11Base::mouseClick;
  params.handleKeyFunc = &Window11Base::keyPress;
  params.handleCursorFunc = &Window11Base::handleCursor;
  params.handleMouseWheelFunc = &Window11Base::handleMouseWheel;
  params.refcon = this;
  params.decorateAsFloatingWindow = 1;
  params.layer = 1;
  params.handleRightClickFunc = nullptr;
  window = XPLMCreateWindowEx(&params);
  allWindows().insert(this);
}

Window11Base::~Window11Base() {
  allWindows().erase(this);
  XPLMDestroyWindow(window);
  topLevel.reset();
  self.reset();
}

void Window11Base::setTopLevelWidget(std::shared_ptr<LayoutObject> root) {
  topLevel = std::move(root);
  const auto [w, h] = topLevel->getMinimumSize();
  // XPLM geometry runs left, top, right, bottom with y growing upward, so top h over bottom 0
  // gives a w by h window. For a 300 by 200 minimum that is (0, 200, 300, 0).
  XPLMSetWindowGeometry(window, 0, h, w, 0);
  XPLMSetWindowResizingLimits(window, w, h, topLevel->isStretchableX() ? kUnlimitedWidth : w,
                              topLevel->isStretchableY() ? kUnlimitedHeight : h);
  setWindowCentered();
  // The geometry is read back after centring so that the tree is laid out at the window's final
  // screen position.
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(window, &left, &top, &right, &bottom);
  topLevel->setSize(left, bottom, w, h);
}

void Window11Base::closeAllWindows() {
  // Closing one window may close others with it, so look again after each.
  for (;;) {
    std::shared_ptr<Window11Base> closing;
    for (auto* window : allWindows()) {
      if (window->self) {
        // The pointer is moved out and the loop left before the reset, because destroying the
        // window erases it from allWindows, which would break the iteration.
        closing = std::move(window->self);
        break;
      }
    }
    if (!closing) return;
    // Dropping the last owner runs the destructor, which destroys the host window. If something
    // else still holds the window, its self is now empty, so the next pass skips it.
    closing.reset();
  }
}

void Window11Base::setWindowCentered() {
  int screenWidth = 0, screenHeight = 0;
  XPLMGetScreenSize(&screenWidth, &screenHeight);
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(window, &left, &top, &right, &bottom);
  const int w = right - left;
  const int h = top - bottom;
  // Example: a 1920 by 1080 screen and a 300 by 200 window give left 810, right 1110, top 640 and
  // bottom 440.
  left = screenWidth / 2 - w / 2;
  top = screenHeight / 2 + h / 2;
  right = screenWidth / 2 + w / 2;
  bottom = screenHeight / 2 - h / 2;
  // A window larger than the screen still opens where the pilot can move and close it.
  keepOnScreen(left, top, right, bottom);
  XPLMSetWindowGeometry(window, left, top, right, bottom);
}

void Window11Base::draw() {
  if (!topLevel) return;
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(window, &left, &top, &right, &bottom);
  topLevel->setSize(left, bottom, right - left, top - bottom);
  topLevel->draw();
}

bool Window11Base::mouseClick(int px, int py, int status) {
  if (!topLevel) return false;
  std::shared_ptr<Widget11> hit;
  if (auto container = std::dynamic_pointer_cast<WidgetContainer>(topLevel)) {
    hit = container->mouseClick(px, py, status);
  } else if (auto widget = std::dynamic_pointer_cast<Widget11>(topLevel); widget && widget->mouseClick(px, py, status)) {
    hit = widget;
  }
  // The host window takes keyboard focus on any click, even one no widget took, so that later keys
  // arrive here.
  XPLMTakeKeyboardFocus(window);
  if (hit) {
    // Focus moves only when a widget took the click: whatever holds focus loses it, then the hit
    // widget gets it if it accepts focus. topLevel is tested again because the click's action has
    // run in between.
    if (topLevel && topLevel->hasKeyboardFocus()) topLevel->removeKeyboardFocus();
    if (hit->acceptsKeyboardFocus()) hit->giveKeyboardFocus();
  }
  return hit != nullptr;
}

void Window11Base::keyPress(char key, int flags, unsigned char virtualKey, int losingFocus) {
  if (!topLevel) return;
  // A non-zero losingFocus means the host is taking keyboard focus away, so the tree drops its
  // focus and the key is not passed on.
  if (losingFocus != 0) {
    topLevel->removeKeyboardFocus();
    return;
  }
  if (virtualKey == kTab) {
    // Tab never reaches widgets. Only a press whose flags carry kKeyDown moves focus, and when the
    // first advance finds no next widget, a second one is tried.
    if ((flags & kKeyDown) != 0 && !topLevel->advanceKeyboardFocus()) topLevel->advanceKeyboardFocus();
    return;
  }
  if (topLevel->hasKeyboardFocus()) topLevel->keyPress(key, flags, virtualKey);
}

int Window11Base::handleCursor(int px, int py) {
  if (!topLevel) return 0;
  return topLevel->handleCursor(px, py, topLevel->contains(px, py));
}

bool Window11Base::handleMouseWheel(int px, int py, int wheel, int clicks) {
  if (!topLevel) return false;
  return topLevel->mouseWheel(px, py, wheel, clicks);
}

void Window11Base::draw(XPLMWindowID, void* refcon) {
  windowCallback(refcon, [](Window11Base& window) { window.draw(); });
}

int Window11Base::mouseClick(XPLMWindowID, int px, int py, int status, void* refcon) {
  return windowCallback(refcon, [&](Window11Base& window) { return window.mouseClick(px, py, status); });
}

void Window11Base::keyPress(XPLMWindowID, char key, int flags, char virtualKey, void* refcon, int losingFocus) {
  windowCallback(refcon, [&](Window11Base& window) {
    window.keyPress(key, flags, static_cast<unsigned char>(virtualKey), losingFocus);
  });
}

int Window11Base::handleCursor(XPLMWindowID, int px, int py, void* refcon) {
  return windowCallback(refcon, [&](Window11Base& window) { return window.handleCursor(px, py); });
}

int Window11Base::handleMouseWheel(XPLMWindowID, int px, int py, int wheel, int clicks, void* refcon) {
  return windowCallback(refcon, [&](Window11Base& window) { return window.handleMouseWheel(px, py, wheel, clicks); });
}
