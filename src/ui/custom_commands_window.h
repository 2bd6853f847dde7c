// The list of the custom commands: a working copy of the plug-in's records that the pilot
// trims, extends (through the editor) and saves back to the plug-in.
#pragma once
#include <memory>
#include <vector>

#include "commands/custom_command_record.h"
#include "ui/custom_commands_store.h"
#include "ui/window11.h"

class CustomCommandsWindow : public Window11<CustomCommandsWindow> {
 public:
  // Copies the store's list of records (the same record objects) and builds the window.
  explicit CustomCommandsWindow(CustomCommandsStore& store);
  ~CustomCommandsWindow() override = default;

  // Rebuilds the widget tree from the working list, resizes and centres the window.
  void makeWidgets();

  // Additions and removals change only this list; edits change the shared records.
  std::vector<std::shared_ptr<CustomCommandRecord>> workingList;
  CustomCommandsStore& store;

 private:
  void remove(std::shared_ptr<CustomCommandRecord> const& record);
  void openEditor(std::shared_ptr<CustomCommandRecord> record);
  void saveAndClose();
};
