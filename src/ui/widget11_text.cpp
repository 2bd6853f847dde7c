#include "ui/widget11_text.h"

#include <algorithm>

#include "xplm/XPLMGraphics.h"

void Widget11Text::setText(std::string const& text) {
  lines.clear();
  textWidth = 0;
  size_t start = 0;
  while (start < text.size()) {
    const size_t newline = text.find('\n', start);
    if (newline == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, newline - start));
    start = newline + 1;
  }
  for (auto const& line : lines)
    textWidth = std::max(textWidth, static_cast<int>(XPLMMeasureString(xplmFont_Proportional, line.c_str(),
                                                                          static_cast<int>(line.size()))));
}

LayoutSize Widget11Text::getWidgetMinimumSize() const {
  return {textWidth, std::max<int>(1, static_cast<int>(lines.size())) * lineHeight};
}

void Widget11Text::draw() {
  const int n = static_cast<int>(lines.size());
  int baseline = y + 4 + (n - 1) * lineHeight;
  for (auto const& line : lines) {
    XPLMDrawString(color.data(), x, baseline, line.c_str(), nullptr, xplmFont_Proportional);
    baseline -= lineHeight;
  }
}
