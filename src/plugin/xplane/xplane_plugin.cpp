/*
 * Builds the plug-in's services, then sets up controls, profiles and two per-frame loops in the
 * constructor body. The drain loop passes recognizer results to the display and executes
 * recognized commands, and the jobs loop runs queued callbacks. The aircraft check loop runs only
 * when aircraftChangeHappened schedules it. Each window kind is opened through one weak slot, so
 * it appears at most once, and whether the debug list is open is stored in the options at
 * destruction.
 */
#include "plugin/xplane/xplane_plugin.h"

#include "aircraft/xplane_aircraft_controls.h"
#include "sim/commandref.h"
#include "plugin/custom_commands_file.h"
#include "sim/logging.h"
#include "plugin/plugin_options.h"
#include "sim/quoted_path.h"
#include "ui/about_window.h"
#include "ui/custom_commands_window.h"
#include "ui/help_window.h"
#include "ui/image_window.h"
#include "ui/keyword_tutorial_window.h"
#include "ui/text_window.h"
#include "ui/update_window.h"
#include "ui/window_debug_commands.h"
#include "xplm/XPLMDisplay.h"
#include "xplm/XPLMProcessing.h"
#include "xplm/XPLMUtilities.h"

namespace {
constexpr int kAfterFlightModel = 1;  // xplm_FlightLoop_Phase_AfterFlightModel
}

// Members are built in declaration order, not list order: PluginDatarefs, a base, receives menus
// before menus, the last member, exists.
XPlanePlugin::XPlanePlugin(std::filesystem::path const& dataFolder, std::filesystem::path const& prefsFolder)
    : AerolocutionPlugin(xplog, dataFolder, prefsFolder),
      PluginDatarefs(*this, menus, speechEngine, recognizer.getAudioIn(), recognizer.getAudioOut(), recognizer),
      aircraftCheckLoop([this] { return aircraftChangeHandler(); }, kAfterFlightModel),
      defaultProfile(xplog),
      listenCommand(recognizer, speechEngine),
      listenUI(this->dataFolder, *this, recognizer),
      updater(xplog, [this](UpdateInformation const& information) { showUpdateWindow(information); }),
      // These two run every frame for as long as the plug-in does, even after a failure.
      drainLoop([this] { return process_command(); }, kAfterFlightModel, -1.0f),
      jobsLoop([this] { return command_callback_handler(); }, kAfterFlightModel, -1.0f),
      menus(*this) {
  // The controls start out on the default profile, reading the same aircraftModel object this
  // class keeps.
  controls = std::make_unique<XplaneAircraftControls>(defaultProfile, aircraftModel, *this);
  loadAircraftProfiles(profilesFolder());
  // -1 means one flight loop from now; the loop returns -1 itself, so from then on it runs every
  // frame.
  XPLMScheduleFlightLoop(drainLoop.id, -1.0f, 0);
  // The debug command list comes back when it was open at the last shut-down.
  if (plugin_options && plugin_options->debug_command_window_open) showDebugCommandsWindow();
  // The jobs loop first runs 0.1 seconds from now, then every frame.
  XPLMScheduleFlightLoop(jobsLoop.id, 0.1f, 0);

  loadCustomCommands();
}

XPlanePlugin::~XPlanePlugin() {
  // Remembered for the next start; the settings file is written after this, at the stop. A
  // window the pilot hid with the simulator's close box still lives, but is not open.
  if (plugin_options) {
    auto const debugList = debugCommandsWindow.lock();
    plugin_options->debug_command_window_open = debugList && XPLMGetWindowIsVisible(debugList->window) != 0;
  }
  // The jobs refer to the systems of the controls: they go first.
  callbacks.clear();
}

int XPlanePlugin::executeCustomCommand(CustomCommandRecord const& record) {
  try {
    // Looking up the name may throw; any exception means the command did not run and is reported
    // as 1, while 0 means it was sent.
    Commandref const command(record.xp_command);
    // Sends one press and release.
    XPLMCommandOnce(command.ref);
    return 0;
  } catch (CommandrefError const&) {
    return 1;
  } catch (std::exception const&) {
    return 1;
  }
}

// Seconds since the simulator started, as the host reports them.
float XPlanePlugin::getSimulationElapsedTime() const { return XPLMGetElapsedTime(); }

