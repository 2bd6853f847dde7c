// The list of the custom commands: a working copy of the plug-in's list that the pilot
// trims, extends and edits (through the editor) and saves back to the plug-in. Records are
// never changed in place: an edit puts a new record in the working list, so nothing the
// pilot cancels reaches the plug-in. The list is saved only when none of its editors is open
// (their edits would come too late), and cancelling it closes them.
#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commands/custom_command_record.h"
#include "ui/custom_commands_store.h"
#include "ui/row_list.h"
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

  // Puts `edited` in the place of `original` in the working list, or at its end when
  // `original` is null or the pilot removed it meanwhile (the edit is the later word), and
  // shows it.
  void replace(std::shared_ptr<CustomCommandRecord> const& original, std::shared_ptr<CustomCommandRecord> edited);
  // Told by an editor as it closes; the save notice goes with the last open editor.
  void editorClosed(CustomCommandsEditWindow const& editor);

  // Additions, removals and edits change only this list.
  std::vector<std::shared_ptr<CustomCommandRecord>> workingList;
  CustomCommandsStore& store;

 private:
  void remove(std::shared_ptr<CustomCommandRecord> const& record);
  void openEditor(std::shared_ptr<CustomCommandRecord> record);
  // Builds the rows of the working list's records [from, to), in place of those shown.
  void makeRows(std::size_t from, std::size_t to);
  // Builds again the rows whose mark for their place a change of the list (the removal of
  // the record at `removedAt`, or an edit) has changed.
  void remakePlaceMarks(std::optional<std::size_t> removedAt = std::nullopt);
  // Builds the window's tree around the rows: their scroll view, the buttons and the save
  // notice; resizes and centres the window.
  void frameRows();
  void saveAndClose();
  void cancel();
  std::vector<std::shared_ptr<CustomCommandsEditWindow>> openEditors() const;

  std::shared_ptr<RowList> rows;  // one row for each record of the working list
  std::size_t taken = 0;          // the records the grammar takes for their place, as the rows show
  std::vector<std::weak_ptr<CustomCommandsEditWindow>> editors;
  // Why the last "Save" did not save, shown above the buttons; empty when it did.
  std::string saveNotice;
};
