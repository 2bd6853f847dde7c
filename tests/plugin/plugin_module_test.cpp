// The real plug-in file, loaded by the real headless host from a simulator folder of its own:
// start and stop, the aircraft check, and spoken commands through push-to-talk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "host/wav_samples.h"
#include "signal_level.h"
#include "temporary_folder.h"

namespace {

namespace fs = std::filesystem;
using aerolocution::host::HeadlessHost;
using aerolocution::host::HostOptions;
using aerolocution::host::LoadResult;

constexpr char const* kPushToTalk = "aerolocution/listen_for_command";
const fs::path kFixtures = AEROLOCUTION_FIXTURES;

// A simulator folder with the plug-in file and its data folder (speech files linked from the
// build tree, a profiles folder of the test's own).
class PluginModuleTest : public ::testing::Test {
 protected:
  PluginModuleTest() {
    fs::create_directories(pluginFolder() / "lin_x64");
    fs::create_symlink(AEROLOCUTION_PLUGIN_XPL, pluginFolder() / "lin_x64" / "Aerolocution.xpl");
    fs::create_directories(profiles());
    for (char const* item : {"cmusphinx-en-us-5.2", "full_dictionary.txt", "espeak-ng-data", "headset.png", "headset_grey.png",
                             "nomic.png", "about_dialog.png", "command_list.png"})
      fs::create_symlink(fs::path(AEROLOCUTION_DATA_DIR) / item, data() / item);
  }

  fs::path pluginFolder() const { return root.path() / "Resources" / "plugins" / "Aerolocution"; }
  fs::path data() const { return pluginFolder() / "data"; }
  fs::path profiles() const { return data() / "profiles"; }
  fs::path prefs() const { return root.path() / "Output" / "preferences"; }
  fs::path settingsFile() const { return prefs() / "aerolocution.json"; }

  HeadlessHost& startHost(std::string const& aircraft = "trainer/Trainer.acf") {
    HostOptions options;
    options.root = root.path();
    options.aircraft.acf_path = (kFixtures / "aircraft" / aircraft).string();
    host = std::make_unique<HeadlessHost>(options);
    return *host;
  }

  // Loads the plug-in and tells it, as the simulator does, that the user's aircraft is loaded.
  LoadResult load() {
    if (!host) startHost();
    LoadResult result = host->loadPluginNamed("Aerolocution");
    if (result) host->sendMessage(102, 0);
    return result;
  }

  std::string log() const { return host->log(); }

  static std::vector<std::int16_t> wav(std::string const& name) {
    std::vector<std::int16_t> samples;
    std::string error;
    EXPECT_TRUE(aerolocution::host::readWavSamples(kFixtures / "speech" / name, samples, error)) << error;
    return samples;
  }

