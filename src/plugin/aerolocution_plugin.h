// The simulator-neutral part of the plug-in object, and the global that owns the one
// running plug-in object. The layers below reach the plug-in only through the interfaces it
// hands them: the command jobs (`CommandExecutionContext`), the debug list's `CommandRunner`
// and the custom-commands windows' `CustomCommandsStore`.
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "commands/aircraft_controls.h"
#include "commands/command.h"
#include "commands/command_execution_context.h"
#include "commands/custom_command_record.h"
#include "commands/speakable.h"
#include "plugin/custom_commands_file.h"
#include "sim/command_callbacks.h"
#include "speech/recognizer.h"
#include "speech/speech_engine.h"
#include "ui/command_runner.h"
#include "ui/custom_commands_store.h"

struct UpdateInformation;

class AerolocutionPlugin : public CommandExecutionContext, public CommandRunner, public CustomCommandsStore {
 public:
  // Builds the synthesizer (throws when the system has none), the command jobs and the
  // recognizer, which stays closed until `loadRecognizer`.
  AerolocutionPlugin(std::ostream& log, std::filesystem::path const& dataFolder,
                     std::filesystem::path const& prefsFolder);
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

  // Reads the custom-commands file at the start; what it could not read whole is kept
  // beside it, and the pilot told where, in a message window.
  void loadCustomCommands();
  // Saves the list to the custom-commands file and adopts it, also when saving fails. A
  // version on disk the plug-in has not read (or could not keep) is kept beside it first;
  // a failure, and a version kept, are logged and shown in a message window.
  void setCustomCommands(std::vector<std::shared_ptr<CustomCommandRecord>> commands);
  // Applies the saved voice, rate and volume; false when any of them could not be applied.
  bool restoreSpeechOptions();
  // Opens the audio devices and the recognition pipeline.
  bool loadRecognizer();
  // Runs one recognized command against the aircraft, keeps, shows and speaks its answer;
  // false when the answer could not be spoken.
  bool executeCommand(std::unique_ptr<Command const> const& command) override;

  Records const& customCommandList() const override { return customCommands; }
  bool canSay(std::string const& word) const override;
  // Saves and adopts the list, then hands it to the recognizer, which rebuilds its grammar
  // off the simulator's thread.
  void saveCustomCommands(Records records) override;

  std::filesystem::path customCommandsPath() const;

  std::ostream& log;
  std::filesystem::path dataFolder;
  std::filesystem::path prefsFolder;
  // The synthesizer speaks through the recognizer's speaker, so the recognizer is built
  // before it and closes its devices only after the synthesizer is gone.
  Recognizer recognizer;
  SpeechEngine speechEngine;
  CommandCallbacks callbacks;
  // Empty until the aircraft controls are built; replaced at every aircraft check.
  std::unique_ptr<AircraftControls> controls;
  // The answer of the last executed command.
  std::unique_ptr<Speakable> lastResponse;
  std::vector<std::shared_ptr<CustomCommandRecord>> customCommands;
  CustomCommandsFile customCommandsFile;
};

// Set only while the plug-in runs: from the end of a successful start until its stop.
extern std::unique_ptr<AerolocutionPlugin> plugin_data;
