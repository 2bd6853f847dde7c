/*
 * Default behaviour for every object in the layout tree: a plain rectangle setter, no wheel or
 * cursor handling, and band-aware layout and drawing that fall back to the plain versions.
 */
#include "ui/layout_object.h"

#include <algorithm>

void LayoutObject::setSize(int newX, int newY, int newWidth, int newHeight) {
  x = newX;
  y = newY;
  width = newWidth;
  height = newHeight;
}

LayoutSize LayoutObject::getMinimumSize() const {
  const LayoutSize own = getWidgetMinimumSize();
  // E.g. an own minimum of (80, 20) with minimumWidth 100 gives (100, 20).
  return {std::max(own.first, minimumWidth), std::max(own.second, minimumHeight)};
}

bool LayoutObject::mouseWheel(int, int, int, int) { return false; }

int LayoutObject::handleCursor(int, int, bool) { return 0; }

void LayoutObject::setSizeShowing(int newX, int newY, int newWidth, int newHeight, int, int) {
  setSize(newX, newY, newWidth, newHeight);
}

void LayoutObject::drawShowing(int bandBottom, int bandTop) {
  if (meetsBand(bandBottom, bandTop)) draw();
}