  TemporaryFolder root;
  std::unique_ptr<HeadlessHost> host;
};

void expectInOrder(std::string const& text, std::vector<std::string> const& lines) {
  std::size_t at = 0;
  for (auto const& line : lines) {
    auto const found = text.find(line, at);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\nin:\n" << text;
    at = found + line.size();
  }
}

TEST_F(PluginModuleTest, StartsWithItsIdentityFoldersAndSettingsThenChecksTheAircraft) {
  LoadResult const loaded = load();
  ASSERT_TRUE(loaded) << loaded.error << "\n" << log();
  auto const* record = host->plugins().get(loaded.id);
  EXPECT_EQ(record->name, "Aerolocution");
  EXPECT_EQ(record->signature, "com.vantobrix.aerolocution");
  EXPECT_EQ(record->description, "Voice control");
  EXPECT_TRUE(host->featureEnabled("XPLM_USE_NATIVE_PATHS"));
  EXPECT_TRUE(host->featureEnabled("XPLM_USE_NATIVE_WIDGET_WINDOWS"));

  expectInOrder(log(), {"Aerolocution: XP version: 12000\n",
                        "Aerolocution: Plugin dir:\"" + pluginFolder().string() + "\"\n",
                        "Aerolocution: Plugin data dir:\"" + data().string() + "\"\n",
                        "Aerolocution: X-Plane dir:\"", "Speech recognizer OK.\n", "Speech synthesis OK.\n"});
  EXPECT_TRUE(fs::exists(settingsFile()));
  EXPECT_TRUE(host->commandCounts(kPushToTalk).has_value());
  // The aircraft facts exist from the start and are empty until the check.
  EXPECT_EQ(host->readBytes("aerolocution/aircraft/aircraft_name"), "");

  host->runFrames(2);
  expectInOrder(log(), {"New aircraft description: Vantobrix Trainer 172 by Ada Quill\n",
                        "New plane uses profile Default profile\n"});
  EXPECT_EQ(host->readBytes("aerolocution/aircraft/aircraft_name"), "Vantobrix Trainer 172");
  EXPECT_EQ(host->readBytes("aerolocution/aircraft/aircraft_author"), "Ada Quill");
  EXPECT_EQ(host->readInt("aerolocution/aircraft/has_apu"), 0);
  // Read-only: a write changes nothing.
  host->writeBytes("aerolocution/aircraft/aircraft_name", "Other");
  EXPECT_EQ(host->readBytes("aerolocution/aircraft/aircraft_name"), "Vantobrix Trainer 172");
}

TEST_F(PluginModuleTest, DrawsItsOverlayThroughTheHostsOpenGl) {
  // The plug-in file links the system's libGL; its calls must still reach the host's context.
  ASSERT_TRUE(load()) << log();
  host->drawWindows();
  // Inside the left ear cup of the grey headset, 60 px in from the top-right corner.
  EXPECT_GT(host->pixel(1847, 1015)[1], 20);
  EXPECT_EQ(host->pixel(1700, 900)[1], 0) << "nothing drawn beside the icon";
}

TEST_F(PluginModuleTest, TheAircraftCheckChoosesTheMatchingProfileAndRunsOncePerRequest) {
  writeFile(profiles() / "trainer.json",
            R"({ "$schema": "", "name": "Trainer profile", "author": "Tests", "name_filter": "Trainer",
                 "author_filter": "", "config": {} })");
  writeFile(profiles() / "jet.json",
            R"({ "$schema": "", "name": "Jet profile", "author": "Tests", "name_filter": "Jetliner",
                 "author_filter": "", "config": {} })");
  writeFile(profiles() / "broken.json", "{ not json");
  writeFile(profiles() / "notes.txt", "not a profile");
  ASSERT_TRUE(load()) << log();
  expectInOrder(log(), {"Failed to load aircraft profile from file \"" + (profiles() / "broken.json").string() +
                        "\"\n"});
  EXPECT_NE(log().find("Loaded aircraft profile \"Trainer profile\"\n"), std::string::npos);
  EXPECT_NE(log().find("Loaded aircraft profile \"Jet profile\"\n"), std::string::npos);
  host->runFrames(1);
  EXPECT_NE(log().find("New plane uses profile Trainer profile\n"), std::string::npos);

  // Two requests in one frame make one check; another aircraft index makes none.
  host->setAircraftPath((kFixtures / "aircraft" / "airliner" / "Airliner.acf").string());
  host->sendMessage(102, 3);
  EXPECT_NE(log().find("Plane loaded #3\n"), std::string::npos);
  host->sendMessage(102, 0);
  host->sendMessage(102, 0);
  auto const before = log().size();
  host->runFrames(3);
  std::string const after = log().substr(before);
  auto const first = after.find("New aircraft description: Vantobrix A-12 Jetliner by Bo Lindqvist\n");
  ASSERT_NE(first, std::string::npos) << after;
  EXPECT_EQ(after.find("New aircraft description", first + 1), std::string::npos) << after;
  EXPECT_NE(after.find("New plane uses profile Jet profile\n"), std::string::npos) << after;
  EXPECT_EQ(host->readBytes("aerolocution/aircraft/aircraft_name"), "Vantobrix A-12 Jetliner");
}

int windowsTitled(HeadlessHost& host, std::string const& title) {
  auto const windows = host.windows();
  return static_cast<int>(std::count_if(windows.begin(), windows.end(), [&](auto const& w) { return w.title == title; }));
}

