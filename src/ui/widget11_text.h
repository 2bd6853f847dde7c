// Static text of one or more lines, cut at newlines, drawn in the host's proportional font.
#pragma once
#include <array>
#include <string>
#include <vector>

#include "ui/widget11.h"

class Widget11Text : public Widget11 {
 public:
  std::vector<std::string> lines;
  std::array<float, 3> color{1.0f, 1.0f, 1.0f};
  int lineHeight = 12;
  int textWidth = 0;  // the widest line, measured by setText

  void setText(std::string const& text);
  LayoutSize getWidgetMinimumSize() const override;
  void draw() override;
};
