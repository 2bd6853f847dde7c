// The custom-commands list and its editor: the list shows the plug-in's phrases, removal,
// additions and edits stay in the window until "Save", the editor refuses phrases the
// recognizer could not hear, and saving writes the file and reloads the grammar.
#include <algorithm>
#include <chrono>

#include "../support/repeated_text.h"
#include "commands/string_split.h"
#include "plugin/custom_commands_file.h"
#include "ui/custom_commands_edit_window.h"
#include "ui/custom_commands_window.h"
#include "ui/row_list.h"
#include "window_test_support.h"

namespace {

std::string const kFlapsDown = "sim/flight_controls/flaps_down";

auto inAMinute() { return std::chrono::steady_clock::now() + std::chrono::minutes(1); }

std::shared_ptr<CustomCommandRecord> record(std::string speech, std::string command) {
  return std::make_shared<CustomCommandRecord>(CustomCommandRecord{std::move(speech), std::move(command)});
}

class CustomCommandsWindows : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // The simulator's command that does nothing, which a new custom command starts with.
    host.commands().define("sim/none/none", "Does nothing");
    auto plugin = std::make_unique<WindowTestPlugin>(kDataDir, prefs.path());
    ASSERT_TRUE(plugin->recognizer.open(kDataDir, {}, false)) << plugin->logText();
    testPlugin = plugin.get();
    plugin_data = std::move(plugin);
  }
  void TearDown() override {
    for (auto const& window : opened)
      if (auto alive = window.lock()) alive->self.reset();
    plugin_data.reset();
  }

  std::shared_ptr<CustomCommandsWindow> openList() {
    auto window = std::make_shared<CustomCommandsWindow>(*plugin_data);
    window->self = window;
    opened.push_back(window);
    return window;
  }
  // The editor that the button opens; `scrolledBy`: how far the list's view is scrolled (a
  // widget's place is in the content's coordinates, which the view shifts up).
  std::shared_ptr<CustomCommandsEditWindow> openEditorWith(CustomCommandsWindow& list, Widget11Button const& button,
                                                          int scrolledBy = 0) {
    std::shared_ptr<CustomCommandsEditWindow> editor;
    auto const before = host.windows().size();
    host.drawWindows();
    host.click(list.window, button.x + button.getWidth() / 2, button.y + button.getHeight() / 2 + scrolledBy);
    EXPECT_EQ(host.windows().size(), before + 1);
    // The editor is the one window of its class (the tests open one at a time).
    for (auto const& state : host.windows()) {
      auto* base = static_cast<Window11Base*>(XPLMGetWindowRefCon(state.id));
      if (auto* candidate = dynamic_cast<CustomCommandsEditWindow*>(base))
        editor = std::static_pointer_cast<CustomCommandsEditWindow>(candidate->self);
    }
    if (editor) opened.push_back(editor);
    return editor;
  }
  std::string recognizedAttendant() {
    RecognitionOutcome outcome = plugin_data->recognizer.recognizeWav(kSpeech / "call_the_flight_attendant_kal16.wav");
    return outcome.command ? outcome.command->to_string() : "no command (" + outcome.words + ")";
  }

  TemporaryFolder prefs;
  WindowTestPlugin* testPlugin = nullptr;
  std::vector<std::weak_ptr<Window11Base>> opened;
};