// The trainer's profile binds a command the simulator lacks: the check falls back to the
// default profile, logs the failure twice (as it happens, then in the report at the end of
// the check) and shows the report only to a pilot who asked for debugging.
TEST_F(PluginModuleTest, AProfileWhoseBindingsFailGivesWayToTheDefaultProfile) {
  writeFile(profiles() / "trainer.json",
            R"({ "$schema": "", "name": "Broken trainer", "author": "Tests", "name_filter": "Trainer",
                 "author_filter": "", "config": {"landing_light": {"status": "sim/cockpit2/switches/landing_lights_on",
                 "on": "sim/lights/no_such_command", "off": "sim/lights/landing_lights_off"}} })");
  std::string const failed = "Error creating profile Broken trainer\n";
  std::string const fallingBack = "Since the custom profile failed, trying to create default profile...\n";
  for (bool const debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "no debug");
    fs::create_directories(prefs());
    writeFile(settingsFile(), debug ? R"({"debug": true})" : R"({"debug": false})");
    startHost();
    ASSERT_TRUE(load()) << log();
    host->runFrames(1);
    expectInOrder(log(), {failed, fallingBack,
                          "Error found while loading aircraft Vantobrix Trainer 172 by Ada Quill\n", failed, fallingBack,
                          "Using default profile now.\n", "New plane uses profile Default profile\n"});
    EXPECT_EQ(windowsTitled(*host, "Profile error message"), debug ? 1 : 0);
    EXPECT_EQ(windowsTitled(*host, "Error creating new controls structure"), 0);
    // The default profile's controls act on the aircraft.
    auto const answer = host->speak(wav("turn_on_autopilot.wav"), kPushToTalk);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(host->commandCounts("sim/autopilot/servos_and_flight_dir_on")->once, 1) << log();
    host.reset();
  }
}

// A glass cockpit on a simulator without the first soft key: not even the default profile
// can be bound, so the check gives up, leaves no controls and says so in a window of its
// own, with or without debugging.
TEST_F(PluginModuleTest, WhenNotEvenTheDefaultProfileBindsTheCheckGivesUp) {
  startHost("g1000/G1000.acf");
  host->commands().hide("sim/GPS/g1000n1_softkey1");
  ASSERT_TRUE(load()) << log();
  host->runFrames(1);
  expectInOrder(log(), {"Error creating profile Default profile\n",
                        "Since the custom profile failed, trying to create default profile...\n",
                        "Error creating default profile.\n", "Giving up.\n",
                        "Error found while loading aircraft Vantobrix Glass 350 by Ada Quill\n",
                        "Error creating new controls structure\n"});
  EXPECT_EQ(log().find("New plane uses profile"), std::string::npos) << log();
  EXPECT_EQ(windowsTitled(*host, "Error creating new controls structure"), 1);
  EXPECT_EQ(windowsTitled(*host, "Profile error message"), 0);
  // Without controls a command is answered, not acted on, and the plug-in goes on.
  host->clearCommandLog();
  auto const answer = host->speak(wav("turn_on_autopilot.wav"), kPushToTalk);
  ASSERT_TRUE(answer.has_value());
  EXPECT_EQ(host->commandCounts("sim/autopilot/servos_and_flight_dir_on")->once, 0);
  EXPECT_NE(log().find("No aircraft controls: command not executed.\n"), std::string::npos) << log();
}

// Reloading releases the profiles at once but checks the aircraft only on the next frame:
// in between, the menu's refresh must find the default profile, not a released one.
TEST_F(PluginModuleTest, ReloadingTheProfilesFallsBackToTheDefaultProfileUntilTheNextCheck) {
  fs::create_directories(prefs());
  writeFile(settingsFile(), R"({"debug": true})");
  writeFile(profiles() / "trainer.json",
            R"({ "$schema": "", "name": "Trainer profile", "author": "Tests", "name_filter": "Trainer",
                 "author_filter": "", "config": {} })");
  ASSERT_TRUE(load()) << log();
  host->runFrames(1);
  auto profileItems = [this] {
    std::vector<std::string> names;
    for (auto const& item : host->menuItems("Aerolocution/Debug").value_or(std::vector<aerolocution::host::MenuItemState>{}))
      names.push_back(item.name);
    auto const profile = std::find(names.begin(), names.end(), "Profile:");
    return profile == names.end() || names.end() - profile < 3 ? std::vector<std::string>{}
                                                              : std::vector<std::string>(profile + 1, profile + 3);
  };
  EXPECT_EQ(profileItems(), (std::vector<std::string>{" Trainer profile", " Tests"}));

  fs::remove(profiles() / "trainer.json");
  auto const before = log().size();
  ASSERT_EQ(host->selectMenuItem("Aerolocution/Debug/Reload aircraft profiles"),
            aerolocution::host::MenuSelection::Selected);
  EXPECT_EQ(profileItems(), (std::vector<std::string>{" Default profile", " Orvel Danz"}));
  EXPECT_EQ(log().find("New plane uses profile", before), std::string::npos) << "the check waits for the next frame";
  host->runFrames(1);
  EXPECT_NE(log().find("New plane uses profile Default profile\n", before), std::string::npos) << log();
}

