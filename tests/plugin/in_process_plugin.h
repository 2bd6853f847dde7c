// The plug-in object built in this process against the headless host, with a data folder of
// the overlay's pictures and the synthesizer's data and an empty preferences folder.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>

#include "host/headless_host.h"
#include "plugin/plugin_options.h"
#include "plugin/xplane/xplane_plugin.h"
#include "temporary_folder.h"

class InProcessPluginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    ASSERT_TRUE(host.makeGlCurrent());
    for (auto const& entry : fs::directory_iterator(AEROLOCUTION_DATA_DIR))
      if (entry.path().extension() == ".png" || entry.path().filename() == "espeak-ng-data")
        fs::create_symlink(entry.path(), data.path() / entry.path().filename());
    fs::create_directories(data.path() / "profiles");
    plugin_options = std::make_unique<PluginOptions>(optionsLog, prefs.path());
  }
  void TearDown() override {
    plugin.reset();
    plugin_options.reset();
  }
  XPlanePlugin& start() {
    plugin = std::make_unique<XPlanePlugin>(data.path(), prefs.path());
    return *plugin;
  }

  aerolocution::host::HeadlessHost host;
  TemporaryFolder data;
  TemporaryFolder prefs;
  std::ostringstream optionsLog;
  std::unique_ptr<XPlanePlugin> plugin;
};