TEST_F(CustomCommandsWindows, ListShowsThePhrasesAndRemovesOnlyTheClickedRowUntilSaved) {
  auto const first = record("OPEN THE DOOR", "sim/a");
  auto const twin = record("OPEN THE DOOR", "sim/b");
  auto const last = record("LANDING LIGHTS ON", "sim/c");
  plugin_data->customCommands = {first, twin, last};
  auto list = openList();
  EXPECT_EQ(textsOf(*list), (std::vector<std::string>{"OPEN THE DOOR", "OPEN THE DOOR", "LANDING LIGHTS ON"}));
  EXPECT_EQ(buttonsLabelled(*list, "Edit").size(), 3u);
  ASSERT_EQ(buttonsLabelled(*list, "-").size(), 3u);
  int const heightBefore = list->topLevel->getMinimumSize().second;

  // The second row holds a record with the same phrase as the first: only it goes.
  clickOn(host, *list, *buttonsLabelled(*list, "-")[1]);
  EXPECT_EQ(list->workingList, (std::vector<std::shared_ptr<CustomCommandRecord>>{first, last}));
  EXPECT_EQ(textsOf(*list), (std::vector<std::string>{"OPEN THE DOOR", "LANDING LIGHTS ON"}));
  EXPECT_EQ(plugin_data->customCommands.size(), 3u);
  // The scroll area keeps its 200 px, so the window does not shrink below that.
  EXPECT_LE(list->topLevel->getMinimumSize().second, heightBefore);

  std::weak_ptr<CustomCommandsWindow> watch = list;
  clickOn(host, *list, *buttonsLabelled(*list, "Cancel")[0]);
  list.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(plugin_data->customCommands.size(), 3u);
  EXPECT_FALSE(std::filesystem::exists(plugin_data->customCommandsPath()));
}

TEST_F(CustomCommandsWindows, EditorRefusesPhrasesAndCommandsItCannotUse) {
  auto list = openList();
  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Add new")[0]);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->confirmButton->label, "Add");
  EXPECT_EQ(editor->commandField->text, "sim/none/none");
  EXPECT_FALSE(editor->confirmButton->enabled);
  EXPECT_EQ(textOf(*editor->phraseMessage), "Invalid phrase: the phrase is empty");
  EXPECT_EQ(textOf(*editor->commandMessage), "Command will be activated when you say the phrase");
  EXPECT_EQ(editor->commandMessage->color, CustomCommandsEditWindow::kConfirmationColor);

  struct Case {
    std::string phrase;
    std::string message;  // empty: accepted
  };
  std::vector<Case> const cases = {
      {"call the  flight attendant",
       "Invalid phrase: the phrase has an empty word (two blanks, or a blank at either end)"},
      {" call the flight attendant",
       "Invalid phrase: the phrase has an empty word (two blanks, or a blank at either end)"},
      {"call the flight attendant!",
       "Invalid phrase: the word \"attendant!\" holds a character other than a letter, digit, apostrophe, period or hyphen"},
      {"call xyzzyq plughq", "Unknown word: xyzzyq"},
      {"call the flight attendant call the flight attendant call the flight attendant call the flight "
       "attendant call the flight attendant",
       "Invalid phrase: the phrase has more than 16 words"},
      {std::string(161, 'a'), "Invalid phrase: the phrase is longer than 160 characters"},
      {"Call The Flight Attendant", ""},
  };
  for (auto const& c : cases) {
    editor->phraseField->text = c.phrase;
    editor->phraseField->onChange();
    EXPECT_EQ(textOf(*editor->phraseMessage), c.message) << c.phrase;
    EXPECT_EQ(editor->confirmButton->enabled, c.message.empty()) << c.phrase;
    if (!c.message.empty()) {
      EXPECT_EQ(editor->phraseMessage->color, CustomCommandsEditWindow::kErrorColor);
    }
  }

  // A good phrase with a command the simulator lacks: refused, and "Add" does nothing.
  editor->commandField->text = "sim/no/such_command";
  EXPECT_FALSE(editor->validate());
  EXPECT_EQ(textOf(*editor->commandMessage), "Invalid command");
  EXPECT_EQ(editor->commandMessage->color, CustomCommandsEditWindow::kErrorColor);
  EXPECT_EQ(textOf(*editor->phraseMessage), "");
  clickOn(host, *editor, *editor->confirmButton);
  EXPECT_NE(editor->self, nullptr);
  EXPECT_TRUE(list->workingList.empty());
}

