// The user's settings, kept in "aerolocution.json" in the simulator's preferences folder:
// read once at start-up, changed in memory by the menu and the published datarefs, and
// written back at every menu refresh and at shut-down when they differ from the file.
#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>

#include <nlohmann/json.hpp>

#include "sim/logging.h"

class PluginOptions {
 public:
  // Sets the defaults, then reads the file; a missing or malformed file keeps the defaults.
  // A file that can be read but not parsed, or whose settings are not all of their types (or
  // that is no JSON object), is copied aside to "aerolocution.json.unreadable" and left in
  // place. A file that exists but cannot be read (or is no plain file), or cannot be copied
  // aside, is never written over: the settings of this run are not saved. Members this
  // version does not know are kept and written back with the settings.
  PluginOptions(std::ostream& log, std::filesystem::path const& prefsFolder);

  // Writes every setting to the file; false (and logged) when it cannot be written. A file
  // that could not be parsed is not replaced until a setting differs from what was read.
  // Settings the file already holds, as this object last read or wrote it, are not written again.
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
  // What tells one version of a file from another without reading it.
  struct FileStamp {
    std::uintmax_t device = 0;
    std::uintmax_t inode = 0;
    std::intmax_t size = -1;
    std::int64_t modifiedNs = 0;
    bool operator==(FileStamp const&) const = default;
  };
  static FileStamp stampOf(std::filesystem::path const& path);

  std::string fileText() const;

  // The settings as read when the file could not be used; empty while the file may be
  // written. Mutable: the first save after a change lets a malformed file go.
  mutable std::string keptFileSettings;
  // Why the file is never written over (it could not be read, or not copied aside); empty
  // while it may be.
  std::string whyLeftAlone;
  mutable bool unsavedChangeLogged = false;
  // The members of the file that no setting reads, as they were read.
  nlohmann::json otherMembers = nlohmann::json::object();
  // The settings of the last read or save and the file they came from or left, so that an
  // unchanged save writes nothing.
  mutable std::string writtenText;
  mutable FileStamp writtenStamp;
};

// Removes what saves of the settings and custom-commands files left in the preferences
// folder when the simulator was killed while writing them; logs each file removed.
void removeInterruptedSaves(std::filesystem::path const& prefsFolder, std::ostream& log = xplog);

// The one owner of the settings while the plug-in runs; empty before start and after stop.
extern std::unique_ptr<PluginOptions> plugin_options;

// Moves the settings file of earlier versions ("aerolocution.settings" in the simulator's
// folder) into the preferences folder, unless a settings file is already there.
void updatePrefsFileLocation(std::filesystem::path const& simulatorFolder,
                             std::filesystem::path const& prefsFolder, std::ostream& log = xplog);
