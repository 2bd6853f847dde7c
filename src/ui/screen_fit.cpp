#include "ui/screen_fit.h"

#include <algorithm>

#include "xplm/XPLMDisplay.h"

namespace {
constexpr int kWindowFrame = 40;
}

int tallestWindowContent() {
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetScreenBoundsGlobal(&left, &top, &right, &bottom);
  return std::max(top - bottom - kWindowFrame, 0);
}

void fitTextToScreen(Widget11Text& text, LayoutObject const& root) {
  int const excess = root.getMinimumSize().second - tallestWindowContent();
  if (excess > 0) text.maxHeight = std::max(text.lineHeight, text.getMinimumSize().second - excess);
}
