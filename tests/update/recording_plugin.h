// A plug-in object for the update tests: records the update notices it is asked to show.
#pragma once
#include <sstream>
#include <vector>

#include "plugin/aerolocution_plugin.h"
#include "update/update_information.h"

// Built before the plug-in base, which keeps a reference to the stream.
struct RecordingPluginLog {
  std::ostringstream pluginLog;
};

class RecordingPlugin : private RecordingPluginLog, public AerolocutionPlugin {
 public:
  RecordingPlugin() : AerolocutionPlugin(pluginLog, "data", "prefs") {}

  void showUpdateWindow(UpdateInformation const& information) override {
    updateWindows.push_back(information);
  }
  void showAboutWindow() override {}
  void showMessageWindow(std::string const&, std::string const&) override {}
  void settingsChangeHappened() override {}
  void aircraftChangeHappened() override {}
  void updateRecentSpeech(std::optional<std::string> const&,
                          std::optional<std::string> const&) override {}
  int executeCustomCommand(CustomCommandRecord const&) override { return 1; }
  float getSimulationElapsedTime() const override { return 0.0f; }

  std::vector<UpdateInformation> updateWindows;
};
