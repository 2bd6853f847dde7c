/*
 * Splits a text into lines and measures the widest of them. shownLines caps the line count by
 * maxHeight, and draw paints lines from the top down, ending with a count of the lines left out
 * when the text is cut short.
 */
#include "ui/widget11_text.h"

#include <algorithm>
#include <climits>

#include "xplm/XPLMGraphics.h"

void Widget11Text::setText(std::string const& text) {
  lines.clear();
  textWidth = 0;
  size_t start = 0;
  // A trailing newline gives no empty last line, an empty text gives no lines, and "a\n\nb" gives
  // an empty middle line.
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

int Widget11Text::shownLines() const {
  int const all = static_cast<int>(std::min<std::size_t>(lines.size(), INT_MAX));
  if (maxHeight <= 0 || lineHeight <= 0) return all;
  // At least one line even when maxHeight is smaller than a line: 100 px of 12 px lines shows 8.
  return std::min(all, std::max(1, maxHeight / lineHeight));
}

LayoutSize Widget11Text::getWidgetMinimumSize() const {
  // Reserves one line's height even with no lines.
  return {textWidth, std::max(1, shownLines()) * lineHeight};
}

void Widget11Text::draw() {
  int const n = shownLines();
  int const hidden = static_cast<int>(lines.size()) - n;
  // The first line is drawn highest: with 3 lines of 12 px at y 100, the baselines are 128, 116
  // and 104.
  int baseline = y + 4 + (n - 1) * lineHeight;
  for (int i = 0; i < (hidden > 0 ? n - 1 : n); ++i) {
    XPLMDrawString(color.data(), x, baseline, lines[static_cast<std::size_t>(i)].c_str(), nullptr,
                   xplmFont_Proportional);
    baseline -= lineHeight;
  }
  if (hidden > 0) {
    // The count is hidden + 1 because the last shown line gives way to this notice.
    std::string const more = "\u2026 (" + std::to_string(hidden + 1) + " more lines)";
    XPLMDrawString(color.data(), x, baseline, more.c_str(), nullptr, xplmFont_Proportional);
  }
}