TEST_F(CustomCommandsWindows, AddedPhraseIsSavedToTheFileAndRecognizedAfterSave) {
  auto const kept = record("OPEN THE DOOR", "sim/a");
  plugin_data->customCommands = {kept};
  EXPECT_NE(recognizedAttendant(), "CustomCommand(" + kFlapsDown + ")");

  auto list = openList();
  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Add new")[0]);
  ASSERT_NE(editor, nullptr);
  clickOn(host, *editor, *editor->phraseField);
  typeText(host, "call the flight attendant");
  EXPECT_EQ(editor->phraseField->text, "call the flight attendant");
  clickOn(host, *editor, *editor->commandField);
  editor->commandField->selectAll();
  typeText(host, kFlapsDown);
  EXPECT_EQ(editor->commandField->text, kFlapsDown);
  ASSERT_TRUE(editor->confirmButton->enabled) << textOf(*editor->phraseMessage) << textOf(*editor->commandMessage);

  std::weak_ptr<CustomCommandsEditWindow> editorWatch = editor;
  clickOn(host, *editor, *editor->confirmButton);
  editor.reset();
  EXPECT_TRUE(editorWatch.expired());
  // Added to the window's list and shown there, but not yet the plug-in's.
  ASSERT_EQ(list->workingList.size(), 2u);
  EXPECT_EQ(list->workingList[0], kept);
  EXPECT_EQ(list->workingList[1]->speech, "call the flight attendant");
  EXPECT_EQ(textsOf(*list), (std::vector<std::string>{"OPEN THE DOOR", "call the flight attendant"}));
  EXPECT_EQ(plugin_data->customCommands.size(), 1u);

  std::weak_ptr<CustomCommandsWindow> listWatch = list;
  clickOn(host, *list, *buttonsLabelled(*list, "Save")[0]);
  list.reset();
  EXPECT_TRUE(listWatch.expired());
  ASSERT_EQ(plugin_data->customCommands.size(), 2u);
  auto const saved = loadCustomCommandsFile(plugin_data->customCommandsPath());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved.value().size(), 2u);
  EXPECT_EQ(saved.value()[1]->speech, "CALL THE FLIGHT ATTENDANT");
  EXPECT_EQ(saved.value()[1]->xp_command, kFlapsDown);
  // The grammar is rebuilt off the simulator's thread: its log comes once it is in use.
  ASSERT_TRUE(plugin_data->recognizer.waitForGrammar(inAMinute()));
  EXPECT_EQ(testPlugin->logText().find("Failed to reload grammar"), std::string::npos);
  EXPECT_EQ(recognizedAttendant(), "CustomCommand(" + kFlapsDown + ")");
}

// A record whose word the dictionary lacks (left out when the plug-in started) stays in
// the list, marked; saving keeps it in the file and the grammar takes every other record.
TEST_F(CustomCommandsWindows, RecordsTheRecognizerLeavesOutAreMarkedAndDoNotStopTheReload) {
  auto const unsayable = record("CALL THE XYZZYQ", "sim/unsayable");
  plugin_data->customCommands = {unsayable, record("OPEN  THE DOOR", "sim/blanks")};
  auto list = openList();
  EXPECT_EQ(textsOf(*list), (std::vector<std::string>{"CALL THE XYZZYQ", "Left out: Unknown word: XYZZYQ",
                                                      "OPEN  THE DOOR",
                                                      "Left out: Invalid phrase: the phrase has an empty word (two blanks, or a blank at either end)"}));

  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Add new")[0]);
  ASSERT_NE(editor, nullptr);
  clickOn(host, *editor, *editor->phraseField);
  typeText(host, "CALL THE FLIGHT ATTENDANT");
  clickOn(host, *editor, *editor->commandField);
  editor->commandField->selectAll();
  typeText(host, kFlapsDown);
  clickOn(host, *editor, *editor->confirmButton);
  editor.reset();
  clickOn(host, *list, *buttonsLabelled(*list, "Save")[0]);
  list.reset();

  auto const saved = loadCustomCommandsFile(plugin_data->customCommandsPath());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved.value().size(), 3u);
  EXPECT_EQ(saved.value()[0]->speech, "CALL THE XYZZYQ");
  ASSERT_TRUE(plugin_data->recognizer.waitForGrammar(inAMinute()));
  EXPECT_EQ(testPlugin->logText().find("Failed to reload grammar"), std::string::npos) << testPlugin->logText();
  EXPECT_NE(testPlugin->logText().find("Custom command \"CALL THE XYZZYQ\" left out"), std::string::npos)
      << testPlugin->logText();
  EXPECT_EQ(recognizedAttendant(), "CustomCommand(" + kFlapsDown + ")");
}

