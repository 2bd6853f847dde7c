/*
 * Passes events down the widget tree. A WidgetsContainer forwards draws, clicks, wheel turns,
 * cursor reports, focus and keys to its children in vector order, and dispatchMouseClick turns a
 * click on one child into the widget that took it. Clicks and wheel turns stop at the first child
 * that takes them. Cursor reports keep the hovered set, so each child hears both when the pointer
 * enters it and when it leaves.
 */
#include "ui/widget_container.h"

#include <algorithm>

// A nested container answers with its own hit, and a widget counts only when its mouseClick
// returns true. Any other layout object gives null.
std::shared_ptr<Widget11> dispatchMouseClick(std::shared_ptr<LayoutObject> const& target, int px, int py,
                                             int status) {
  if (auto container = std::dynamic_pointer_cast<WidgetContainer>(target)) return container->mouseClick(px, py, status);
  if (auto widget = std::dynamic_pointer_cast<Widget11>(target); widget && widget->mouseClick(px, py, status))
    return widget;
  return nullptr;
}

void WidgetsContainer::draw() {
  for (auto const& child : children) child->draw();
}

std::shared_ptr<Widget11> WidgetsContainer::mouseClick(int px, int py, int status) {
  // A copy, so that a child's action may change the tree (or close the window) safely.
  auto const current = children;
  for (auto const& child : current) {
    if (!child->contains(px, py)) continue;
    if (auto hit = dispatchMouseClick(child, px, py, status)) return hit;
  }
  return nullptr;
}

bool WidgetsContainer::mouseWheel(int px, int py, int wheel, int clicks) {
  auto const current = children;
  for (auto const& child : current)
    if (child->contains(px, py) && child->mouseWheel(px, py, wheel, clicks)) return true;
  return false;
}

int WidgetsContainer::handleCursor(int px, int py, bool inside) {
  if (!inside) {
    auto const left = hovered;
    hovered.clear();
    for (auto const& child : left) child->handleCursor(px, py, false);
    return 0;
  }
  int result = 0;
  auto const current = children;
  for (auto const& child : current) {
    const bool in = child->contains(px, py);
    // Example: the pointer moves from child A to child B. A is hovered but no longer inside, so it
    // gets handleCursor(false) and leaves the set. B is inside but not hovered, so it gets
    // handleCursor(true), joins the set, and its answer becomes the result.
    if (!hovered.contains(child)) {
      if (in) {
        result = child->handleCursor(px, py, true);
        hovered.insert(child);
      }
    } else {
      child->handleCursor(px, py, in);
      if (!in) hovered.erase(child);
    }
  }
  return result;
}

bool WidgetsContainer::acceptsKeyboardFocus() const {
  return std::any_of(children.begin(), children.end(), [](auto const& c) { return c->acceptsKeyboardFocus(); });
}

bool WidgetsContainer::hasKeyboardFocus() const {
  return std::any_of(children.begin(), children.end(), [](auto const& c) { return c->hasKeyboardFocus(); });
}

void WidgetsContainer::removeKeyboardFocus() {
  for (auto const& child : children)
    if (child->hasKeyboardFocus()) child->removeKeyboardFocus();
}

bool WidgetsContainer::advanceKeyboardFocus() {
  auto start = children.begin();
  // Starting at the focused child itself lets it move focus among its own descendants first. Later
  // children get a turn only when it reports false.
  if (hasKeyboardFocus())
    start = std::find_if(children.begin(), children.end(), [](auto const& c) { return c->hasKeyboardFocus(); });
  for (auto it = start; it != children.end(); ++it)
    if ((*it)->advanceKeyboardFocus()) return true;
  return false;
}

void WidgetsContainer::keyPress(char key, int flags, unsigned char virtualKey) {
  auto const current = children;
  for (auto const& child : current)
    if (child->hasKeyboardFocus()) child->keyPress(key, flags, virtualKey);
}
