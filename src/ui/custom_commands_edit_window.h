// The editor of one custom command (or of a new one): the spoken phrase and the simulator
// command, both checked after every keystroke. Its "Save" changes only the list window's
// working list, which the pilot may still cancel.
#pragma once
#include <array>
#include <memory>

#include "commands/custom_command_record.h"
#include "ui/widget11_button.h"
#include "ui/widget11_text.h"
#include "ui/widget11_text_field.h"
#include "ui/window11.h"

class CustomCommandsWindow;

class CustomCommandsEditWindow : public Window11<CustomCommandsEditWindow> {
 public:
  // An empty `record` makes a new record, added to the list window's working list; the
  // record given is only read.
  CustomCommandsEditWindow(std::shared_ptr<CustomCommandsWindow> listWindow,
                           std::shared_ptr<CustomCommandRecord> record);
  ~CustomCommandsEditWindow() override = default;

  // Checks both fields, shows why either is refused (and when the phrase takes a built-in
  // command's place), enables the confirm button when both are acceptable and returns that.
  bool validate();
  // Puts a new record of the fields in the edited record's place in the list window's
  // working list (at its end when the pilot removed that meanwhile), or appends it there,
  // and shows it there.
  bool save();

  static constexpr std::array<float, 3> kErrorColor{1.0f, 0.1f, 0.1f};
  static constexpr std::array<float, 3> kConfirmationColor{0.6f, 0.6f, 0.6f};
  static constexpr std::array<float, 3> kWarningColor{1.0f, 0.75f, 0.2f};

  std::shared_ptr<Widget11Text> commandMessage = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11TextField> commandField = std::make_shared<Widget11TextField>();
  std::shared_ptr<Widget11Text> phraseMessage = std::make_shared<Widget11Text>();
  std::shared_ptr<Widget11TextField> phraseField = std::make_shared<Widget11TextField>();
  std::shared_ptr<Widget11Button> confirmButton = std::make_shared<Widget11Button>();
  std::shared_ptr<CustomCommandsWindow> listWindow;  // kept alive while the editor is open
  std::shared_ptr<CustomCommandRecord> record;

 private:
  // Why the phrase cannot be used, or the empty text when it can.
  std::string phraseProblem() const;
  void confirm();
  // Closes the editor and tells its list window.
  void close();
};