// An edit saved in the editor changes only the list window's working list: "Cancel" in the
// list leaves the plug-in's records (which its grammar shares) and the file as they were.
TEST_F(CustomCommandsWindows, AnEditCountsOnlyWhenTheListIsSaved) {
  auto const door = record("OPEN THE DOOR", "sim/a");
  auto const lights = record("LANDING LIGHTS ON", "sim/c");
  plugin_data->customCommands = {door, lights};
  auto const editFirstRow = [&](CustomCommandsWindow& list) {
    auto editor = openEditorWith(list, *buttonsLabelled(list, "Edit")[0]);
    EXPECT_EQ(editor->confirmButton->label, "Save");
    EXPECT_EQ(editor->phraseField->text, "OPEN THE DOOR");
    EXPECT_EQ(editor->commandField->text, "sim/a");
    editor->commandField->text = kFlapsDown;
    editor->phraseField->text = "close the door";
    EXPECT_TRUE(editor->validate());
    clickOn(host, *editor, *editor->confirmButton);
  };

  auto list = openList();
  editFirstRow(*list);
  EXPECT_EQ(textsOf(*list), (std::vector<std::string>{"close the door", "LANDING LIGHTS ON"}));
  EXPECT_EQ(list->workingList[1], lights) << "the rows not edited stay the same records";
  clickOn(host, *list, *buttonsLabelled(*list, "Cancel")[0]);
  list.reset();
  EXPECT_EQ(plugin_data->customCommands, (std::vector<std::shared_ptr<CustomCommandRecord>>{door, lights}));
  EXPECT_EQ(door->speech, "OPEN THE DOOR");
  EXPECT_EQ(door->xp_command, "sim/a");
  EXPECT_FALSE(std::filesystem::exists(plugin_data->customCommandsPath()));

  // The same edit, saved with the list: the plug-in takes a new record; the old one, which a
  // command already heard may still refer to, is left as it was.
  list = openList();
  editFirstRow(*list);
  clickOn(host, *list, *buttonsLabelled(*list, "Save")[0]);
  list.reset();
  ASSERT_EQ(plugin_data->customCommands.size(), 2u);
  EXPECT_EQ(plugin_data->customCommands[0]->speech, "close the door");
  EXPECT_EQ(plugin_data->customCommands[0]->xp_command, kFlapsDown);
  EXPECT_EQ(plugin_data->customCommands[1], lights);
  EXPECT_EQ(door->speech, "OPEN THE DOOR");
  auto const saved = loadCustomCommandsFile(plugin_data->customCommandsPath());
  ASSERT_TRUE(saved);
  ASSERT_EQ(saved.value().size(), 2u);
  EXPECT_EQ(saved.value()[0]->speech, "CLOSE THE DOOR");
}

// "Cancel" in the list closes its open editor with it: no editor is left to save into a list
// that is gone.
TEST_F(CustomCommandsWindows, CancellingTheListClosesItsEditorAndChangesNothing) {
  auto const door = record("OPEN THE DOOR", "sim/a");
  plugin_data->customCommands = {door};
  auto list = openList();
  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Edit")[0]);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(textOf(*editor->commandMessage), "Invalid command");
  editor->commandField->text = kFlapsDown;
  editor->phraseField->text = "close the door";
  ASSERT_TRUE(editor->validate());

  std::weak_ptr<CustomCommandsWindow> listWatch = list;
  std::weak_ptr<CustomCommandsEditWindow> editorWatch = editor;
  clickOn(host, *list, *buttonsLabelled(*list, "Cancel")[0]);
  list.reset();
  editor.reset();
  EXPECT_TRUE(editorWatch.expired());
  EXPECT_TRUE(listWatch.expired());
  EXPECT_EQ(plugin_data->customCommands, (std::vector<std::shared_ptr<CustomCommandRecord>>{door}));
  EXPECT_EQ(door->speech, "OPEN THE DOOR");
  EXPECT_EQ(door->xp_command, "sim/a");
  EXPECT_FALSE(std::filesystem::exists(plugin_data->customCommandsPath()));
}

