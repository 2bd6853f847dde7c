// A simulator folder of a test's own with the real plug-in file and its data folder, a
// headless host on it, and helpers to read the menu and the settings file.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "host/wav_samples.h"
#include "temporary_folder.h"

class LoadedPluginTest : public ::testing::Test {
 protected:
  using HeadlessHost = aerolocution::host::HeadlessHost;

  LoadedPluginTest() {
    namespace fs = std::filesystem;
    fs::create_directories(pluginFolder() / "lin_x64");
    fs::create_symlink(AEROLOCUTION_PLUGIN_XPL, pluginFolder() / "lin_x64" / "Aerolocution.xpl");
    fs::create_directories(data() / "profiles");
    for (char const* item : {"cmusphinx-en-us-5.2", "full_dictionary.txt", "espeak-ng-data", "headset.png", "headset_grey.png",
                             "nomic.png", "about_dialog.png", "command_list.png"})
      fs::create_symlink(std::filesystem::path(AEROLOCUTION_DATA_DIR) / item, data() / item);
    fs::create_directories(prefs());
  }

  std::filesystem::path pluginFolder() const { return root.path() / "Resources" / "plugins" / "Aerolocution"; }
  std::filesystem::path data() const { return pluginFolder() / "data"; }
  std::filesystem::path prefs() const { return root.path() / "Output" / "preferences"; }
  std::filesystem::path settingsFile() const { return prefs() / "aerolocution.json"; }

  // Starts a host with the trainer aircraft, loads the plug-in and reports the user's
  // aircraft as loaded, as the simulator does.
  void load() {
    aerolocution::host::HostOptions options;
    options.root = root.path();
    options.aircraft.acf_path = (std::filesystem::path(AEROLOCUTION_FIXTURES) / "aircraft" / "trainer" / "Trainer.acf").string();
    host = std::make_unique<HeadlessHost>(options);
    auto const loaded = host->loadPluginNamed("Aerolocution");
    ASSERT_TRUE(loaded) << loaded.error << "\n" << host->log();
    host->sendMessage(102, 0);
  }

  void writeSettings(nlohmann::json const& settings) { writeFile(settingsFile(), settings.dump()); }
  nlohmann::json settings() const { return nlohmann::json::parse(readFile(settingsFile())); }

  // The names of a menu's items, separators as "-".
  std::vector<std::string> itemNames(std::string const& menu) {
    std::vector<std::string> names;
    auto const items = host->menuItems(menu);
    if (!items) return names;
    for (auto const& item : *items) names.push_back(item.separator ? "-" : item.name);
    return names;
  }

  // The names of a menu's checked items.
  std::vector<std::string> checkedNames(std::string const& menu) {
    std::vector<std::string> names;
    auto const items = host->menuItems(menu);
    if (!items) return names;
    for (auto const& item : *items)
      if (item.checked) names.push_back(item.name);
    return names;
  }

  static std::vector<std::int16_t> wav(std::string const& name) {
    std::vector<std::int16_t> samples;
    std::string error;
    EXPECT_TRUE(aerolocution::host::readWavSamples(std::filesystem::path(AEROLOCUTION_FIXTURES) / "speech" / name,
                                                   samples, error))
        << error;
    return samples;
  }

  TemporaryFolder root;
  std::unique_ptr<HeadlessHost> host;
};
