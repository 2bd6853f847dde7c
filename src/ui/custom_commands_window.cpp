#include "ui/custom_commands_window.h"

#include <algorithm>

#include "commands/custom_phrase_check.h"
#include "parser/utf8_text.h"
#include "sim/logging.h"
#include "ui/custom_commands_edit_window.h"
#include "ui/scroll_container.h"
#include "ui/simple_widgets.h"
#include "ui/single_axis_layout_container.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text.h"
#include "xplm/XPLMDisplay.h"

namespace {

std::shared_ptr<Widget11Button> makeButton(std::string label, int style, int minimumWidth,
                                           std::function<void()> onClick) {
  auto button = std::make_shared<Widget11Button>();
  button->style = style;
  button->setLabel(std::move(label));
  button->minimumWidth = minimumWidth;
  button->onClick = std::move(onClick);
  return button;
}

std::shared_ptr<Widget11Spacer> makeSpacer(int width, int height) {
  auto spacer = std::make_shared<Widget11Spacer>();
  spacer->spacerWidth = width;
  spacer->spacerHeight = height;
  return spacer;
}

}  // namespace

CustomCommandsWindow::CustomCommandsWindow(CustomCommandsStore& store)
    : workingList(store.customCommandList()), store(store) {
  makeWidgets();
}

void CustomCommandsWindow::makeWidgets() {
  using Axis = SingleAxisLayoutContainer;
  auto rows = std::make_shared<Axis>(Axis::Vertical);
  for (std::size_t index = 0; index < workingList.size(); ++index) {
    auto const& record = workingList[index];
    auto row = std::make_shared<Axis>(Axis::Horizontal);
    row->add(makeButton("-", 1, 16, [this, record] { remove(record); }), false, false);
    auto phrase = std::make_shared<Widget11Text>();
    // A phrase over the limit (refused and marked) shows only its start.
    phrase->setText(shortenedText(record->speech, kMaxCustomPhraseCharacters));
    row->add(phrase, true, false);
    // A record the recognizer leaves out stays in the list, marked, so the pilot can mend it.
    auto refusal = customCommandPlaceProblem(index);
    if (refusal.empty()) refusal = customPhraseRefusal(record->speech, store);
    if (!refusal.empty()) {
      auto note = std::make_shared<Widget11Text>();
      note->color = CustomCommandsEditWindow::kErrorColor;
      note->setText("Left out: " + refusal);
      row->add(note, false, false);
    }
    row->add(makeButton("Edit", 1, 80, [this, record] { openEditor(record); }), false, false);
    rows->add(row, false, true);
  }
  auto scroll = std::make_shared<ScrollContainer>();
  scroll->minVisibleHeight = 200;
  scroll->child = rows;

  auto addRow = std::make_shared<Axis>(Axis::Horizontal);
  addRow->add(makeSpacer(0, 0), true, false);
  addRow->add(makeButton("Add new", 0, 80, [this] { openEditor(nullptr); }), false, false);

  auto closeRow = std::make_shared<Axis>(Axis::Horizontal);
  closeRow->add(makeButton("Cancel", 3, 80, [this] { self.reset(); }), false, false);
  closeRow->add(makeSpacer(0, 0), true, false);
  closeRow->add(makeButton("Save", 2, 80, [this] { saveAndClose(); }), false, false);

  auto top = std::make_shared<Axis>(Axis::Vertical);
  top->add(scroll, true, true);
  top->add(addRow, false, true);
  top->add(std::make_shared<Widget11HorizontalBar>(), false, true);
  top->add(closeRow, false, true);
  XPLMSetWindowTitle(window, "Custom commands");
  setTopLevelWidget(top);
}

void CustomCommandsWindow::remove(std::shared_ptr<CustomCommandRecord> const& record) {
  auto const found = std::find(workingList.begin(), workingList.end(), record);
  if (found != workingList.end()) workingList.erase(found);
  makeWidgets();
}

void CustomCommandsWindow::replace(std::shared_ptr<CustomCommandRecord> const& original,
                                   std::shared_ptr<CustomCommandRecord> edited) {
  auto const found = std::find(workingList.begin(), workingList.end(), original);
  if (found != workingList.end()) *found = std::move(edited);
}

void CustomCommandsWindow::openEditor(std::shared_ptr<CustomCommandRecord> record) {
  auto editor = std::make_shared<CustomCommandsEditWindow>(
      std::static_pointer_cast<CustomCommandsWindow>(self), std::move(record));
  editor->self = editor;
}

void CustomCommandsWindow::saveAndClose() {
  store.saveCustomCommands(workingList);
  self.reset();
}
