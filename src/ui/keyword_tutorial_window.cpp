/*
 * Builds the window shown when keyword listening is switched on: one vertical column of an empty
 * text line, a horizontal bar, the tutorial text, a second bar and a row holding a spacer and then
 * a Close button. Each widget is made here and held through shared pointers by the container it is
 * added to, and the column becomes the window's top-level widget.
 */
#include "ui/keyword_tutorial_window.h"

#include <memory>

#include "ui/simple_widgets.h"
#include "ui/single_axis_layout_container.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text.h"

namespace {

constexpr char const* kTutorial =
    "Now that continuous listening is enabled, you\n"
    "can simply speak a commmand after saying the keyword 'copilot'.\n"
    "\n"
    "Instead of  : 'Lower the landing gear'\n"
    "Say  : 'Copilot, lower the landing gear'\n"
    "\n"
    "Instead of  : 'Select heading three-five-zero'\n"
    "Say  : 'Copilot, select heading three-five-zero'\n"
    "\n";

}  // namespace

KeywordTutorialWindow::KeywordTutorialWindow() {
  XPLMSetWindowTitle(window, "Listen for keyword");

  auto blankLine = std::make_shared<Widget11Text>();
  blankLine->setText("");
  auto tutorial = std::make_shared<Widget11Text>();
  tutorial->setText(kTutorial);

  auto spacer = std::make_shared<Widget11Spacer>();
  auto close = std::make_shared<Widget11Button>();
  close->setLabel("Close");
  close->style = 0;
  close->minimumWidth = 100;
  // The handler captures `this` and calls reset() on `self`, so it must not run after the window
  // is gone.
  close->onClick = [this] { self.reset(); };
  auto buttonRow = std::make_shared<SingleAxisLayoutContainer>(SingleAxisLayoutContainer::Horizontal);
  buttonRow->add(spacer, true, false);
  buttonRow->add(close, false, false);

  auto column = std::make_shared<SingleAxisLayoutContainer>(SingleAxisLayoutContainer::Vertical);
  column->add(blankLine, false, true);
  column->add(std::make_shared<Widget11HorizontalBar>(), false, true);
  column->add(tutorial, true, true);
  column->add(std::make_shared<Widget11HorizontalBar>(), false, true);
  column->add(buttonRow, false, true);
  setTopLevelWidget(column);
}
