// A plug-in object that only keeps command jobs, for code that registers its jobs through
// `plugin_data` (the aircraft control layer); every other service does nothing.
#pragma once
#include <optional>
#include <string>

#include "plugin/aerolocution_plugin.h"
#include "plugin/logging.h"
#include "xplm/XPLMProcessing.h"

class IdlePlugin : public AerolocutionPlugin {
 public:
  IdlePlugin() : AerolocutionPlugin(xplog_debug, {}, {}) {}
  void showAboutWindow() override {}
  void showUpdateWindow(UpdateInformation const&) override {}
  void showMessageWindow(std::string const&, std::string const&) override {}
  void settingsChangeHappened() override {}
  void aircraftChangeHappened() override {}
  void updateRecentSpeech(std::optional<std::string> const&, std::optional<std::string> const&) override {}
  int executeCustomCommand(CustomCommandRecord const&) override { return 1; }
  float getSimulationElapsedTime() const override { return XPLMGetElapsedTime(); }
};
