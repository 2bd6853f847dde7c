// The five functions the simulator calls: start, stop, enable, disable and messages.
#include <chrono>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "plugin/plugin_options.h"
#include "sim/guarded.h"
#include "sim/logging.h"
#include "sim/quoted_path.h"
#include "plugin/xplane/plugin_folders.h"
#include "plugin/xplane/xplane_plugin.h"
#include "update/update_check.h"
#include "xplm/XPLMPlugin.h"
#include "xplm/XPLMUtilities.h"

namespace {

// Size of each path buffer handed to the host below.
constexpr std::size_t kHostPathSize = 2048;
constexpr std::chrono::seconds kUpdateWorkerWait{15};

// Stops at kHostPathSize - 1 characters, so a buffer the host left unterminated is still read
// within bounds.
std::string terminated(char const* text) { return std::string(text, strnlen(text, kHostPathSize - 1)); }

// The host's buffers hold 256 bytes each.
void copyIdentity(char* out, char const* text) {
  // strncpy does not terminate a text of 255 characters or more, so the last byte is set by hand.
  std::strncpy(out, text, 255);
  out[255] = '\0';
}

int start(char* outName, char* outSignature, char* outDescription) {
  // Every line of the main log carries this prefix from here on.
  xplog.buffer().prefix = "Aerolocution: ";
  // Asks the host for native file paths, so they can go straight into std::filesystem.
  XPLMEnableFeature("XPLM_USE_NATIVE_PATHS", 1);
  XPLMEnableFeature("XPLM_USE_NATIVE_WIDGET_WINDOWS", 1);

  char pluginFile[kHostPathSize] = {};
  char prefsFile[kHostPathSize] = {};
  char systemPath[kHostPathSize] = {};
  // Only the plug-in file's path is wanted; the other outputs are not requested.
  XPLMGetPluginInfo(XPLMGetMyID(), nullptr, pluginFile, nullptr, nullptr);
  XPLMGetPrefsPath(prefsFile);
  XPLMGetSystemPath(systemPath);

  // Settings live in the folder of the host's preferences file.
  std::filesystem::path const prefsFolder = std::filesystem::path(terminated(prefsFile)).parent_path();
  std::filesystem::path const pluginFolder = pluginFolderOf(terminated(pluginFile));
  std::filesystem::path const dataFolder = pluginFolder / "data";
  std::filesystem::path const simulatorFolder = terminated(systemPath);

  int xplaneVersion = 0;
  int xplmVersion = 0;
  XPLMHostApplicationID host = 0;
  XPLMGetVersions(&xplaneVersion, &xplmVersion, &host);
  xplog << "XP version: " << xplaneVersion << "\n"
        << "Plugin dir:" << quotedPath(pluginFolder) << "\n"
        << "Plugin data dir:" << quotedPath(dataFolder) << "\n"
        << "X-Plane dir:" << quotedPath(simulatorFolder) << "\n";

  copyIdentity(outName, "Aerolocution");
  copyIdentity(outSignature, "com.vantobrix.aerolocution");
  copyIdentity(outDescription, "Voice control");

  // Both run before the options are built from prefsFolder, so the load sees the folder as these
  // two leave it.
  updatePrefsFileLocation(simulatorFolder, prefsFolder);
  removeInterruptedSaves(prefsFolder);
  plugin_options = std::make_unique<PluginOptions>(xplog, prefsFolder);

  try {
    // Building the plug-in object may throw; the options are released with it and start reports
    // failure.
    plugin_data = std::make_unique<XPlanePlugin>(dataFolder, prefsFolder);
  } catch (std::exception const& error) {
    xplog << "Couldn't start plugin. Reason: " << error.what() << "\n";
    plugin_options.reset();
    return 0;
  }

  // A recognizer that fails to load also fails the start; the plug-in object is released before
  // the options it reads.
  if (!plugin_data->loadRecognizer()) {
    xplog << "Couldn't start recognizer.\n";
    plugin_data->showMessageWindow("Couldn't start recognizer",
                                   "Couldn't open the speech recognizer or sound system. This\n"
                                   "usually means that some necessary files have been removed from the plugin folder.");
    plugin_data.reset();
    plugin_options.reset();
    return 0;
  }

  // The debug log follows the loaded setting.
  xplog_debug.buffer().enabled = plugin_options->debug;
  // A failure here is only logged; the start still succeeds.
  if (!plugin_data->restoreSpeechOptions()) xplog << "Couldn't restore speech options.\n";
  plugin_data->settingsChangeHappened();
  xplog << "Speech synthesis OK.\n";
  // Schedules the first aircraft check, so the loaded aircraft is published soon after start.
  plugin_data->aircraftChangeHappened();
  return 1;
}

void stop() {
  // After a start that failed there is nothing to stop and no settings to save.
  plugin_data.reset();
  // An update request still in flight runs the plug-in's code: it must end before the
  // simulator may unload it. Without an update service no request was ever sent.
  if (!getUpdateCheckUrl().empty()) UpdateCheck::waitForWorkers(kUpdateWorkerWait);
  // Options are saved only if they exist, which after a failed start they do not.
  if (plugin_options) {
    plugin_options->saveOptions();
    plugin_options.reset();
  }
  xplog << "Plugin closing OK\n";
}

}  // namespace

PLUGIN_API int XPluginStart(char* outName, char* outSignature, char* outDescription) {
  // The last argument is the result used when the start does not complete normally, so it counts
  // as a failure.
  int const started =
      guarded(xplog, "the plug-in's start", [&] { return start(outName, outSignature, outDescription); }, 0);
  // A start that failed leaves nothing behind.
  if (started == 0) {
    plugin_data.reset();
    plugin_options.reset();
  }
  return started;
}

PLUGIN_API void XPluginStop() {
  guarded(xplog, "the plug-in's stop", [] { stop(); });
  // Whatever failed above, nothing of the plug-in may outlive its stop.
  plugin_data.reset();
  plugin_options.reset();
}

PLUGIN_API int XPluginEnable() { return 1; }

PLUGIN_API void XPluginDisable() {}

PLUGIN_API void XPluginReceiveMessage(XPLMPluginID, int message, void* param) {
  // Only the plane-loaded message is handled; its parameter carries the index of the loaded plane.
  if (message != XPLM_MSG_PLANE_LOADED) return;
  auto const index = static_cast<int>(reinterpret_cast<intptr_t>(param));
  xplog << "Plane loaded #" << index << "\n";
  // Index 0 is the user's aircraft; other planes are only logged, and nothing runs without a
  // started plug-in.
  if (index == 0 && plugin_data) guarded(xplog, "a simulator message", [] { plugin_data->aircraftChangeHappened(); });
}
