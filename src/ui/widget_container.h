// Inner nodes of the widget tree: `WidgetContainer` dispatches clicks to the widget under
// the pointer; `WidgetsContainer` holds children in order and passes draws, clicks,
// wheel turns, cursor reports and keyboard focus on to them.
#pragma once
#include <memory>
#include <unordered_set>
#include <vector>

#include "ui/layout_object.h"
#include "ui/widget11.h"

class WidgetContainer : public LayoutObject {
 public:
  // The widget that took the event, or null.
  virtual std::shared_ptr<Widget11> mouseClick(int px, int py, int status) = 0;
  virtual ~WidgetContainer() = default;
};

class WidgetsContainer : public WidgetContainer {
 public:
  std::vector<std::shared_ptr<LayoutObject>> children;
  // The children the cursor was inside at the last cursor report.
  std::unordered_set<std::shared_ptr<LayoutObject>> hovered;

  void draw() override;
  std::shared_ptr<Widget11> mouseClick(int px, int py, int status) override;
  bool mouseWheel(int px, int py, int wheel, int clicks) override;
  int handleCursor(int px, int py, bool inside) override;
  bool acceptsKeyboardFocus() const override;
  bool hasKeyboardFocus() const override;
  void removeKeyboardFocus() override;
  // Moves focus to the next focusable widget after the focused one, in tree order.
  bool advanceKeyboardFocus() override;
  void keyPress(char key, int flags, unsigned char virtualKey) override;
};

// Sends a click to one object of the tree: a container's hit, or a widget that took it.
std::shared_ptr<Widget11> dispatchMouseClick(std::shared_ptr<LayoutObject> const& target, int px, int py, int status);
