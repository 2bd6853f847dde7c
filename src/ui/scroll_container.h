// A vertical scroll area around one child: the child is drawn clipped to the container and
// shifted by the scroll offset, with a scrollbar at the right edge when it does not fit.
// Only the part of the child in view is laid out and drawn.
#pragma once
#include <memory>

#include "ui/widget_container.h"
#include "xplm/XPLMDataAccess.h"

class ScrollContainer : public WidgetContainer {
 public:
  ScrollContainer();

  std::shared_ptr<LayoutObject> child;  // set by the window that builds the tree
  int scrollOffset = 0;                 // pixels the content is shifted up
  bool scrollbarVisible = false;
  int minVisibleHeight = 0;             // never reported below 32
  XPLMDataRef modelviewMatrixRef = nullptr;
  XPLMDataRef viewportRef = nullptr;
  XPLMDataRef projectionMatrixRef = nullptr;

  LayoutSize getMinimumSize() const override;
  void setSize(int newX, int newY, int newWidth, int newHeight) override;
  bool isStretchableY() const override { return true; }
  void draw() override;
  bool mouseWheel(int px, int py, int wheel, int clicks) override;
  int handleCursor(int px, int py, bool inside) override;
  std::shared_ptr<Widget11> mouseClick(int px, int py, int status) override;
  bool acceptsKeyboardFocus() const override { return child && child->acceptsKeyboardFocus(); }
  bool hasKeyboardFocus() const override { return child && child->hasKeyboardFocus(); }
  void removeKeyboardFocus() override;
  bool advanceKeyboardFocus() override { return child && child->advanceKeyboardFocus(); }
  void keyPress(char key, int flags, unsigned char virtualKey) override;

  static constexpr int kScrollbarWidth = 10;

 private:
  int contentHeight() const;
  // Lays the child out at this container's place, the band in view given.
  void layOutChild();
  int largestOffset() const;
};
