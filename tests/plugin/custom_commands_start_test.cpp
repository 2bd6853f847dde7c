// The custom-commands file at the plug-in object's start and at its saves, in-process against
// the headless host: whatever the file held, it is still somewhere in the preferences folder
// after the pilot saved the list, and the pilot was told where.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "plugin/custom_commands_file.h"
#include "in_process_plugin.h"

namespace {

namespace fs = std::filesystem;

class CustomCommandsAtStart : public InProcessPluginTest {
 protected:
  fs::path file() const { return prefs / "aerolocution_custom_commands.json"; }

  // The texts of the files in the preferences folder.
  std::vector<std::string> textsKept() const {
    std::vector<std::string> texts;
    for (auto const& entry : fs::directory_iterator(prefs.path()))
      if (entry.is_regular_file()) texts.push_back(readFile(entry.path()));
    return texts;
  }
  std::vector<std::string> windowTitles() const {
    std::vector<std::string> titles;
    for (auto const& window : host.windows()) titles.push_back(window.title);
    return titles;
  }
  // Every line the windows draw.
  std::string drawnText() {
    host.graphics().strings.clear();
    host.drawWindows();
    std::string text;
    for (auto const& s : host.graphics().strings) text += s.text + "\n";
    return text;
  }

};

// One trailing comma made the list open empty, and its "Save" wrote the empty list over the
// pilot's commands.
TEST_F(CustomCommandsAtStart, AFileWithATrailingCommaIsStillThereAfterTheListIsSaved) {
  std::string const pilots = R"({"commands": [{"speech": "gear down", "xp_command": "sim/gear_down"},]})";
  writeFile(file(), pilots);
  auto& p = start();
  EXPECT_THAT(windowTitles(), ::testing::Contains("Failed to load custom commands file"));
  EXPECT_THAT(drawnText(), ::testing::HasSubstr("The file as it was is kept in \"" + file().string() + ".unreadable\"."));
  EXPECT_TRUE(p.customCommandList().empty());

  p.setCustomCommands(p.customCommandList());
  EXPECT_THAT(textsKept(), ::testing::Contains(pilots));
}

// Another program (or the pilot, in a text editor) changed the file while the simulator ran.
TEST_F(CustomCommandsAtStart, AChangeMadeByAnotherProgramIsStillThereAfterTheListIsSaved) {
  writeFile(file(), R"({"commands": [{"speech": "gear down", "xp_command": "sim/gear_down"}]})");
  auto& p = start();
  EXPECT_THAT(windowTitles(), ::testing::Not(::testing::Contains("Failed to load custom commands file")));
  ASSERT_EQ(p.customCommandList().size(), 1u);
  std::string const edited =
      R"({"commands": [{"speech": "gear down", "xp_command": "sim/gear_down"}, {"speech": "gear up", "xp_command": "sim/gear_up"}]})";
  writeFile(file(), edited);

  p.setCustomCommands(p.customCommandList());
  EXPECT_THAT(textsKept(), ::testing::Contains(edited));
  EXPECT_THAT(windowTitles(), ::testing::Contains("Custom commands file: earlier version kept"));
  EXPECT_EQ(loadCustomCommandsFile(file()).value().size(), 1u);
}

}  // namespace
