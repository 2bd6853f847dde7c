// The list of the custom commands: a working copy of the plug-in's list that the pilot
// trims, extends and edits (through the editor) and saves back to the plug-in. Records are
// never changed in place: an edit puts a new record in the working list, so nothing the
// pilot cancels reaches the plug-in. The list is saved only when none of its editors is open
// (their edits would come too late), and cancelling it closes them.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "commands/custom_command_record.h"
#include "ui/custom_commands_store.h"
#include "ui/window11.h"

class CustomCommandsEditWindow;

class CustomCommandsWindow : public Window11<CustomCommandsWindow> {
 public:
  // Copies the store's list of records (the same record objects, only read) and builds the
  // window.
  explicit CustomCommandsWindow(CustomCommandsStore& store);
  ~CustomCommandsWindow() override = default;

  // Rebuilds the widget tree from the working list, resizes and centres the window.
  void makeWidgets();

  // Puts `edited` in the place of `original` in the working list, or at its end when the
  // pilot removed `original` meanwhile (the edit is the later word); the caller rebuilds the
  // widgets.
  void replace(std::shared_ptr<CustomCommandRecord> const& original, std::shared_ptr<CustomCommandRecord> edited);
  // Told by an editor that closes, and whether it changed the working list; rebuilds the
  // widgets when that changed or when the last open editor takes the save notice with it.
  void editorClosed(CustomCommandsEditWindow const& editor, bool listChanged);

  // Additions, removals and edits change only this list.
  std::vector<std::shared_ptr<CustomCommandRecord>> workingList;
  CustomCommandsStore& store;

 private:
  void remove(std::shared_ptr<CustomCommandRecord> const& record);
  void openEditor(std::shared_ptr<CustomCommandRecord> record);
  void saveAndClose();
  void cancel();
  std::vector<std::shared_ptr<CustomCommandsEditWindow>> openEditors() const;

  std::vector<std::weak_ptr<CustomCommandsEditWindow>> editors;
  // Why the last "Save" did not save, shown above the buttons; empty when it did.
  std::string saveNotice;
};
