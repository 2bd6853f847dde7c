#include "plugin/plugin_options.h"

#include <fstream>
#include <iterator>
#include <system_error>

#include "sim/atomic_file.h"
#include "sim/json_get.h"
#include "sim/json_text.h"
#include "sim/quoted_path.h"

namespace fs = std::filesystem;

std::unique_ptr<PluginOptions> plugin_options;

PluginOptions::PluginOptions(std::ostream& log, fs::path const& prefsFolder)
    : log(log), prefsFolder(prefsFolder) {
  auto const path = getPrefsPath(prefsFolder);
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    log << "Failed to open properties file: " << path.string() << "\n";
    return;
  }
  std::string const text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
  std::string error;
  auto const json = parseJsonText(text, error);
  if (json.is_null()) {
    log << "Failed to parse plugin options: " << error << "\n";
    return;
  }
  debug = json_get(json, "debug", debug);
  feedback_headset_enabled = json_get(json, "feedback_headset_enabled", feedback_headset_enabled);
  feedback_text_enabled = json_get(json, "feedback_text_enabled", feedback_text_enabled);
  readback_enabled = json_get(json, "readback_enabled", readback_enabled);
  debug_command_window_open = json_get(json, "debug_command_window_open", debug_command_window_open);
  speech_voice = json_get(json, "speech_voice", speech_voice);
  speech_volume = json_get(json, "speech_volume", speech_volume);
  speech_speed = json_get(json, "speech_speed", speech_speed);
  listen_for_keyword = json_get(json, "listen_for_keyword", listen_for_keyword);
  log << "Read properties file: " << path.string() << "\n";
}

bool PluginOptions::saveOptions() const {
  nlohmann::json const json = {
      {"debug", debug},
      {"debug_command_window_open", debug_command_window_open},
      {"feedback_headset_enabled", feedback_headset_enabled},
      {"feedback_text_enabled", feedback_text_enabled},
      {"listen_for_keyword", listen_for_keyword},
      {"readback_enabled", readback_enabled},
      {"speech_speed", static_cast<double>(speech_speed)},
      {"speech_voice", speech_voice},
      {"speech_volume", static_cast<double>(speech_volume)},
  };
  auto const path = getPrefsPath(prefsFolder);
  if (!replaceFileAtomically(path, toJsonText(json))) {
    log << "Failed to open properties file: " << path.string() << "\n";
    return false;
  }
  log << "Wrote properties file: " << path.string() << "\n";
  return true;
}

fs::path PluginOptions::getPrefsPath(fs::path const& prefsFolder) {
  return prefsFolder / "aerolocution.json";
}

void updatePrefsFileLocation(fs::path const& simulatorFolder, fs::path const& prefsFolder,
                             std::ostream& log) {
  auto const oldPath = simulatorFolder / "aerolocution.settings";
  auto const newPath = PluginOptions::getPrefsPath(prefsFolder);
  std::error_code error;
  if (fs::exists(fs::symlink_status(newPath, error)) || !fs::exists(fs::symlink_status(oldPath, error)))
    return;
  fs::rename(oldPath, newPath, error);
  if (error) {
    log << "Error moving preferences file from " << quotedPath(oldPath) << " to "
        << quotedPath(newPath) << ". Error: " << error.message() << "\n";
    return;
  }
  log << "Moved existing preferences file from " << quotedPath(oldPath) << " to "
      << quotedPath(newPath) << "\n";
}
