/*
 * Fills the rectangle as one triangle fan from its centre, round an outline cut 4 px in at each
 * corner with a point 1 px in between, ending where it began to close it.
 */
#include "ui/round_rect.h"

#include <GL/gl.h>

void drawRoundRect(float left, float top, float right, float bottom) {
  glBegin(GL_TRIANGLE_FAN);
  glVertex2f((left + right) / 2, (top + bottom) / 2);
  glVertex2f(right - 4, top);
  glVertex2f(right - 1, top - 1);
  glVertex2f(right, top - 4);
  glVertex2f(right, bottom + 4);
  glVertex2f(right - 1, bottom + 1);
  glVertex2f(right - 4, bottom);
  glVertex2f(left + 4, bottom);
  glVertex2f(left + 1, bottom + 1);
  glVertex2f(left, bottom + 4);
  glVertex2f(left, top - 4);
  glVertex2f(left + 1, top - 1);
  glVertex2f(left + 4, top);
  glVertex2f(right - 4, top);
  glEnd();
}
