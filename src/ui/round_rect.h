// A filled rectangle with bevelled corners (4 px), for buttons, text fields and
// scrollbars. The caller sets the graphics state and colour.
#pragma once

void drawRoundRect(float left, float top, float right, float bottom);
