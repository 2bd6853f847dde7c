// The settings file at the plug-in object's start, in-process against the headless host:
// the start's menu refresh writes nothing over a file that already holds the settings or that
// the plug-in cannot use whole, and a change from the menu reaches the file only when the
// pilot's version of it is kept.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>

#include "in_process_plugin.h"

namespace {

namespace fs = std::filesystem;
using aerolocution::host::MenuSelection;

class SettingsAtStart : public InProcessPluginTest {
 protected:
  fs::path file() const { return PluginOptions::getPrefsPath(prefs.path()); }
  // The plug-in object starts on the settings file as it is now.
  void startOn(std::string const& text) {
    writeFile(file(), text);
    plugin_options = std::make_unique<PluginOptions>(optionsLog, prefs.path());
    start();
  }
  ino_t inode() const {
    struct stat info {};
    return ::stat(file().c_str(), &info) == 0 ? info.st_ino : 0;
  }
  bool wrote() const { return optionsLog.str().find("Wrote properties file") != std::string::npos; }
};

// Every start wrote the file again, though it held just what the last run had written.
TEST_F(SettingsAtStart, AFileThePluginWroteIsNotWrittenAgain) {
  std::string ownText;
  {
    PluginOptions earlierRun(optionsLog, prefs.path());
    earlierRun.speech_volume = 0.6f;
    earlierRun.readback_enabled = false;
    ASSERT_TRUE(earlierRun.saveOptions());
    ownText = readFile(file());
  }
  optionsLog.str("");
  startOn(ownText);
  auto const before = inode();
  plugin->settingsChangeHappened();
  plugin.reset();
  plugin_options->saveOptions();  // as at the stop
  EXPECT_FALSE(wrote()) << optionsLog.str();
  EXPECT_EQ(inode(), before);
  EXPECT_EQ(readFile(file()), ownText);
}

// A top-level list was read as settings and replaced with the defaults during the start,
// with no copy; so were settings of the wrong type.
struct ShapeCase {
  char const* name;
  char const* text;
};
void PrintTo(ShapeCase const& c, std::ostream* out) { *out << c.text; }
class SettingsOfAnotherShapeAtStart : public SettingsAtStart, public ::testing::WithParamInterface<ShapeCase> {};

TEST_P(SettingsOfAnotherShapeAtStart, OutliveTheStartAndAreKeptWhenASettingChanges) {
  std::string const pilots = GetParam().text;
  startOn(pilots);
  EXPECT_EQ(readFile(file()), pilots);
  EXPECT_EQ(readFile(file().string() + ".unreadable"), pilots);

  ASSERT_EQ(host.selectMenuItem("Aerolocution/Show feedback text"), MenuSelection::Selected);
  EXPECT_FALSE(PluginOptions(optionsLog, prefs.path()).feedback_text_enabled) << "the change is saved";
  EXPECT_EQ(readFile(file().string() + ".unreadable"), pilots) << "and the pilot's file is still kept";
}

INSTANTIATE_TEST_SUITE_P(Files, SettingsOfAnotherShapeAtStart,
                         ::testing::Values(ShapeCase{"List", R"([{"readback_enabled": false}])"},
                                           ShapeCase{"SwitchAsText", R"({"readback_enabled": "no"})"},
                                           ShapeCase{"NumberBeyondRange", R"({"speech_volume": 1e300})"}),
                         [](auto const& info) { return std::string(info.param.name); });

// With every copy name taken, the first change of a setting wrote the defaults over a file
// that could not be parsed.
TEST_F(SettingsAtStart, AFileThatCannotBeCopiedIsNeverWrittenOver) {
  std::string const pilots = R"({"readback_enabled": false, "speech_volume": 0.4,})";
  writeFile(file().string() + ".unreadable", "another file");
  for (int number = 2; number <= 20; ++number)
    writeFile(file().string() + ".unreadable-" + std::to_string(number), "another file");
  startOn(pilots);
  ASSERT_EQ(host.selectMenuItem("Aerolocution/Show feedback text"), MenuSelection::Selected);
  ASSERT_EQ(host.selectMenuItem("Aerolocution/Voice volume/Volume level 20%"), MenuSelection::Selected);
  plugin.reset();
  EXPECT_FALSE(plugin_options->saveOptions()) << "the stop's save";
  EXPECT_EQ(readFile(file()), pilots);
  EXPECT_NE(optionsLog.str().find("could not be copied aside"), std::string::npos) << optionsLog.str();
}

}  // namespace