// "Save" in the list while an editor is open saves nothing and says why, with the editor
// brought to the front; once the editor is saved, the list's "Save" takes its edit to the
// plug-in and the file.
TEST_F(CustomCommandsWindows, ListSaveWaitsForItsOpenEditorSoNoEditIsLost) {
  struct Case {
    char const* opener;  // the list's button that opens the editor
    std::vector<std::string> saved;
  };
  for (auto const& c : {Case{"Edit", {"CLOSE THE DOOR"}}, Case{"Add new", {"OPEN THE DOOR", "CLOSE THE DOOR"}}}) {
    SCOPED_TRACE(c.opener);
    std::filesystem::remove(plugin_data->customCommandsPath());
    plugin_data->customCommands = {record("OPEN THE DOOR", "sim/a")};
    auto list = openList();
    auto editor = openEditorWith(*list, *buttonsLabelled(*list, c.opener)[0]);
    ASSERT_NE(editor, nullptr);
    editor->commandField->text = kFlapsDown;
    editor->phraseField->text = "close the door";
    ASSERT_TRUE(editor->validate());
    XPLMBringWindowToFront(list->window);

    clickOn(host, *list, *buttonsLabelled(*list, "Save")[0]);
    EXPECT_NE(list->self, nullptr) << "the list stays open";
    auto const texts = textsOf(*list);
    EXPECT_EQ(texts.back(), "Not saved: an edit is still open. Save or cancel it, then save the list.");
    EXPECT_TRUE(XPLMIsWindowInFront(editor->window));
    EXPECT_EQ(plugin_data->customCommands.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(plugin_data->customCommandsPath()));

    clickOn(host, *editor, *editor->confirmButton);
    EXPECT_EQ(editor->self, nullptr);
    EXPECT_EQ(textsOf(*list).back(), "close the door") << "the edit is in the list, the notice gone";

    std::weak_ptr<CustomCommandsWindow> listWatch = list;
    clickOn(host, *list, *buttonsLabelled(*list, "Save")[0]);
    list.reset();
    editor.reset();
    EXPECT_TRUE(listWatch.expired());
    std::vector<std::string> phrases;
    for (auto const& kept : plugin_data->customCommands) phrases.push_back(kept->speech);
    EXPECT_EQ(phrases.size(), c.saved.size());
    EXPECT_EQ(phrases.back(), "close the door");
    auto const saved = loadCustomCommandsFile(plugin_data->customCommandsPath());
    ASSERT_TRUE(saved);
    std::vector<std::string> inFile;
    for (auto const& kept : saved.value()) inFile.push_back(kept->speech);
    EXPECT_EQ(inFile, c.saved);
  }
}

// Cancelling the editor also takes the list's notice away; the list then saves.
TEST_F(CustomCommandsWindows, CancellingTheOpenEditorLetsTheListSave) {
  plugin_data->customCommands = {record("OPEN THE DOOR", "sim/a")};
  auto list = openList();
  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Edit")[0]);
  ASSERT_NE(editor, nullptr);
  clickOn(host, *list, *buttonsLabelled(*list, "-")[0]);
  clickOn(host, *list, *buttonsLabelled(*list, "Save")[0]);
  EXPECT_NE(list->self, nullptr);
  clickOn(host, *editor, *buttonsLabelled(*editor, "Cancel")[0]);
  EXPECT_EQ(textsOf(*list), std::vector<std::string>{}) << "the row removed, no notice";
  clickOn(host, *list, *buttonsLabelled(*list, "Save")[0]);
  EXPECT_EQ(list->self, nullptr);
  EXPECT_TRUE(plugin_data->customCommands.empty());
}

