// The small widgets: a progress bar, a horizontal separator and an empty spacer.
#pragma once
#include "ui/widget11.h"

class Widget11Progress : public Widget11 {
 public:
  float progress = 0;  // fraction 0..1, set by the owner

  LayoutSize getWidgetMinimumSize() const override { return {24, 4}; }
  void draw() override;
};

// A 1 px line along the widget's bottom edge.
class Widget11HorizontalBar : public Widget11 {
 public:
  LayoutSize getWidgetMinimumSize() const override { return {0, 1}; }
  void draw() override;
};

class Widget11Spacer : public Widget11 {
 public:
  int spacerWidth = 0;
  int spacerHeight = 0;

  LayoutSize getWidgetMinimumSize() const override { return {spacerWidth, spacerHeight}; }
  void draw() override {}
};
