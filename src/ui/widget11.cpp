/*
 * Default leaf behaviour: clicks are not taken, keys are ignored, and focus toggles on each
 * advance.
 */
#include "ui/widget11.h"

bool Widget11::mouseClick(int, int, int) { return false; }

// A focused widget returns false so that its container moves focus on to the next widget.
bool Widget11::advanceKeyboardFocus() {
  if (keyboardFocus) {
    keyboardFocus = false;
    return false;
  }
  if (acceptsKeyboardFocus()) {
    keyboardFocus = true;
    return true;
  }
  return false;
}

void Widget11::keyPress(char, int, unsigned char) {}