TEST_F(PluginModuleTest, ASpokenCommandActsOnTheAircraftAndIsAnsweredAtTheSpeaker) {
  ASSERT_TRUE(load()) << log();
  host->runFrames(10);
  host->clearCommandLog();

  auto const answer = host->speak(wav("turn_on_autopilot.wav"), kPushToTalk);
  ASSERT_TRUE(answer.has_value());
  EXPECT_TRUE(answer->answered) << log();
  expectInOrder(log(), {"Start listening.\n", "Started listening.\n", "Stopping listening.\n",
                        "Stopped listening.\n", "Processing command: "});
  auto const& calls = host->commandLog();
  EXPECT_TRUE(std::any_of(calls.begin(), calls.end(),
                          [](auto const& call) { return call.name == "sim/autopilot/servos_and_flight_dir_on"; }))
      << log();
  // The answer is speech, not silence: at least half a second of it.
  EXPECT_GT(answer->samples.size(), 8000u);
  EXPECT_GT(rms(answer->samples), 100.0);

  auto const flaps = host->speak(wav("flaps_ten_degrees.wav"), kPushToTalk);
  ASSERT_TRUE(flaps.has_value());
  EXPECT_TRUE(flaps->answered) << log();
  EXPECT_NE(log().find("Requested flap setting: "), std::string::npos) << log();
  host->runSeconds(10);
  auto const ratio = host->readFloat("sim/cockpit2/controls/flap_ratio");
  ASSERT_TRUE(ratio.has_value());
  EXPECT_NEAR(*ratio, 0.25f, 1e-3f);
}

TEST_F(PluginModuleTest, TheOverlayShowsWhatWasHeardAndTheAnswer) {
  ASSERT_TRUE(load()) << log();
  host->runFrames(10);
  auto const answer = host->speak(wav("set_heading_two_seven_zero.wav"), kPushToTalk);
  ASSERT_TRUE(answer.has_value());
  ASSERT_TRUE(answer->answered) << log();

  host->graphics().strings.clear();
  host->drawWindows();
  // The overlay draws the heard words in the upper box, then the answer below it.
  std::vector<std::string> shown;
  for (auto const& s : host->graphics().strings) shown.push_back(s.text);
  ASSERT_EQ(shown.size(), 2u) << ::testing::PrintToString(shown);
  EXPECT_NE(shown[0].find("heading "), std::string::npos) << shown[0];
  EXPECT_EQ(shown[1], "Heading 270 degrees");
}

TEST_F(PluginModuleTest, AnUnreadableCustomCommandsFileIsReportedAndTheStartGoesOn) {
  fs::create_directories(prefs());
  writeFile(prefs() / "aerolocution_custom_commands.json", "{ broken");
  ASSERT_TRUE(load()) << log();
  expectInOrder(log(), {"Failed to load custom commands from \"" + (prefs() / "aerolocution_custom_commands.json").string() +
                            "\"\n",
                        "Speech recognizer OK.\n"});
  auto const windows = host->windows();
  EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                          [](auto const& w) { return w.title == "Failed to load custom commands file"; }),
            1);
}

// A phrase of 10,000 words (63 KB) once exhausted the recognizer's grammar parser at every
// start: it is left out, and the start goes on with the other commands.
TEST_F(PluginModuleTest, ACustomPhraseOfThousandsOfWordsIsLeftOutAndTheStartGoesOn) {
  fs::create_directories(prefs());
  std::string huge;
  for (int i = 0; i < 10000; ++i) huge += i ? " altitude" : "altitude";
  writeFile(prefs() / "aerolocution_custom_commands.json",
            R"({"commands": [{"speech": ")" + huge + R"(", "xp_command": "sim/huge"},
                             {"speech": "open the door", "xp_command": "sim/door"}]})");
  ASSERT_TRUE(load()) << log();
  expectInOrder(log(), {"\" (sim/huge) left out: the phrase is longer than 160 characters\n",
                        "Speech recognizer OK.\n"});
}

