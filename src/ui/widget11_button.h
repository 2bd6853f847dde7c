// A push button with a centred label in one of four styles; its action runs when a press
// on it is released on it.
#pragma once
#include <functional>
#include <string>

#include "ui/widget11.h"

class Widget11Button : public Widget11 {
 public:
  bool enabled = true;
  bool hovered = false;
  bool pressed = false;
  int paddingTop = 1;
  int paddingBottom = 5;
  int textHeight = 12;
  int paddingLeft = 5;
  int paddingRight = 5;
  int style = 0;  // 0-3: blue or grey face, small (0, 1) or tall (2, 3); 2 has a border
  std::function<void()> onClick;
  std::string label;
  float labelWidth = 0;

  void setLabel(std::string newLabel);
  // Centres the label in the width and takes the style's paddings.
  void recomputeGeometry();

  LayoutSize getWidgetMinimumSize() const override;
  void setSize(int newX, int newY, int newWidth, int newHeight) override;
  void draw() override;
  int handleCursor(int px, int py, bool inside) override;
  bool mouseClick(int px, int py, int status) override;
};
