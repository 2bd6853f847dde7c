/*
 * Draws a floating window's frame: a lighter rectangle that reaches past the window's edges, the
 * dark window area over it, and the title in the band above the top. It saves and restores the GL
 * state it changes.
 */
#include "window_frame.h"

#include <GL/gl.h>

#include "glyph_font.h"
#include "graphics_recorder.h"

namespace aerolocution::host {
namespace {

void fillRect(int left, int bottom, int right, int top, float r, float g, float b) {
  glColor3f(r, g, b);
  glBegin(GL_QUADS);
  glVertex2i(left, bottom);
  glVertex2i(right, bottom);
  glVertex2i(right, top);
  glVertex2i(left, top);
  glEnd();
}

}  // namespace

void drawWindowFrame(int left, int top, int right, int bottom, const std::string& title) {
  using M = WindowFrameMetrics;
  // Restores the caller's texture, blend and depth enables and its current colour after drawing.
  glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_BLEND);
  glDisable(GL_DEPTH_TEST);
  // Drawn first and then covered by the inner fill, so only the border and title band stay
  // visible; with left 100, the frame starts at 96.
  fillRect(left - M::kBorder, bottom - M::kBorder, right + M::kBorder, top + M::kTitleHeight, 0.27f, 0.31f, 0.36f);
  fillRect(left, bottom, right, top, 0.09f, 0.11f, 0.14f);
  const float title_colour[3] = {0.92f, 0.93f, 0.95f};
  // Placed 6 px right of the left edge and 6 px above the top, inside the title band.
  drawGlyphs(title, static_cast<float>(left + 6), static_cast<float>(top + 6),
             GraphicsRecorder::kProportionalCharWidth, title_colour);
  glPopAttrib();
}

}  // namespace aerolocution::host