TEST_F(PluginModuleTest, AFailedStartLeavesNothingRegistered) {
  struct Case {
    char const* what;
    bool refuseCommands;
    char const* removed;  // from the data folder
    char const* logged;
  };
  for (Case const& c : {Case{"the host refuses the push-to-talk command", true, nullptr,
                             "Couldn't start plugin. Reason: Error creating the commandref\n"},
                        Case{"an overlay icon is missing", false, "nomic.png",
                             "Couldn't start plugin. Reason: Error loading texture\n"},
                        Case{"the speech model is missing", false, "cmusphinx-en-us-5.2",
                             "Couldn't start recognizer.\n"},
                        Case{"the synthesizer's data is missing", false, "espeak-ng-data",
                             "Couldn't start plugin. Reason: Couldn't instantiate speech synthesis engine\n"}}) {
    SCOPED_TRACE(c.what);
    if (c.removed) fs::remove(data() / c.removed);
    startHost();
    host->setCreateCommandFails(c.refuseCommands);
    LoadResult const loaded = load();
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(loaded.leftovers.empty()) << ::testing::PrintToString(loaded.leftovers);
    EXPECT_NE(log().find(c.logged), std::string::npos) << log();
    host.reset();
    if (c.removed) fs::create_symlink(fs::path(AEROLOCUTION_DATA_DIR) / c.removed, data() / c.removed);
  }
}

// On the machine's own sound system, through a private ALSA configuration whose only device
// names a sound card that does not exist: no microphone opens, so the start fails.
TEST_F(PluginModuleTest, WithoutASoundDeviceThatOpensTheStartFailsAndLeavesNothingRegistered) {
  writeFile(root.path() / "asound.conf", "pcm.!default {\n  type hw\n  card 99\n}\n");
  ::setenv("ALSA_CONFIG_PATH", (root.path() / "asound.conf").c_str(), 1);
  ::setenv("JACK_NO_START_SERVER", "1", 1);
  HostOptions options;
  options.root = root.path();
  options.aircraft.acf_path = (kFixtures / "aircraft" / "trainer" / "Trainer.acf").string();
  options.virtual_audio = false;
  host = std::make_unique<HeadlessHost>(options);
  LoadResult const loaded = host->loadPluginNamed("Aerolocution");
  ::unsetenv("ALSA_CONFIG_PATH");
  EXPECT_FALSE(loaded);
  EXPECT_TRUE(loaded.leftovers.empty()) << ::testing::PrintToString(loaded.leftovers);
  expectInOrder(log(), {"Opening recognizer failed.\n", "Couldn't start recognizer.\n"});
  EXPECT_EQ(log().find("Speech synthesis OK."), std::string::npos) << log();
  EXPECT_TRUE(host->windows().empty());
}

TEST_F(PluginModuleTest, StopsCleanlyWritingTheSettingsLast) {
  LoadResult const loaded = load();
  ASSERT_TRUE(loaded) << log();
  host->runFrames(5);
  fs::remove(settingsFile());
  auto const leftovers = host->unloadPlugin(loaded.id);
  EXPECT_TRUE(leftovers.empty()) << ::testing::PrintToString(leftovers);
  EXPECT_TRUE(fs::exists(settingsFile()));
  std::string const text = log();
  auto const wrote = text.rfind("Wrote properties file: ");
  auto const closing = text.rfind("Aerolocution: Plugin closing OK\n");
  ASSERT_NE(closing, std::string::npos);
  EXPECT_LT(wrote, closing);
  EXPECT_EQ(text.size(), closing + std::string("Aerolocution: Plugin closing OK\n").size());
  // Nothing of the plug-in answers any more.
  auto const size = text.size();
  host->pressCommand(kPushToTalk);
  host->releaseCommand(kPushToTalk);
  host->runFrames(3);
  EXPECT_EQ(log().size(), size) << log().substr(size);
}

}  // namespace
