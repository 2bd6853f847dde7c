#include "plugin/plugin_options.h"

#include <sys/stat.h>

#include <cmath>
#include <system_error>

#include "plugin/custom_commands_file.h"
#include "sim/atomic_file.h"
#include "sim/bounded_file.h"
#include "sim/json_get.h"
#include "sim/kept_copy.h"
#include "sim/json_text.h"
#include "sim/quoted_path.h"

namespace fs = std::filesystem;

std::unique_ptr<PluginOptions> plugin_options;

namespace {

// Far beyond any real settings file; a larger one is not read at all.
constexpr std::size_t kMaxSettingsBytes = 1 << 20;

// A number that cannot be a setting (infinite or not a number) gives the key's default.
float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

PluginOptions::PluginOptions(std::ostream& log, fs::path const& prefsFolder)
    : log(log), prefsFolder(prefsFolder) {
  auto const path = getPrefsPath(prefsFolder);
  auto const file = readBoundedFile(path, kMaxSettingsBytes);
  // Keeps the user's file: not replaced until a setting is changed, and copied aside as well.
  auto const keep = [&] {
    keptFileSettings = fileText();
    log << "The settings file " << quotedPath(path) << " is kept as it is until a setting is changed";
    auto const copy = keepCopy(path, file.text, ".unreadable");
    if (copy)
      log << "; a copy is in " << quotedPath(copy.value());
    else
      log << "; it could not be copied aside: " << copy.error();
    log << "\n";
  };
  if (file.status == BoundedFile::Missing) {
    log << "Failed to open properties file: " << path.string() << "\n";
    return;
  }
  if (file.status == BoundedFile::Unreadable) {
    log << "Failed to open properties file: " << path.string() << " (" << file.problem << ")\n";
    // The user's values may be in it: the plug-in runs on its defaults and leaves it as it is.
    keptFileSettings = fileText();
    fileLeftAlone = true;
    log << "The settings file " << quotedPath(path)
        << " could not be read: it is left as it is, the defaults apply and changed settings are not saved\n";
    return;
  }
  std::string error;
  auto const json = parseJsonText(file.text, error);
  if (json.is_null()) {
    log << "Failed to parse plugin options: " << error << "\n";
    keep();
    return;
  }
  debug = json_get(json, "debug", debug);
  feedback_headset_enabled = json_get(json, "feedback_headset_enabled", feedback_headset_enabled);
  feedback_text_enabled = json_get(json, "feedback_text_enabled", feedback_text_enabled);
  readback_enabled = json_get(json, "readback_enabled", readback_enabled);
  debug_command_window_open = json_get(json, "debug_command_window_open", debug_command_window_open);
  speech_voice = json_get(json, "speech_voice", speech_voice);
  speech_volume = finiteOr(json_get(json, "speech_volume", speech_volume), speech_volume);
  speech_speed = finiteOr(json_get(json, "speech_speed", speech_speed), speech_speed);
  listen_for_keyword = json_get(json, "listen_for_keyword", listen_for_keyword);
  log << "Read properties file: " << path.string() << "\n";
}

std::string PluginOptions::fileText() const {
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
  return toJsonText(json);
}

PluginOptions::FileStamp PluginOptions::stampOf(fs::path const& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return {};
  return {info.st_dev, info.st_ino, info.st_size,
          static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec};
}

bool PluginOptions::saveOptions() const {
  auto const path = getPrefsPath(prefsFolder);
  std::string const text = fileText();
  if (!keptFileSettings.empty()) {
    if (text == keptFileSettings) return true;  // nothing of the user's to write yet
    if (fileLeftAlone) {
      if (!unsavedChangeLogged)
        log << "Settings not saved: the settings file " << quotedPath(path) << " could not be read\n";
      unsavedChangeLogged = true;
      return false;
    }
    keptFileSettings.clear();
  }
  // Written before and nobody has touched the file since: nothing to do.
  if (text == writtenText && writtenStamp.size >= 0 && stampOf(path) == writtenStamp) return true;
  if (!replaceFileAtomically(path, text)) {
    log << "Failed to open properties file: " << path.string() << "\n";
    return false;
  }
  writtenText = text;
  writtenStamp = stampOf(path);
  log << "Wrote properties file: " << path.string() << "\n";
  return true;
}

void removeInterruptedSaves(fs::path const& prefsFolder, std::ostream& log) {
  for (auto const& file : {PluginOptions::getPrefsPath(prefsFolder), prefsFolder / custom_commands_file_name})
    for (auto const& removed : removeInterruptedReplacements(file))
      log << "Removed " << quotedPath(removed) << ", left by a save that was interrupted\n";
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