void XPlanePlugin::showAboutWindow() { showWindow11<AboutWindow>(aboutWindow, dataFolder, updater.information); }

void XPlanePlugin::showCommandsWindow() {
  showWindow11<ImageWindow>(commandsWindow, "Commands", dataFolder / "command_list.png");
}

void XPlanePlugin::showUpdateWindow(UpdateInformation const& information) {
  showWindow11<Update_Window>(updateWindow, information);
}

void XPlanePlugin::showMessageWindow(std::string const& title, std::string const& text) {
  // No slot: each call opens another window.
  openUntrackedWindow<TextWindow>(title, text);
}

void XPlanePlugin::showProfileErrorWindow(std::string const& text) {
  showWindow11<TextWindow>(profileErrorWindow, "Profile error message", text);
}

void XPlanePlugin::showAudioTroubleshootingWindow() {
  // The help window gets a reader of the last answer rather than its text, so it shows what
  // lastResponse holds when it asks.
  showWindow11<HelpWindow>(helpWindow, std::ref(recognizer), std::cref(speechEngine),
                           HelpWindow::LastAnswer([this] { return lastResponse.get(); }));
}

void XPlanePlugin::showCustomCommandsWindow() {
  // The explicit template argument passes this object as its CustomCommandsStore side.
  showWindow11<CustomCommandsWindow>(customCommandsWindow, std::ref<CustomCommandsStore>(*this));
}

void XPlanePlugin::showKeywordTutorialWindow() { showWindow11<KeywordTutorialWindow>(keywordTutorialWindow); }

void XPlanePlugin::showDebugCommandsWindow() {
  showWindow11<WindowDebugCommands>(debugCommandsWindow, std::ref<CommandRunner>(*this));
}

bool XPlanePlugin::pushToTalkHeld() const { return listenCommand.isListening(); }

// Without loaded options, both kinds of feedback count as shown.
bool XPlanePlugin::headsetShown() const { return !plugin_options || plugin_options->feedback_headset_enabled; }

bool XPlanePlugin::textShown() const { return !plugin_options || plugin_options->feedback_text_enabled; }

void XPlanePlugin::settingsChangeHappened() { refreshMenu(); }

void XPlanePlugin::aircraftChangeHappened() {
  refreshMenu();
  // The check runs on the next frame, not now.
  XPLMScheduleFlightLoop(aircraftCheckLoop.id, -1.0f, 0);
}

void XPlanePlugin::updateRecentSpeech(std::optional<std::string> const& request,
                                      std::optional<std::string> const& response) {
  // The listening display, the debug log and the datarefs all see the same pair, the datarefs
  // last.
  listenUI.setRequestResponse(request, response);
  if (request) xplog_debug << "Heard: " << *request << "\n";
  if (response) xplog_debug << "Answered: " << *response << "\n";
  updateRecentSpeechDatarefs(request, response);
}

void XPlanePlugin::reloadAircraftProfiles() {
  // The controls keep their own copy of what they need, but the current profile must stay
  // valid until the check below replaces it.
  for (auto const& profile : profiles) {
    // Pointing back at the default profile before the vector empties leaves the current profile
    // pointing at a live profile.
    if (profile.get() == currentProfile) currentProfile = &defaultProfile;
  }
  while (!profiles.empty()) profiles.pop_back();
  loadAircraftProfiles(profilesFolder());
  aircraftChangeHappened();
}

float XPlanePlugin::process_command() {
  // The first callback receives every result, tentative or final; the second receives each command
  // to run.
  recognizer.processResults(
      [this](SpeechResult const& result) {
        std::string text;
        for (auto const& word : result.words) {
          if (!text.empty()) text += ' ';
          text += word;
        }
        // Words are joined with single spaces, and tentative text gets two dots: "gear", "down"
        // not yet final shows as "gear down..". Only the request side is updated; the answer
        // stays.
        if (!result.isFinal) text += "..";
        updateRecentSpeech(text, std::nullopt);
      },
      [this](std::unique_ptr<Command const> const& command) { executeCommand(command); });
  // -1 keeps the drain on every frame.
  return -1.0f;
}

float XPlanePlugin::command_callback_handler() {
  // Runs the queued jobs; returning -1 keeps this loop on every frame.
  callbacks.run();
  return -1.0f;
}
