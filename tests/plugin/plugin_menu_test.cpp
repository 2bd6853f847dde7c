// The plug-in's menu in the real plug-in file under the headless host: its items and marks
// after start-up, the settings switches, the voice choices and the Debug submenu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "loaded_plugin.h"
#include "xplm/XPLMDisplay.h"

namespace {

using aerolocution::host::MenuSelection;
using Names = std::vector<std::string>;

// Fixture over LoadedPluginTest that adds one helper for counting the host's windows by title.
class PluginMenuTest : public LoadedPluginTest {
 protected:
  // Counts windows whose title matches exactly. A count of 1 after a second request shows that the
  // opener reused its window instead of creating another one.
  int windowsTitled(std::string const& title) {
    int count = 0;
    for (auto const& window : host->windows()) count += window.title == title ? 1 : 0;
    return count;
  }
};

// Uses no settings file, so every mark checked here comes from the plug-in's defaults.
TEST_F(PluginMenuTest, AfterStartShowsItsItemsAndMarksFromTheDefaultSettings) {
  load();
  EXPECT_EQ(itemNames("Aerolocution"),
            (Names{"Show feedback icon (headset)", "Show feedback text", "Read back commands", "Listen for keyword",
                   "-", "Voice volume", "Voice speed", "Voice select", "-", "Commands...", "-",
                   "Troubleshoot audio...", "Edit custom commands...", "-", "About Aerolocution..."}));
  // Three switches start on and "Listen for keyword" starts off. Only the check marks are compared
  // here; the next line compares the unchecked state itself.
  EXPECT_EQ(checkedNames("Aerolocution"),
            (Names{"Show feedback icon (headset)", "Show feedback text", "Read back commands"}));
  EXPECT_EQ(host->menuItem("Aerolocution/Listen for keyword")->check, xplm_Menu_Unchecked);
  for (char const* submenu : {"Voice volume", "Voice speed", "Voice select"})
    EXPECT_TRUE(host->menuItem(std::string("Aerolocution/") + submenu)->has_submenu) << submenu;

  EXPECT_EQ(itemNames("Aerolocution/Voice volume"),
            (Names{"Volume level 0%", "Volume level 20%", "Volume level 40%", "Volume level 60%", "Volume level 80%",
                   "Volume level 100%"}));
  EXPECT_EQ(checkedNames("Aerolocution/Voice volume"), Names{"Volume level 100%"});
  EXPECT_EQ(itemNames("Aerolocution/Voice speed"), (Names{"Slower", "Slow", "Normal", "Fast", "Faster", "Fastest"}));
  EXPECT_EQ(checkedNames("Aerolocution/Voice speed"), Names{"Normal"});

  // The system's default voice is marked twice: as the default and under its own name.
  Names const voices = itemNames("Aerolocution/Voice select");
  // More than three entries means the default entry, its separator and at least two named voices.
  ASSERT_GT(voices.size(), 3u);
  // The voice name is read from the plug-in's own dataref rather than fixed in the test, so the
  // test passes whatever default voice the machine's synthesizer reports.
  std::string const voice = *host->readBytes("aerolocution/speech/voice_name");
  EXPECT_EQ(voices[0], "Default (" + voice + ")");
  EXPECT_EQ(voices[1], "-");
  EXPECT_EQ(checkedNames("Aerolocution/Voice select"), (Names{voices[0], voice}));

  // Building the menu wrote the settings file.
  EXPECT_EQ(settings()["speech_speed"], 1.0);
  // With default settings there is no Debug submenu at all, so the host cannot find the item
  // rather than finding it disabled.
  EXPECT_EQ(host->selectMenuItem("Aerolocution/Debug/Debug commands..."), MenuSelection::NotFound);
}

// Each switch is selected twice. The first selection flips it and the second restores it, so every
// case starts from its default and later cases are not disturbed.
TEST_F(PluginMenuTest, EachSwitchFlipsItsSettingAndWritesTheFileAtOnce) {
  load();
  struct Case {
    char const* item;
    char const* setting;
    bool initially;
  };
  for (Case const& c : {Case{"Show feedback icon (headset)", "feedback_headset_enabled", true},
                        Case{"Show feedback text", "feedback_text_enabled", true},
                        Case{"Read back commands", "readback_enabled", true},
                        Case{"Listen for keyword", "listen_for_keyword", false}}) {
    SCOPED_TRACE(c.item);
    std::string const path = std::string("Aerolocution/") + c.item;
    // For "Listen for keyword" (initially false), the expected values are true and then false; for
    // the other three switches they are false and then true.
    for (bool const expected : {!c.initially, c.initially}) {
      ASSERT_EQ(host->selectMenuItem(path), MenuSelection::Selected);
      EXPECT_EQ(host->menuItem(path)->checked, expected);
      EXPECT_EQ(settings()[c.setting], expected);
    }
  }
  // The settings datarefs follow the switches.
  host->selectMenuItem("Aerolocution/Show feedback text");
  // After the loop every switch is back at its default, so this single selection turns the
  // feedback text off and its dataref reads 0.
  EXPECT_EQ(host->readInt("aerolocution/settings/feedback/text"), 0);
}

TEST_F(PluginMenuTest, ListeningForTheKeywordOpensTheTutorialOnlyWhenSwitchedOn) {
  load();
  // Switching on opens the tutorial window. Switching off opens no second one, so the count stays
  // at 1 and the setting ends false.
  host->selectMenuItem("Aerolocution/Listen for keyword");
  EXPECT_EQ(windowsTitled("Listen for keyword"), 1);
  host->selectMenuItem("Aerolocution/Listen for keyword");
  EXPECT_EQ(windowsTitled("Listen for keyword"), 1);
  EXPECT_EQ(settings()["listen_for_keyword"], false);
}

TEST_F(PluginMenuTest, VolumeAndSpeedChoicesReachTheSynthesizerAndTheSettings) {
  load();
  struct Case {
    char const* item;
    char const* dataref;
    char const* setting;
    float value;
    char const* logged;
  };
  // The 0% case checks that a zero volume is applied and logged as "0", not skipped. The logged
  // text shows how the value is formatted, for example 0.4 and 1.25.
  for (Case const& c : {Case{"Voice volume/Volume level 40%", "aerolocution/speech/volume", "speech_volume", 0.4f,
                             "Setting voice volume 0.4\n"},
                        Case{"Voice volume/Volume level 0%", "aerolocution/speech/volume", "speech_volume", 0.0f,
                             "Setting voice volume 0\n"},
                        Case{"Voice speed/Fast", "aerolocution/speech/rate", "speech_speed", 1.25f,
                             "Setting voice speed 1.25\n"},
                        Case{"Voice speed/Slower", "aerolocution/speech/rate", "speech_speed", 0.5f,
                             "Setting voice speed 0.5\n"}}) {
    SCOPED_TRACE(c.item);
    std::string const path = std::string("Aerolocution/") + c.item;
    ASSERT_EQ(host->selectMenuItem(path), MenuSelection::Selected);
    EXPECT_NE(host->log().find(c.logged), std::string::npos);
    EXPECT_FLOAT_EQ(*host->readFloat(c.dataref), c.value);
    EXPECT_FLOAT_EQ(settings()[c.setting].get<float>(), c.value);
    // For "Aerolocution/Voice speed/Fast", the menu is "Aerolocution/Voice speed" and the only
    // checked item must be "Fast". This proves that choosing an item clears the previous mark.
    std::string const menu = path.substr(0, path.rfind('/'));
    EXPECT_EQ(checkedNames(menu), Names{path.substr(path.rfind('/') + 1)});
  }
}

TEST_F(PluginMenuTest, WindowItemsCallTheirOpeners) {
  load();
  struct Case {
    char const* item;
    char const* title;
  };
  for (Case const& c : {Case{"Commands...", "Commands"}, Case{"Troubleshoot audio...", "Audio troubleshooting"},
                        Case{"Edit custom commands...", "Custom commands"},
                        Case{"About Aerolocution...", "About Aerolocution"}}) {
    SCOPED_TRACE(c.item);
    ASSERT_EQ(host->selectMenuItem(std::string("Aerolocution/") + c.item), MenuSelection::Selected);
    // A window's title can differ from its item's text; "Troubleshoot audio..." opens "Audio
    // troubleshooting".
    EXPECT_EQ(windowsTitled(c.title), 1);
    // Asking again raises the same window.
    ASSERT_EQ(host->selectMenuItem(std::string("Aerolocution/") + c.item), MenuSelection::Selected);
    EXPECT_EQ(windowsTitled(c.title), 1);
  }
}

TEST_F(PluginMenuTest, AChosenVoiceIsUsedMarkedSavedAndRestoredAtTheNextStart) {
  load();
  Names const voices = itemNames("Aerolocution/Voice select");
  std::string const defaultVoice = *host->readBytes("aerolocution/speech/voice_name");
  std::string chosen;
  // Starts at index 2 to skip the "Default (...)" entry and its separator. It takes the first
  // voice whose name differs from the default voice, so choosing it is a real change.
  for (std::size_t i = 2; i < voices.size() && chosen.empty(); ++i)
    if (voices[i] != defaultVoice) chosen = voices[i];
  ASSERT_FALSE(chosen.empty());

  ASSERT_EQ(host->selectMenuItem("Aerolocution/Voice select/" + chosen), MenuSelection::Selected);
  EXPECT_NE(host->log().find("Setting voice " + chosen + "\n"), std::string::npos);
  EXPECT_EQ(host->readBytes("aerolocution/speech/voice_name"), chosen);
  EXPECT_EQ(checkedNames("Aerolocution/Voice select"), Names{chosen});
  std::string const saved = settings()["speech_voice"];
  // Choosing a named voice stores something other than "default" in the settings.
  EXPECT_NE(saved, "default");

  // Back to the default voice: both of its entries are marked again.
  host->selectMenuItem("Aerolocution/Voice select/" + voices[0]);
  EXPECT_EQ(checkedNames("Aerolocution/Voice select"), (Names{voices[0], defaultVoice}));

  // The named voice is chosen again before the restart, so the restored value must come from the
  // saved settings and not from the menu's state.
  host->selectMenuItem("Aerolocution/Voice select/" + chosen);
  // Resetting the host ends this run; the load() call that follows must restore the voice from the
  // settings file alone.
  host.reset();
  load();
  EXPECT_EQ(host->readBytes("aerolocution/speech/voice_name"), chosen);
  EXPECT_EQ(checkedNames("Aerolocution/Voice select"), Names{chosen});
}

TEST_F(PluginMenuTest, TheDebugSubmenuShowsTheAircraftAndProfileWhenDebugIsOnAtStart) {
  writeSettings({{"debug", true}});
  load();
  EXPECT_EQ(itemNames("Aerolocution"),
            (Names{"Show feedback icon (headset)", "Show feedback text", "Read back commands", "Listen for keyword",
                   "-", "Voice volume", "Voice speed", "Voice select", "-", "Debug", "-", "Commands...", "-",
                   "Troubleshoot audio...", "Edit custom commands...", "-", "About Aerolocution..."}));
  // Before the first aircraft check: an empty model and no profile.
  EXPECT_EQ(itemNames("Aerolocution/Debug"),
            (Names{"Debug commands...", "Play last recording", "-", "Reload all plugins", "-", "Aircraft:", " ", " ",
                   " ", "Profile:", " <none>", " <none>", "-", "Reload aircraft profiles"}));
  // Headings and actions stay enabled while the value lines beneath "Aircraft:" and "Profile:" are
  // disabled. Entries 6 to 8 and 10 to 11 are the false ones.
  auto const items = *host->menuItems("Aerolocution/Debug");
  std::vector<bool> enabled;
  for (auto const& item : items) enabled.push_back(item.enabled);
  EXPECT_EQ(enabled, (std::vector<bool>{true, true, true, true, true, true, false, false, false, true, false, false,
                                        true, true}));

  // Two frames give the plug-in's aircraft check time to fill in the model name, author, file and
  // profile lines.
  host->runFrames(2);
  EXPECT_EQ(itemNames("Aerolocution/Debug"),
            (Names{"Debug commands...", "Play last recording", "-", "Reload all plugins", "-", "Aircraft:",
                   " Vantobrix Trainer 172", " Ada Quill", " Trainer.acf", "Profile:", " Default profile",
                   " Orvel Danz", "-", "Reload aircraft profiles"}));
  // "Aircraft:" is enabled, so selecting it is accepted even though it opens nothing, while a
  // disabled value line is refused.
  EXPECT_EQ(host->selectMenuItem("Aerolocution/Debug/Aircraft:"), MenuSelection::Selected);
  EXPECT_EQ(host->selectMenuItem("Aerolocution/Debug/ Ada Quill"), MenuSelection::Disabled);

  ASSERT_EQ(host->selectMenuItem("Aerolocution/Debug/Debug commands..."), MenuSelection::Selected);
  EXPECT_EQ(windowsTitled("Debug commands"), 1);

  // Reloading the profiles checks the aircraft once more on the next frame.
  auto const before = host->log().size();
  // The log search starts after the recorded size, so the profile message written at start-up
  // cannot satisfy this check.
  ASSERT_EQ(host->selectMenuItem("Aerolocution/Debug/Reload aircraft profiles"), MenuSelection::Selected);
  host->runFrames(2);
  EXPECT_NE(host->log().find("New plane uses profile Default profile\n", before), std::string::npos);
}

TEST_F(PluginMenuTest, TheDebugCommandListComesBackAfterARestartOnlyWhenItWasOpen) {
  writeSettings({{"debug", true}});
  load();
  EXPECT_EQ(windowsTitled("Debug commands"), 0) << "not open by default";
  ASSERT_EQ(host->selectMenuItem("Aerolocution/Debug/Debug commands..."), MenuSelection::Selected);
  // Stopping the host writes the settings, so the open state of the debug command window is on
  // disk before the file is read.
  host.reset();
  EXPECT_EQ(settings()["debug_command_window_open"], true);

  load();
  // The window was open when the host stopped, so the plug-in opens it again on its own at
  // start-up.
  ASSERT_EQ(windowsTitled("Debug commands"), 1) << "reopened at start-up";
  // The pilot closes it with the simulator's close box: hidden, and not open next time.
  for (auto const& window : host->windows())
    if (window.title == "Debug commands") XPLMSetWindowIsVisible(window.id, 0);
  // Hiding the window through the SDK's visibility call, as the close box does, is enough for the
  // next stop to save false.
  host.reset();
  EXPECT_EQ(settings()["debug_command_window_open"], false);
  load();
  EXPECT_EQ(windowsTitled("Debug commands"), 0);
}

TEST_F(PluginMenuTest, TheDebugSettingDecidesTheSubmenuOnlyWhenThePluginStarts) {
  writeSettings({{"debug", true}});
  load();
  // Writing 0 to the debug dataref changes the setting at once, yet the Debug submenu stays until
  // the plug-in starts again.
  ASSERT_TRUE(host->writeInt("aerolocution/settings/debug", 0));
  EXPECT_EQ(host->readInt("aerolocution/settings/debug"), 0);
  EXPECT_TRUE(host->menuItem("Aerolocution/Debug").has_value());

  // "Reload all plugins" stops and starts the plug-in, which now builds its menu without it.
  ASSERT_EQ(host->selectMenuItem("Aerolocution/Debug/Reload all plugins"), MenuSelection::Selected);
  // The selection asks the host for one reload. The host stops the plug-in, logging "Plugin
  // closing OK", and starts it again with debug now false.
  EXPECT_EQ(host->reloadRequests(), 1);
  EXPECT_NE(host->log().find("Plugin closing OK\n"), std::string::npos);
  EXPECT_FALSE(host->menuItem("Aerolocution/Debug").has_value());
  EXPECT_TRUE(host->menuItem("Aerolocution/Voice speed").has_value());
  // The new setting was saved, so the next start also builds the menu without Debug.
  EXPECT_EQ(settings()["debug"], false);
}

}  // namespace
