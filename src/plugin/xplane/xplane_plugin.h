// The plug-in object as the simulator runs it: the simulator-neutral services plus the
// aircraft profiles and controls, push-to-talk, the published datarefs, the menu and the three
// flight loops (aircraft check, recognizer drain, command jobs).
#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "aircraft/aircraft_model.h"
#include "aircraft/aircraft_profile.h"
#include "plugin/aerolocution_plugin.h"
#include "sim/flight_loop_callback.h"
#include "plugin/xplane/aerolocution_menus.h"
#include "plugin/xplane/aircraft_info.h"
#include "plugin/xplane/listen_command.h"
#include "plugin/xplane/plugin_datarefs.h"
#include "ui/listen_ui.h"
#include "ui/overlay_inputs.h"
#include "ui/window11.h"
#include "ui/window_opener.h"
#include "update/update_check.h"

class XPlanePlugin : public AerolocutionPlugin, PluginDatarefs, public OverlayInputs {
 public:
  // Throws (a std::exception) when a service cannot be built; the members built so far are
  // released again and nothing stays registered with the host.
  XPlanePlugin(std::filesystem::path const& dataFolder, std::filesystem::path const& prefsFolder);
  ~XPlanePlugin() override;

  int executeCustomCommand(CustomCommandRecord const& record) override;
  float getSimulationElapsedTime() const override;

  void showAboutWindow() override;
  void showUpdateWindow(UpdateInformation const& information) override;
  void showMessageWindow(std::string const& title, std::string const& text) override;
  void settingsChangeHappened() override;
  void aircraftChangeHappened() override;
  void updateRecentSpeech(std::optional<std::string> const& request,
                          std::optional<std::string> const& response) override;

  bool pushToTalkHeld() const override;
  bool headsetShown() const override;
  bool textShown() const override;

  // The Debug menu's "Reload aircraft profiles": loads the profile folder anew, then checks
  // the aircraft on the next frame.
  void reloadAircraftProfiles();

  // Window openers of the menu: one window of each kind, raised when asked again.
  void showCommandsWindow();
  void showAudioTroubleshootingWindow();
  void showCustomCommandsWindow();
  void showKeywordTutorialWindow();
  void showDebugCommandsWindow();

  // The aircraft check, one run per request.
  float aircraftChangeHandler();
  AircraftModel updateAircraftData();
  // The controls now in place: the chosen profile's, the default profile's, or none.
  AircraftControls* getControlsForAircraft(AircraftModel const& model, std::string& errors);
  void loadAircraftProfiles(std::filesystem::path folder);

  // Raises the window of the slot, or opens a new T from the arguments into it (references
  // are passed as std::ref).
  template <class T, class... Args>
  void showWindow11(std::weak_ptr<Window11Base>& slot, Args... args) {
    openOrRaiseWindow<T>(slot, std::move(args)...);
  }

  // The recognizer drain, every frame.
  float process_command();
  float command_callback_handler();

  AircraftProfile const* getCurrentProfile() const { return currentProfile; }
  AircraftModel const& getAircraftModel() const { return aircraftModel; }
  std::vector<std::unique_ptr<AircraftProfile>> const& getProfiles() const { return profiles; }
  ListenCommand const& getListenCommand() const { return listenCommand; }
  ListenUI const& getListenUI() const { return listenUI; }
  UpdateCheck& getUpdater() { return updater; }

 private:
  std::filesystem::path profilesFolder() const { return dataFolder / "profiles"; }
  // Refreshes the menu's marks and labels, which writes the settings file.
  void refreshMenu() { menus.updateSettings(); }
  void showProfileErrorWindow(std::string const& text);

  FlightLoopCallback<XPlanePlugin> aircraftCheckLoop;
  AircraftProfile defaultProfile;
  std::vector<std::unique_ptr<AircraftProfile>> profiles;
  // Closes every window still open when the plug-in object goes, also after a failed start.
  struct WindowsClosedAtExit {
    ~WindowsClosedAtExit() { Window11Base::closeAllWindows(); }
  } windowsClosedAtExit;

 public:
  // The windows that exist at most once; message windows have no slot.
  std::weak_ptr<Window11Base> aboutWindow;
  std::weak_ptr<Window11Base> commandsWindow;
  std::weak_ptr<Window11Base> customCommandsWindow;
  std::weak_ptr<Window11Base> debugCommandsWindow;
  std::weak_ptr<Window11Base> profileErrorWindow;
  std::weak_ptr<Window11Base> keywordTutorialWindow;
  std::weak_ptr<Window11Base> helpWindow;
  std::weak_ptr<Window11Base> updateWindow;

 private:
  ListenCommand listenCommand;
  ListenUI listenUI;
  bool updateCheckSent = false;
  UpdateCheck updater;
  FlightLoopCallback<void> drainLoop;
  AircraftModel aircraftModel;
  AircraftInfo aircraftInfo;
  AircraftProfile const* currentProfile = nullptr;
  FlightLoopCallback<CommandCallbacks> jobsLoop;
  AerolocutionMenus menus;
};
