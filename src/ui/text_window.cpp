#include "ui/text_window.h"

#include <algorithm>
#include <memory>

#include "ui/screen_fit.h"
#include "ui/widget11_text.h"

TextWindow::TextWindow(std::string const& title, std::string const& text) {
  auto textWidget = std::make_shared<Widget11Text>();
  textWidget->setText(wrappedLines(text, maxLineCharacters));
  fitTextToScreen(*textWidget, *textWidget);
  XPLMSetWindowTitle(window, title.c_str());
  setTopLevelWidget(textWidget);

  // Messages can be long: widen the window from its left edge to its widest line, keeping
  // its bottom edge, as far as the screen allows.
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(window, &left, &top, &right, &bottom);
  top = bottom + textWidget->height;
  right = left + std::max(width, textWidget->textWidth);
  keepOnScreen(left, top, right, bottom);
  XPLMSetWindowGeometry(window, left, top, right, bottom);
}
