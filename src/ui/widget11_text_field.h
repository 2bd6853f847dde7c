// A one-line editable text field with a cursor or selection, keyboard editing and the
// clipboard.
#pragma once
#include <cstddef>
#include <functional>
#include <string>

#include "ui/widget11.h"

class Widget11TextField : public Widget11 {
 public:
  Widget11TextField();

  std::string text;  // the owner may change it, then calls recomputeCursor
  bool enabled = true;
  // The selection [selectionStart, selectionEnd); equal values are a cursor.
  size_t selectionStart = 0;
  size_t selectionEnd = 0;
  float selectionStartX = 0;  // measured width of the text before each end
  float selectionEndX = 0;
  std::function<void()> onEnter;
  std::function<void()> onChange;
  size_t anchor = 0;  // where a mouse selection began

  void recomputeCursor();
  void cut();
  void copy() const;
  void paste();
  void selectAll();

  LayoutSize getWidgetMinimumSize() const override { return {24, 20}; }
  void draw() override;
  bool acceptsKeyboardFocus() const override { return true; }
  void keyPress(char key, int flags, unsigned char virtualKey) override;
  bool mouseClick(int px, int py, int status) override;

 private:
  void clampSelection();
  void eraseSelection();
  void changed();
};
