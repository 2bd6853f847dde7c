/*
 * Builds the debug window's tree once from the entry list: a vertical list inside a scroll
 * container. Command entries become buttons packed into horizontal rows, and other entries become
 * bars or headings.
 */
#include "ui/window_debug_commands.h"

#include "sim/logging.h"
#include "ui/scroll_container.h"
#include "ui/simple_widgets.h"
#include "ui/single_axis_layout_container.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text.h"
#include "xplm/XPLMDisplay.h"

WindowDebugCommands::WindowDebugCommands(CommandRunner& runner) : entries(debugCommandEntries()) {
  using Axis = SingleAxisLayoutContainer;
  auto list = std::make_shared<Axis>(Axis::Vertical);
  std::shared_ptr<Axis> row;
  auto closeRow = [&] {
    if (row) list->add(row, false, false);
    row.reset();
  };
  for (auto const& entry : entries) {
    if (entry.command) {
      if (!row) row = std::make_shared<Axis>(Axis::Horizontal);
      auto button = std::make_shared<Widget11Button>();
      button->style = 0;
      button->setLabel(entry.label);
      button->minimumWidth = 100;
      button->minimumHeight = 16;
      // The button holds references to runner and to the command stored inside entries. So runner
      // must outlive the window, and entries must keep its elements in place while a button can be
      // clicked.
      button->onClick = [&runner, &command = entry.command] { callFunctionAndLog(runner, command); };
      row->add(button, false, false);
      // Example: nine commands in a row give a full row of seven, closed here, and a row of two,
      // closed by the next heading or by the final closeRow.
      if (static_cast<int>(row->children.size()) == kButtonsPerRow) closeRow();
      continue;
    }
    closeRow();
    // A label of "-" draws a bar and any other non-empty label a heading; an empty label only ends
    // the row.
    if (entry.label == "-") {
      list->add(std::make_shared<Widget11HorizontalBar>(), false, false);
    } else if (!entry.label.empty()) {
      auto heading = std::make_shared<Widget11Text>();
      heading->setText(entry.label);
      list->add(heading, false, false);
    }
  }
  closeRow();
  auto scroll = std::make_shared<ScrollContainer>();
  scroll->minVisibleHeight = 200;
  scroll->child = list;
  XPLMSetWindowTitle(window, "Debug commands");
  setTopLevelWidget(scroll);
}

WindowDebugCommands::~WindowDebugCommands() {
  while (!entries.empty()) entries.pop_back();
}

std::ostream& WindowDebugCommands::callFunctionAndLog(CommandRunner& runner,
                                                     std::unique_ptr<Command const> const& command) {
  xplog << "Executing command " << command->to_string() << "...";
  bool const spoken = runner.executeCommand(command);
  xplog << (spoken ? "success\n" : "failure\n");
  return xplog;
}
