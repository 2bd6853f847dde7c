// The user's settings, kept in "aerolocution.json" in the simulator's preferences folder:
// read once at start-up, changed in memory by the menu and the published datarefs, and
// written back at every menu refresh and at shut-down.
#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include "sim/logging.h"

class PluginOptions {
 public:
  // Sets the defaults, then reads the file; a missing or malformed file keeps the defaults.
  PluginOptions(std::ostream& log, std::filesystem::path const& prefsFolder);

  // Writes every setting to the file; false (and logged) when it cannot be written.
  bool saveOptions() const;

  static std::filesystem::path getPrefsPath(std::filesystem::path const& prefsFolder);

  std::ostream& log;
  std::filesystem::path prefsFolder;
  bool feedback_headset_enabled = true;
  bool feedback_text_enabled = true;
  bool readback_enabled = true;
  bool debug = false;
  bool debug_command_window_open = false;
  bool listen_for_keyword = false;
  float speech_volume = 1.0f;
  float speech_speed = 1.0f;
  std::string speech_voice = "default";
};

// The one owner of the settings while the plug-in runs; empty before start and after stop.
extern std::unique_ptr<PluginOptions> plugin_options;

// Moves the settings file of earlier versions ("aerolocution.settings" in the simulator's
// folder) into the preferences folder, unless a settings file is already there.
void updatePrefsFileLocation(std::filesystem::path const& simulatorFolder,
                             std::filesystem::path const& prefsFolder, std::ostream& log = xplog);
