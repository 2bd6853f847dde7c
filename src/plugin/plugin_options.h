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
  // A file that exists but cannot be read or parsed (or is no plain file) is copied aside
  // to "aerolocution.json.unreadable" and left in place.
  PluginOptions(std::ostream& log, std::filesystem::path const& prefsFolder);

  // Writes every setting to the file; false (and logged) when it cannot be written. A file
  // that could not be read is not replaced until a setting differs from what was read.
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

 private:
  std::string fileText() const;

  // The settings as read when the file could not be read; empty while the file may be
  // written. Mutable: the first save after a change lets the file go.
  mutable std::string keptFileSettings;
};

// The one owner of the settings while the plug-in runs; empty before start and after stop.
extern std::unique_ptr<PluginOptions> plugin_options;

// Moves the settings file of earlier versions ("aerolocution.settings" in the simulator's
// folder) into the preferences folder, unless a settings file is already there.
void updatePrefsFileLocation(std::filesystem::path const& simulatorFolder,
                             std::filesystem::path const& prefsFolder, std::ostream& log = xplog);