// An edit saved in the editor of a record the pilot removed from the list meanwhile is the
// later word: the list gets it back, at its end.
TEST_F(CustomCommandsWindows, AnEditOfARemovedRecordComesBackToTheList) {
  auto const door = record("OPEN THE DOOR", "sim/a");
  auto const lights = record("LANDING LIGHTS ON", "sim/c");
  plugin_data->customCommands = {door, lights};
  auto list = openList();
  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Edit")[0]);
  ASSERT_NE(editor, nullptr);
  clickOn(host, *list, *buttonsLabelled(*list, "-")[0]);
  EXPECT_EQ(list->workingList, (std::vector<std::shared_ptr<CustomCommandRecord>>{lights}));

  editor->commandField->text = kFlapsDown;
  editor->phraseField->text = "close the door";
  ASSERT_TRUE(editor->validate());
  clickOn(host, *editor, *editor->confirmButton);
  EXPECT_EQ(textsOf(*list), (std::vector<std::string>{"LANDING LIGHTS ON", "close the door"}));
  ASSERT_EQ(list->workingList.size(), 2u);
  EXPECT_EQ(list->workingList[1]->xp_command, kFlapsDown);
}

// A phrase of a built-in command stays allowed, with a line that says which one it replaces.
TEST_F(CustomCommandsWindows, EditorSaysWhenAPhraseTakesABuiltInCommandsPlace) {
  auto list = openList();
  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Add new")[0]);
  ASSERT_NE(editor, nullptr);
  editor->commandField->text = kFlapsDown;
  struct Case {
    char const* phrase;
    char const* message;
  };
  for (auto const& c : {Case{"landing gear down", "Takes the place of the built-in command Gear(Down)"},
                        Case{"Copilot Gear Up", "Takes the place of the built-in command Gear(Up)"},
                        Case{"landing gear", ""}, Case{"open the door", ""}}) {
    editor->phraseField->text = c.phrase;
    editor->phraseField->onChange();
    EXPECT_EQ(textOf(*editor->phraseMessage), c.message) << c.phrase;
    EXPECT_TRUE(editor->confirmButton->enabled) << c.phrase;
    if (*c.message) {
      EXPECT_EQ(editor->phraseMessage->color, CustomCommandsEditWindow::kWarningColor);
    }
  }
  editor->phraseField->text = "landing gear down";
  clickOn(host, *editor, *editor->confirmButton);
  ASSERT_EQ(list->workingList.size(), 1u);
  EXPECT_EQ(list->workingList[0]->speech, "landing gear down");
}

// Records the grammar leaves out for their size or place stay in the list, marked; a phrase
// of thousands of words shows only its start.
TEST_F(CustomCommandsWindows, RecordsPastTheLimitsAreMarked) {
  std::string huge;
  for (int i = 0; i < 10000; ++i) huge += i ? " ALTITUDE" : "ALTITUDE";
  plugin_data->customCommands = {record(huge, "sim/huge")};
  for (int i = 1; i <= 1000; ++i) plugin_data->customCommands.push_back(record("OPEN THE DOOR", "sim/door"));
  auto list = openList();
  auto const texts = textsOf(*list);
  ASSERT_GE(texts.size(), 4u);
  EXPECT_EQ(texts[0], huge.substr(0, 159) + "\u2026");
  EXPECT_EQ(texts[1], "Left out: Invalid phrase: the phrase is longer than 160 characters");
  EXPECT_EQ(texts[2], "OPEN THE DOOR");
  EXPECT_EQ(texts[texts.size() - 2], "OPEN THE DOOR");
  EXPECT_EQ(texts.back(), "Left out: only the first 1000 custom commands are used");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "Left out: only the first 1000 custom commands are used"), 1);
}

// Removing a record before the limit brings the first record past it into the grammar: its
// mark goes, and the next one keeps it.
TEST_F(CustomCommandsWindows, RemovingARecordBeforeTheLimitUnmarksTheNextOne) {
  for (int i = 0; i < 1002; ++i) plugin_data->customCommands.push_back(record("OPEN THE DOOR", "sim/door"));
  auto list = openList();
  std::string const mark = "Left out: only the first 1000 custom commands are used";
  auto const marks = [&] {
    auto const texts = textsOf(*list);
    return std::count(texts.begin(), texts.end(), mark);
  };
  EXPECT_EQ(marks(), 2);
  clickOn(host, *list, *buttonsLabelled(*list, "-")[3]);
  EXPECT_EQ(list->workingList.size(), 1001u);
  EXPECT_EQ(marks(), 1);
  auto const texts = textsOf(*list);
  EXPECT_EQ(texts.back(), mark);
  EXPECT_EQ(texts[texts.size() - 2], "OPEN THE DOOR");
  EXPECT_EQ(texts[texts.size() - 3], "OPEN THE DOOR") << "the 1000th record, unmarked";
}

