// The simulator-neutral part of the plug-in object, and the global that owns the one
// running plug-in object. Code that is not handed an execution context (the aircraft
// control layer, the windows, the update check) reaches the plug-in through `plugin_data`.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/aircraft_controls.h"
#include "commands/command_execution_context.h"
#include "commands/custom_command_record.h"
#include "commands/speakable.h"
#include "plugin/command_callbacks.h"

struct UpdateInformation;

class AerolocutionPlugin : public CommandExecutionContext {
 public:
  AerolocutionPlugin(std::ostream& log, std::filesystem::path const& dataFolder,
                     std::filesystem::path const& prefsFolder)
      : log(log), dataFolder(dataFolder), prefsFolder(prefsFolder), callbacks(log) {}
  AerolocutionPlugin(AerolocutionPlugin const&) = delete;
  AerolocutionPlugin& operator=(AerolocutionPlugin const&) = delete;

  void addCallback(std::function<bool()> const& job) override { callbacks.add(job); }

  virtual void showAboutWindow() = 0;
  virtual void showUpdateWindow(UpdateInformation const& information) = 0;
  virtual void showMessageWindow(std::string const& title, std::string const& text) = 0;
  virtual void settingsChangeHappened() = 0;
  virtual void aircraftChangeHappened() = 0;
  virtual void updateRecentSpeech(std::optional<std::string> const& request,
                                  std::optional<std::string> const& response) = 0;

  std::ostream& log;
  std::filesystem::path dataFolder;
  std::filesystem::path prefsFolder;
  CommandCallbacks callbacks;
  // Empty until the aircraft controls are built; replaced at every aircraft check.
  std::unique_ptr<AircraftControls> controls;
  // The answer of the last executed command.
  std::unique_ptr<Speakable> lastResponse;
  std::vector<std::shared_ptr<CustomCommandRecord>> customCommands;
};

// Set only while the plug-in runs: from the end of a successful start until its stop.
extern std::unique_ptr<AerolocutionPlugin> plugin_data;
