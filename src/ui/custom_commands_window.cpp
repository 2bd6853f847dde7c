/*
 * Keeps the pilot's working copy of the custom-command list and shows it as one row per record
 * inside a scroll view, with add, cancel and save buttons. makeRows builds rows into a RowList
 * that lives across rebuilds, while frameRows builds only the frame around it. Each change to
 * workingList first updates taken through remakePlaceMarks, which rebuilds just the rows whose
 * place mark changed. Editors are held through weak pointers and count as open while their self is
 * set. Saving waits until no editor is open, and cancelling clears them all.
 */
#include "ui/custom_commands_window.h"

#include <algorithm>
#include <utility>

#include "commands/custom_command_places.h"
#include "commands/custom_phrase_check.h"
#include "parser/utf8_text.h"
#include "sim/logging.h"
#include "ui/custom_commands_edit_window.h"
#include "ui/row_list.h"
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

// workingList copies the store's vector of shared pointers, so it holds the same record objects.
// The store's own list is untouched until saveAndClose.
CustomCommandsWindow::CustomCommandsWindow(CustomCommandsStore& store)
    : workingList(store.customCommandList()), store(store) {
  makeWidgets();
}

void CustomCommandsWindow::makeRows(std::size_t from, std::size_t to) {
  using Axis = SingleAxisLayoutContainer;
  for (std::size_t index = from; index < to; ++index) {
    auto const& record = workingList[index];
    auto row = std::make_shared<Axis>(Axis::Horizontal);
    // The lambdas capture the record pointer rather than the index, so the buttons still act on
    // the right record after removals shift the rows.
    row->add(makeButton("-", 1, 16, [this, record] { remove(record); }), false, false);
    auto phrase = std::make_shared<Widget11Text>();
    // A phrase over the limit (refused and marked) shows only its start.
    phrase->setText(shortenedText(record->speech, kMaxCustomPhraseCharacters));
    row->add(phrase, true, false);
    // A record the recognizer leaves out stays in the list, marked, so the pilot can mend it.
    auto refusal = customCommandLeftOutForPlace(index, taken);
    // A place refusal takes precedence: the phrase is checked only for records that the place
    // check lets through.
    if (refusal.empty()) refusal = customPhraseRefusal(record->speech, store);
    if (!refusal.empty()) {
      auto note = std::make_shared<Widget11Text>();
      note->color = CustomCommandsEditWindow::kErrorColor;
      note->setText("Left out: " + refusal);
      row->add(note, false, false);
    }
    row->add(makeButton("Edit", 1, 80, [this, record] { openEditor(record); }), false, false);
    // put replaces any row already at index, which is how a rebuild of [from, to) swaps rows in
    // place.
    rows->put(index, row);
  }
}

void CustomCommandsWindow::makeWidgets() {
  rows = std::make_shared<RowList>();
  // taken must be set before makeRows, which marks each row against it.
  taken = customCommandsTaken(workingList);
  makeRows(0, workingList.size());
  frameRows();
}

void CustomCommandsWindow::frameRows() {
  using Axis = SingleAxisLayoutContainer;
  auto scroll = std::make_shared<ScrollContainer>();
  scroll->minVisibleHeight = 200;
  scroll->child = rows;

  auto addRow = std::make_shared<Axis>(Axis::Horizontal);
  addRow->add(makeSpacer(0, 0), true, false);
  addRow->add(makeButton("Add new", 0, 80, [this] { openEditor(nullptr); }), false, false);

  auto closeRow = std::make_shared<Axis>(Axis::Horizontal);
  closeRow->add(makeButton("Cancel", 3, 80, [this] { cancel(); }), false, false);
  closeRow->add(makeSpacer(0, 0), true, false);
  closeRow->add(makeButton("Save", 2, 80, [this] { saveAndClose(); }), false, false);

  auto top = std::make_shared<Axis>(Axis::Vertical);
  top->add(scroll, true, true);
  top->add(addRow, false, true);
  top->add(std::make_shared<Widget11HorizontalBar>(), false, true);
  // The notice appears only while saveNotice is set; editorClosed clears it and calls frameRows
  // again to drop it.
  if (!saveNotice.empty()) {
    auto notice = std::make_shared<Widget11Text>();
    notice->color = CustomCommandsEditWindow::kErrorColor;
    notice->setText(saveNotice);
    top->add(notice, false, true);
  }
  top->add(closeRow, false, true);
  XPLMSetWindowTitle(window, "Custom commands");
  setTopLevelWidget(top);
}

