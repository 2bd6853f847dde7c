/*
 * Draws the progress bar and the separator line with flat-coloured OpenGL primitives; both turn
 * texturing off first through the host's graphics state.
 */
#include "ui/simple_widgets.h"

#include <GL/gl.h>

#include <cmath>

#include "xplm/XPLMGraphics.h"

namespace {
// A strip of four vertices makes two triangles that cover the rectangle.
void fillRect(float left, float bottom, float right, float top) {
  glBegin(GL_TRIANGLE_STRIP);
  glVertex2f(right, top);
  glVertex2f(right, bottom);
  glVertex2f(left, top);
  glVertex2f(left, bottom);
  glEnd();
}
}  // namespace

void Widget11Progress::draw() {
  // The filled part is the width times the progress, rounded: 0.5 of 200 px fills 100 px; the rest
  // is painted dark.
  const long filled = lrintf(static_cast<float>(getWidth()) * progress);
  const float left = static_cast<float>(x);
  const float middle = static_cast<float>(x + filled);
  const float right = static_cast<float>(x + getWidth());
  const float bottom = static_cast<float>(y);
  const float top = static_cast<float>(y + getHeight());
  XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
  glColor3f(22 / 255.0f, 120 / 255.0f, 181 / 255.0f);
  fillRect(left, bottom, middle, top);
  glColor3f(20 / 255.0f, 28 / 255.0f, 38 / 255.0f);
  fillRect(middle, bottom, right, top);
}

void Widget11HorizontalBar::draw() {
  XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
  glColor3f(96 / 255.0f, 100 / 255.0f, 107 / 255.0f);
  glLineWidth(1);
  glBegin(GL_LINES);
  glVertex2f(static_cast<float>(x), static_cast<float>(y));
  glVertex2f(static_cast<float>(x + getWidth()), static_cast<float>(y));
  glEnd();
}
