// Static text of one or more lines, cut at newlines, drawn in the host's proportional font.
// With a height limit it shows the first lines that fit and says how many more there are.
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
  int maxHeight = 0;  // 0: as tall as its lines

  void setText(std::string const& text);
  // How many lines are drawn: all of them, or as many as fit into maxHeight, the last of
  // those then replaced by the count of lines left out.
  int shownLines() const;
  LayoutSize getWidgetMinimumSize() const override;
  void draw() override;
};
