/*
 * Shows one child through a window-sized opening that can be scrolled vertically. setSize and
 * mouseWheel keep scrollOffset between 0 and largestOffset() and call layOutChild, which passes
 * the child only the band now in view. draw clips to the container with a scissor box, shifts the
 * child up by the offset and then paints the scrollbar thumb. Cursor and click positions are moved
 * by the offset into the child's coordinates before they are passed on, and keyboard calls go
 * straight to the child.
 */
#include "ui/scroll_container.h"

#include <GL/gl.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "ui/round_rect.h"
#include "xplm/XPLMGraphics.h"

namespace {

// A point in window coordinates to window pixels, as OpenGL transforms a vertex.
std::array<int, 2> project(std::array<float, 16> const& modelview, std::array<float, 16> const& projection,
                           std::array<int, 4> const& viewport, float px, float py) {
  // OpenGL matrices are column-major: element (row, col) sits at m[col * 4 + row].
  auto multiply = [](std::array<float, 16> const& m, std::array<float, 4> const& v) {
    std::array<float, 4> out{};
    for (int row = 0; row < 4; ++row)
      for (int col = 0; col < 4; ++col) out[row] += m[col * 4 + row] * v[col];
    return out;
  };
  const auto clip = multiply(projection, multiply(modelview, {px, py, 0.0f, 1.0f}));
  // Divides by w to get normalized device coordinates in -1..1, then maps them to 0..1 so they can
  // be scaled by the viewport's size.
  const float nx = clip[0] / clip[3] * 0.5f + 0.5f;
  const float ny = clip[1] / clip[3] * 0.5f + 0.5f;
  return {static_cast<int>(viewport[0] + viewport[2] * nx), static_cast<int>(viewport[1] + viewport[3] * ny)};
}

}  // namespace

// The view matrices are read from the host on every draw, because glScissor needs real window
// pixels and the window may be scaled or moved.
ScrollContainer::ScrollContainer()
    : modelviewMatrixRef(XPLMFindDataRef("sim/graphics/view/modelview_matrix")),
      viewportRef(XPLMFindDataRef("sim/graphics/view/viewport")),
      projectionMatrixRef(XPLMFindDataRef("sim/graphics/view/projection_matrix")) {}

int ScrollContainer::contentHeight() const { return child ? child->getMinimumSize().second : 0; }

// Zero when the content fits: 500 px of content in a 200 px view gives at most 300.
int ScrollContainer::largestOffset() const { return std::max(contentHeight() - getHeight(), 0); }

LayoutSize ScrollContainer::getMinimumSize() const {
  const int childWidth = child ? child->getMinimumSize().first : 0;
  return {childWidth + kScrollbarWidth, std::max(minVisibleHeight, 32)};
}

void ScrollContainer::setSize(int newX, int newY, int newWidth, int newHeight) {
  LayoutObject::setSize(newX, newY, newWidth, newHeight);
  // With 500 px of content in 200 px, excess is 300, the offset is cut to at most 300 and the
  // scrollbar shows. A resize that makes the content fit resets the offset to 0.
  const int excess = contentHeight() - newHeight;
  scrollOffset = std::min(scrollOffset, std::max(excess, 0));
  scrollbarVisible = excess > 0;
  layOutChild();
}

void ScrollContainer::layOutChild() {
  // The content moves up by the offset: the view shows its band from y - offset upwards.
  if (child)
    child->setSizeShowing(x, y, scrollbarVisible ? width - kScrollbarWidth : width, height, y - scrollOffset,
                          y + height - scrollOffset);
}

void ScrollContainer::draw() {
  std::array<float, 16> modelview{};
  std::array<float, 16> projection{};
  std::array<int, 4> viewport{};
  XPLMGetDatavf(modelviewMatrixRef, modelview.data(), 0, 16);
  XPLMGetDatavf(projectionMatrixRef, projection.data(), 0, 16);
  XPLMGetDatavi(viewportRef, viewport.data(), 0, 4);
  const auto p0 = project(modelview, projection, viewport, static_cast<float>(x), static_cast<float>(y));
  const auto p1 = project(modelview, projection, viewport, static_cast<float>(x + width), static_cast<float>(y + height));

  glEnable(GL_SCISSOR_TEST);
  // Clips to the projected corners p0 (bottom-left) and p1 (top-right) of the container.
  glScissor(p0[0], p0[1], p1[0] - p0[0], p1[1] - p0[1]);
  // Content at child y c is drawn at c + offset. The opposite translate below restores the
  // modelview for the drawing that follows.
  glTranslatef(0, static_cast<float>(scrollOffset), 0);
  if (child) child->drawShowing(y - scrollOffset, y + height - scrollOffset);
  glTranslatef(0, static_cast<float>(-scrollOffset), 0);
  glDisable(GL_SCISSOR_TEST);

  if (scrollbarVisible) {
    const float contentH = static_cast<float>(contentHeight());
    const float visibleH = static_cast<float>(getHeight());
    // The thumb's share of the track matches the visible share of the content, but it is never
    // shorter than 20 px. A 200 px view of 500 px gives 80.
    const float thumbHeight = std::max(visibleH * visibleH / contentH, 20.0f);
    const float range = std::max(contentH - visibleH, 0.0f);
    // An offset of 0 puts the thumb at the top of the track and the largest offset puts it at the
    // bottom. In the example above, 0 puts the thumb's bottom at y + 120 and 300 puts it at y.
    const float thumbBottom =
        static_cast<float>(y) + (1.0f - static_cast<float>(scrollOffset) / range) * (visibleH - thumbHeight);
    const float right = static_cast<float>(x + width);
    XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
    glColor3f(71 / 255.0f, 79 / 255.0f, 89 / 255.0f);
    drawRoundRect(right - kScrollbarWidth, thumbBottom + thumbHeight, right, thumbBottom);
  }
}

bool ScrollContainer::mouseWheel(int, int, int, int clicks) {
  // 8 px per wheel click; positive clicks move the offset toward 0, the top of the content.
  scrollOffset -= clicks * 8;
  scrollOffset = std::clamp(scrollOffset, 0, largestOffset());
  layOutChild();  // what came into view gets its layout before the next event reaches it
  return true;
}

int ScrollContainer::handleCursor(int px, int py, bool inside) {
  // Moves the point into the child's unshifted coordinates.
  return child ? child->handleCursor(px, py - scrollOffset, inside) : 0;
}

std::shared_ptr<Widget11> ScrollContainer::mouseClick(int px, int py, int status) {
  if (scrollbarVisible && px > x + width - kScrollbarWidth) {
    const float contentH = static_cast<float>(contentHeight());
    const float visibleH = static_cast<float>(getHeight());
    // A click in the scrollbar strip jumps there: clicking at the top (py = y + height) gives 0,
    // and clicking at the bottom gives the content height, which is then clamped to
    // largestOffset(). The click still goes on to the child afterwards.
    const long offset = lrintf(contentH * (1.0f - static_cast<float>(py - y) / visibleH));
    scrollOffset = static_cast<int>(std::clamp<long>(offset, 0, largestOffset()));
    layOutChild();
  }
  auto const target = child;  // kept alive while it handles the event
  return target ? dispatchMouseClick(target, px, py - scrollOffset, status) : nullptr;
}

void ScrollContainer::removeKeyboardFocus() {
  if (child) child->removeKeyboardFocus();
}

void ScrollContainer::keyPress(char key, int flags, unsigned char virtualKey) {
  if (child) child->keyPress(key, flags, virtualKey);
}
