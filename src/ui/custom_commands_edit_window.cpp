/*
 * Builds the window that adds or edits one custom command: a phrase field and an X-Plane command
 * field, each with a message line under it, plus Cancel and Add/Save buttons. With no record the
 * window adds a command; otherwise it edits that record. Every change revalidates both fields and
 * enables the confirm button only when both pass. Confirming stores a new record through the list
 * window and closes; closing tells the list window, then resets self.
 */
#include "ui/custom_commands_edit_window.h"

#include "grammar/built_in_phrase.h"
#include "sim/commandref.h"
#include "ui/custom_commands_store.h"
#include "ui/custom_commands_window.h"
#include "ui/simple_widgets.h"
#include "ui/single_axis_layout_container.h"
#include "xplm/XPLMDisplay.h"

namespace {

std::shared_ptr<Widget11Text> makeText(std::string const& text) {
  auto widget = std::make_shared<Widget11Text>();
  widget->setText(text);
  return widget;
}

std::shared_ptr<Widget11Spacer> makeSpacer(int width, int height) {
  auto spacer = std::make_shared<Widget11Spacer>();
  spacer->spacerWidth = width;
  spacer->spacerHeight = height;
  return spacer;
}

}  // namespace

CustomCommandsEditWindow::CustomCommandsEditWindow(std::shared_ptr<CustomCommandsWindow> listWindow,
                                                   std::shared_ptr<CustomCommandRecord> record)
    : listWindow(std::move(listWindow)), record(std::move(record)) {
  using Axis = SingleAxisLayoutContainer;
  // Both fields revalidate on every change, so the messages and the button's state always match
  // the current text.
  phraseField->onChange = [this] { validate(); };
  commandField->onChange = [this] { validate(); };

  auto cancel = std::make_shared<Widget11Button>();
  cancel->style = 3;
  cancel->setLabel("Cancel");
  cancel->minimumWidth = 100;
  cancel->onClick = [this] { close(); };
  confirmButton->style = 2;
  // this->record is needed here, because the parameter of the same name has already been moved
  // from into the member.
  confirmButton->setLabel(this->record ? "Save" : "Add");
  confirmButton->minimumWidth = 100;
  confirmButton->onClick = [this] { confirm(); };

  auto buttons = std::make_shared<Axis>(Axis::Horizontal);
  buttons->add(cancel, false, false);
  buttons->add(makeSpacer(100, 0), true, false);
  buttons->add(confirmButton, false, false);

  auto top = std::make_shared<Axis>(Axis::Vertical);
  top->add(makeText("Spoken phrase:"), false, true);
  top->add(phraseField, false, true);
  top->add(phraseMessage, false, true);
  top->add(makeSpacer(10, 10), false, false);
  top->add(makeText("X-Plane command:"), false, false);
  top->add(commandField, false, true);
  top->add(commandMessage, false, false);
  top->add(std::make_shared<Widget11HorizontalBar>(), false, true);
  top->add(buttons, false, false);

  if (this->record) {
    phraseField->text = this->record->speech;
    commandField->text = this->record->xp_command;
  } else {
    commandField->text = "sim/none/none";
  }
  // The text was set directly rather than typed, so each cursor is recomputed to match it.
  phraseField->recomputeCursor();
  commandField->recomputeCursor();
  // The first validation fills both message lines and sets the button's state before the window is
  // shown.
  validate();
  XPLMSetWindowTitle(window, "Edit custom command");
  setTopLevelWidget(top);
}

std::string CustomCommandsEditWindow::phraseProblem() const {
  return customPhraseRefusal(phraseField->text, listWindow->store);
}

bool CustomCommandsEditWindow::validate() {
  phraseMessage->setText("");
  commandMessage->setText("");
  bool accepted = true;
  // A refused phrase is an error and blocks saving. A phrase that matches a built-in command only
  // produces a warning.
  if (auto const problem = phraseProblem(); !problem.empty()) {
    phraseMessage->color = kErrorColor;
    phraseMessage->setText(problem);
    accepted = false;
  } else if (auto const builtIn = builtInCommandFor(phraseField->text); !builtIn.empty()) {
    // Allowed: an aircraft may need its own command there. But the pilot should know.
    phraseMessage->color = kWarningColor;
    phraseMessage->setText("Takes the place of the built-in command " + builtIn);
  }
  try {
    // The Commandref is built only as a check: its constructor throws CommandrefError for text it
    // rejects, and the object itself is then discarded.
    Commandref const probe(commandField->text);
    commandMessage->color = kConfirmationColor;
    commandMessage->setText("Command will be activated when you say the phrase");
  } catch (CommandrefError const&) {
    commandMessage->color = kErrorColor;
    commandMessage->setText("Invalid command");
    accepted = false;
  }
  // Both checks run on every call, so both message lines stay current even when the phrase already
  // failed.
  confirmButton->enabled = accepted;
  return accepted;
}

bool CustomCommandsEditWindow::save() {
  if (!listWindow) return false;
  // A new record, never the edited one changed: the plug-in and its grammar may share that.
  auto edited = std::make_shared<CustomCommandRecord>(CustomCommandRecord{phraseField->text, commandField->text});
  // record is empty when the window was opened to add; the list window's replace receives it as it
  // is.
  listWindow->replace(record, std::move(edited));
  return true;
}

void CustomCommandsEditWindow::confirm() {
  // The button is disabled while the input is refused; check again all the same, so that
  // nothing unusable is ever stored.
  if (!validate()) return;
  save();
  close();
}

void CustomCommandsEditWindow::close() {
  // The list window is told first; resetting self comes last, and after that this object may no
  // longer exist.
  if (listWindow) listWindow->editorClosed(*this);
  self.reset();
}
