// The base of every leaf widget of the tree: a layout object with a keyboard-focus flag
// that can take mouse clicks.
#pragma once
#include "ui/layout_object.h"

class Widget11 : public LayoutObject {
 public:
  bool keyboardFocus = false;

  virtual ~Widget11() = default;
  // True when the widget took the event (host status: 1 down, 2 drag, 3 up).
  virtual bool mouseClick(int px, int py, int status);
  virtual void giveKeyboardFocus() { keyboardFocus = true; }

  bool hasKeyboardFocus() const override { return keyboardFocus; }
  void removeKeyboardFocus() override { keyboardFocus = false; }
  // A focused widget drops focus (false); one that accepts focus takes it (true).
  bool advanceKeyboardFocus() override;
  void keyPress(char key, int flags, unsigned char virtualKey) override;
};