void CustomCommandsWindow::remove(std::shared_ptr<CustomCommandRecord> const& record) {
  auto const found = std::find(workingList.begin(), workingList.end(), record);
  if (found == workingList.end()) return;
  // The index is taken before the erase, because rows must drop the same position and
  // remakePlaceMarks needs it to shift the old end.
  auto const index = static_cast<std::size_t>(found - workingList.begin());
  workingList.erase(found);
  rows->erase(index);
  remakePlaceMarks(index);
  setTopLevelWidget(topLevel);
}

void CustomCommandsWindow::replace(std::shared_ptr<CustomCommandRecord> const& original,
                                   std::shared_ptr<CustomCommandRecord> edited) {
  auto const found = std::find(workingList.begin(), workingList.end(), original);
  // When original is absent, index equals the old size, which becomes the appended record's place
  // after push_back.
  auto const index = static_cast<std::size_t>(found - workingList.begin());
  if (found != workingList.end())
    *found = std::move(edited);
  else
    workingList.push_back(std::move(edited));
  // Place marks are updated first, so the rebuilt row at index is marked against the new taken.
  remakePlaceMarks();
  makeRows(index, index + 1);
  setTopLevelWidget(topLevel);
}

void CustomCommandsWindow::remakePlaceMarks(std::optional<std::size_t> removedAt) {
  // The rows between where the records the grammar takes ended before and where they end now
  // change their mark; a removal before that end moved it up by one with the rows after it.
  std::size_t before = std::exchange(taken, customCommandsTaken(workingList));
  // For example, with taken 5 before and the record at 2 removed, the old end becomes 4; if five
  // records now fit, row 4 is rebuilt as [4, 5). A removal at or after the old end leaves it as it
  // was.
  if (removedAt && *removedAt < before) --before;
  // The end is clamped to the list size, since after a removal the larger end may lie past the
  // last row.
  std::size_t const to = std::min(std::max(before, taken), workingList.size());
  if (std::min(before, taken) < to) makeRows(std::min(before, taken), to);
}

void CustomCommandsWindow::openEditor(std::shared_ptr<CustomCommandRecord> record) {
  auto editor = std::make_shared<CustomCommandsEditWindow>(
      std::static_pointer_cast<CustomCommandsWindow>(self), std::move(record));
  // The editor holds itself through self, while the list keeps only a weak pointer, so the list
  // never keeps an editor alive.
  editor->self = editor;
  editors.push_back(editor);
}

std::vector<std::shared_ptr<CustomCommandsEditWindow>> CustomCommandsWindow::openEditors() const {
  std::vector<std::shared_ptr<CustomCommandsEditWindow>> open;
  for (auto const& editor : editors)
    if (auto alive = editor.lock(); alive && alive->self) open.push_back(std::move(alive));
  return open;
}

void CustomCommandsWindow::editorClosed(CustomCommandsEditWindow const& editor) {
  // Expired entries are dropped along with the closing editor.
  std::erase_if(editors, [&](auto const& open) { return open.expired() || open.lock().get() == &editor; });
  // The frame is rebuilt without the notice only when a save was refused and this was the last
  // open editor.
  if (saveNotice.empty() || !openEditors().empty()) return;
  saveNotice.clear();
  frameRows();
}

void CustomCommandsWindow::saveAndClose() {
  // Saved now, the list would miss what the open editor is about to add to it.
  if (auto const open = openEditors(); !open.empty()) {
    saveNotice = "Not saved: an edit is still open. Save or cancel it, then save the list.";
    frameRows();
    // Each open editor is made visible and brought to the front so the pilot can finish or cancel
    // it.
    for (auto const& editor : open) {
      XPLMSetWindowIsVisible(editor->window, 1);
      XPLMBringWindowToFront(editor->window);
    }
    return;
  }
  // The store receives a copy of the working list, taken by value.
  store.saveCustomCommands(workingList);
  self.reset();
}

void CustomCommandsWindow::cancel() {
  // An editor left open would edit a list that is gone.
  for (auto const& editor : openEditors()) editor->self.reset();
  self.reset();
}