// The grammar takes the records up to 4,000 words in all: an edit that lengthens a phrase
// pushes the last record out, marked, and a removal that makes room brings it back in.
TEST_F(CustomCommandsWindows, MarksForTheWordsInAllFollowEditsAndRemovals) {
  std::string sixteen = "OPEN THE DOOR";
  while (string_split(sixteen, ' ').size() < 16) sixteen += " DOOR";
  plugin_data->customCommands.push_back(record("OPEN", "sim/open"));
  for (int i = 0; i < 249; ++i) plugin_data->customCommands.push_back(record(sixteen, "sim/door"));
  plugin_data->customCommands.push_back(record("DOOR", "sim/last"));
  auto list = openList();
  std::string const mark = "Left out: only the custom commands up to 4000 words in all are used";
  auto const marked = [&] {
    auto const texts = textsOf(*list);
    return std::count(texts.begin(), texts.end(), mark);
  };
  EXPECT_EQ(marked(), 0);

  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Edit")[0]);
  ASSERT_NE(editor, nullptr);
  editor->phraseField->text = sixteen;
  editor->commandField->text = kFlapsDown;
  ASSERT_TRUE(editor->validate());
  clickOn(host, *editor, *editor->confirmButton);
  EXPECT_EQ(marked(), 1);
  EXPECT_EQ(textsOf(*list).back(), mark);

  clickOn(host, *list, *buttonsLabelled(*list, "-")[1]);
  EXPECT_EQ(marked(), 0);
}

// A list as long as a file of the size limit holds, of the shortest records: a frame lays out
// only the rows in view, and the last row, scrolled to, is there to edit.
TEST_F(CustomCommandsWindows, AListOfAFullFileLaysOutOnlyTheRowsInView) {
  constexpr std::size_t kRecords = 29126;
  for (std::size_t i = 0; i < kRecords; ++i) plugin_data->customCommands.push_back(record("A", "sim/a"));
  plugin_data->customCommands.back() = record("OPEN THE DOOR", "sim/last");
  auto list = openList();
  auto const rows = widgetsOf<RowList>(*list);
  ASSERT_EQ(rows.size(), 1u);
  ASSERT_EQ(rows[0]->children.size(), kRecords);

  host.drawWindows();
  EXPECT_EQ(rows[0]->firstShown(), 0u);
  EXPECT_LT(rows[0]->lastShown(), 20u);
  auto const scroll = widgetsOf<ScrollContainer>(*list);
  ASSERT_EQ(scroll.size(), 1u);
  host.mouseWheel(list->window, scroll[0]->x + 5, scroll[0]->y + 5, 0, -1000000);
  host.drawWindows();
  EXPECT_EQ(rows[0]->lastShown(), kRecords);
  EXPECT_LT(rows[0]->lastShown() - rows[0]->firstShown(), 20u);

  auto editor = openEditorWith(*list, *buttonsLabelled(*list, "Edit").back(), scroll[0]->scrollOffset);
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->phraseField->text, "OPEN THE DOOR");
  EXPECT_EQ(editor->commandField->text, "sim/last");
}

// The list cuts a long phrase between characters, wherever its 160th character's bytes fall.
TEST_F(CustomCommandsWindows, LongPhrasesOfTwoByteCharactersAreCutBetweenCharacters) {
  auto const letters = [](std::size_t n) { return repeated(kTwoByteLetter, n); };
  struct Case {
    std::string speech;
    std::string shown;
  };
  std::vector<Case> const cases{
      {letters(100), letters(100)},  // 200 bytes, within the limit
      {letters(160), letters(160)},
      {"A" + letters(200), "A" + letters(158) + "\u2026"},
  };
  for (auto const& c : cases) {
    plugin_data->customCommands = {record(c.speech, "sim/door")};
    auto list = openList();
    auto const texts = textsOf(*list);
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts[0], c.shown);
    list->self.reset();
  }
}

}  // namespace
