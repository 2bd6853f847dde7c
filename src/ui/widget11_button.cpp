/*
 * Draws push buttons in one of four styles and tracks hover and press from the events it receives.
 * setLabel measures the label; recomputeGeometry then centres it within the width set by setSize
 * and takes the style's top and bottom paddings.
 */
#include "ui/widget11_button.h"

#include <GL/gl.h>

#include <array>

#include "ui/round_rect.h"
#include "xplm/XPLMGraphics.h"

namespace {

using Rgb = std::array<int, 3>;

struct ButtonStyle {
  Rgb normal, hovered, pressed, disabled;
  int paddingTop, paddingBottom;
};

constexpr ButtonStyle kBlue{{22, 120, 181}, {29, 160, 242}, {119, 198, 247}, {113, 127, 128}, 1, 5};
constexpr ButtonStyle kGrey{{71, 79, 89}, {113, 120, 128}, {137, 146, 155}, {44, 50, 56}, 1, 5};

ButtonStyle styleOf(int style) {
  // Styles 1 and 3 are grey and 2 and 3 are tall. Any other value draws blue with the small
  // paddings.
  ButtonStyle s = style == 1 || style == 3 ? kGrey : kBlue;
  if (style == 2 || style == 3) {
    s.paddingTop = 4;
    s.paddingBottom = 8;
  }
  return s;
}

void setColor(Rgb const& c) { glColor3f(c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f); }

}  // namespace

void Widget11Button::setLabel(std::string newLabel) {
  label = std::move(newLabel);
  labelWidth = XPLMMeasureString(xplmFont_Proportional, label.c_str(), static_cast<int>(label.size()));
  recomputeGeometry();
}

void Widget11Button::recomputeGeometry() {
  // A width of -1 (not yet sized) gets 5 px on each side.
  if (width == -1) {
    paddingLeft = paddingRight = 5;
  } else {
    // A 100 px button with a 61.5 px label has 38.5 px spare: 19 px on the left and 19 px on the
    // right, since the fractions are truncated.
    const float spare = static_cast<float>(width) - labelWidth;
    paddingLeft = static_cast<int>(spare * 0.5f);
    paddingRight = static_cast<int>(spare - static_cast<float>(paddingLeft));
  }
  // An unknown style keeps the paddings it already has.
  if (style >= 0 && style <= 3) {
    const ButtonStyle s = styleOf(style);
    paddingTop = s.paddingTop;
    paddingBottom = s.paddingBottom;
  }
}

LayoutSize Widget11Button::getWidgetMinimumSize() const {
  return {static_cast<int>(static_cast<float>(paddingRight + paddingLeft) + labelWidth),
          paddingTop + paddingBottom + textHeight};
}

void Widget11Button::setSize(int newX, int newY, int newWidth, int newHeight) {
  Widget11::setSize(newX, newY, newWidth, newHeight);
  recomputeGeometry();
}

void Widget11Button::draw() {
  float left = static_cast<float>(x);
  float bottom = static_cast<float>(y);
  float right = static_cast<float>(x + getWidth());
  float top = static_cast<float>(y + getHeight());
  const ButtonStyle s = styleOf(style);
  XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
  // Style 2 gets a ring in the hovered colour, and the face is inset 2 px within it.
  if (enabled && style == 2) {
    setColor(s.hovered);
    drawRoundRect(left, top, right, bottom);
    left += 2;
    top -= 2;
    right -= 2;
    bottom += 2;
  }
  setColor(!enabled ? s.disabled : pressed ? s.pressed : hovered ? s.hovered : s.normal);
  drawRoundRect(left, top, right, bottom);
  XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
  float labelColor[3] = {1.0f, 1.0f, 1.0f};
  if (!enabled) labelColor[0] = labelColor[1] = labelColor[2] = 170 / 255.0f;
  XPLMDrawString(labelColor, x + paddingLeft, y + paddingBottom, label.c_str(), nullptr, xplmFont_Proportional);
}

int Widget11Button::handleCursor(int, int, bool inside) {
  hovered = inside;
  return 0;
}

bool Widget11Button::mouseClick(int, int, int status) {
  // Status 1 presses and status 3 releases; the action runs only if this button saw the press and
  // is enabled. Drags (status 2) change nothing but are still reported as taken.
  if (status == 1) {
    pressed = true;
  } else if (status == 3) {
    if (pressed && enabled && onClick) onClick();
    pressed = false;
  }
  return true;
}
