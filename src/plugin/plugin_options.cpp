#include "plugin/plugin_options.h"

#include <sys/stat.h>

#include <cmath>
#include <system_error>
#include <utility>
#include <vector>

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
// Copying and writing a JSON value recurses once for each level of nesting: a member of
// another version nested deeper than this is not carried to the next save.
constexpr std::size_t kMaxCarriedDepth = 100;

// Whether the value's lists and objects nest deeper than `limit`, found without recursion
// (a file of brackets nests deeper than the stack goes).
bool nestsDeeperThan(nlohmann::json const& value, std::size_t limit) {
  std::vector<std::pair<nlohmann::json const*, std::size_t>> pending{{&value, 0}};
  while (!pending.empty()) {
    auto const [next, depth] = pending.back();
    pending.pop_back();
    if (!next->is_structured()) continue;
    if (depth == limit) return true;
    for (auto const& element : *next) pending.emplace_back(&element, depth + 1);
  }
  return false;
}

// The settings a file gives: each one taken when it holds a value of the setting's type, the
// members this version does not know set apart, and what could not be used said.
class SettingsReader {
 public:
  // Takes the parsed file over: a copy of it would recurse as deep as it nests.
  explicit SettingsReader(nlohmann::json&& json) {
    if (json.is_object())
      others = std::move(json);
    else
      problems = std::string("it is a JSON ") + json.type_name() + ", not an object of settings";
  }
  void read(char const* key, bool& setting) { take(key, setting, "true or false"); }
  void read(char const* key, std::string& setting) { take(key, setting, "a text"); }
  void read(char const* key, float& setting) { take(key, setting, "a number in range"); }

  // Sets apart what no setting of this version reads (a newer version's settings), but for
  // members nested too deeply to be written back.
  void keepOthers() {
    std::vector<std::string> tooDeep;
    for (auto const& member : others.items())
      if (nestsDeeperThan(member.value(), kMaxCarriedDepth)) tooDeep.push_back(member.key());
    for (auto const& key : tooDeep) {
      others.erase(key);
      note("\"" + key + "\" nests deeper than " + std::to_string(kMaxCarriedDepth) + " levels");
    }
  }

  // What the file holds that no setting of this version reads.
  nlohmann::json others = nlohmann::json::object();
  // What of the file could not be used; empty when it was used whole.
  std::string problems;

 private:
  static bool usable(float value) { return std::isfinite(value); }
  static bool usable(bool) { return true; }
  static bool usable(std::string const&) { return true; }

  template <class T>
  void take(char const* key, T& setting, char const* kind) {
    if (!others.contains(key)) return;
    auto const value = json_value<T>(others, key);
    others.erase(key);
    if (value && usable(*value))
      setting = *value;
    else
      note(std::string("\"") + key + "\" is not " + kind);
  }

  void note(std::string const& problem) {
    if (!problems.empty()) problems += "; ";
    problems += problem;
  }
};

}  // namespace

PluginOptions::PluginOptions(std::ostream& log, fs::path const& prefsFolder)
    : log(log), prefsFolder(prefsFolder) {
  auto const path = getPrefsPath(prefsFolder);
  // Taken before the read: a file changed in between is not taken for the one read.
  auto const stamp = stampOf(path);
  auto const file = readBoundedFile(path, kMaxSettingsBytes);
  // Keeps the user's file: copied aside, and not replaced until a setting is changed. When
  // no copy can be made it is never written over.
  auto const keep = [&](char const* applies) {
    keptFileSettings = fileText();
    auto const copy = keepCopy(path, file.text, ".unreadable");
    if (copy) {
      log << "The settings file " << quotedPath(path) << " is kept as it is until a setting is changed; a copy is in "
          << quotedPath(copy.value()) << "\n";
      return;
    }
    whyLeftAlone = "could not be copied aside";
    log << "The settings file " << quotedPath(path) << " could not be copied aside (" << copy.error()
        << "): it is left as it is, " << applies << " and changed settings are not saved\n";
  };
  if (file.status == BoundedFile::Missing) {
    log << "Failed to open properties file: " << path.string() << "\n";
    return;
  }
  if (file.status == BoundedFile::Unreadable) {
    log << "Failed to open properties file: " << path.string() << " (" << file.problem << ")\n";
    // The user's values may be in it: the plug-in runs on its defaults and leaves it as it is.
    keptFileSettings = fileText();
    whyLeftAlone = "could not be read";
    log << "The settings file " << quotedPath(path)
        << " could not be read: it is left as it is, the defaults apply and changed settings are not saved\n";
    return;
  }
  std::string error;
  auto json = parseJsonText(file.text, error);
  if (json.is_null()) {
    log << "Failed to parse plugin options: " << error << "\n";
    keep("the defaults apply");
    return;
  }
  SettingsReader reader(std::move(json));
  reader.read("debug", debug);
  reader.read("feedback_headset_enabled", feedback_headset_enabled);
  reader.read("feedback_text_enabled", feedback_text_enabled);
  reader.read("readback_enabled", readback_enabled);
  reader.read("debug_command_window_open", debug_command_window_open);
  reader.read("speech_voice", speech_voice);
  reader.read("speech_volume", speech_volume);
  reader.read("speech_speed", speech_speed);
  reader.read("listen_for_keyword", listen_for_keyword);
  reader.keepOthers();
  otherMembers = std::move(reader.others);
  if (!reader.problems.empty()) {
    log << "Not all of properties file " << path.string() << " could be used (" << reader.problems
        << "): those settings keep their defaults\n";
    keep("the settings that could be used apply");
    return;
  }
  // The file holds these settings already: a save writes nothing until one changes.
  writtenText = fileText();
  writtenStamp = stamp;
  log << "Read properties file: " << path.string() << "\n";
}

std::string PluginOptions::fileText() const {
  // A newer version's settings go back into the file as they came.
  nlohmann::json json = otherMembers;
  json["debug"] = debug;
  json["debug_command_window_open"] = debug_command_window_open;
  json["feedback_headset_enabled"] = feedback_headset_enabled;
  json["feedback_text_enabled"] = feedback_text_enabled;
  json["listen_for_keyword"] = listen_for_keyword;
  json["readback_enabled"] = readback_enabled;
  json["speech_speed"] = static_cast<double>(speech_speed);
  json["speech_voice"] = speech_voice;
  json["speech_volume"] = static_cast<double>(speech_volume);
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
    if (!whyLeftAlone.empty()) {
      if (!unsavedChangeLogged)
        log << "Settings not saved: the settings file " << quotedPath(path) << " " << whyLeftAlone << "\n";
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
