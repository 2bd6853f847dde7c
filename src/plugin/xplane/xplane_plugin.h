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
#include "plugin/flight_loop_callback.h"
#include "plugin/xplane/aerolocution_menus.h"
#include "plugin/xplane/aircraft_info.h"
#include "plugin/xplane/listen_command.h"
#include "plugin/xplane/plugin_datarefs.h"
#include "update/update_check.h"

class XPlanePlugin : public AerolocutionPlugin, PluginDatarefs {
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

  // The Debug menu's "Reload aircraft profiles": loads the profile folder anew, then checks
  // the aircraft on the next frame.
  void reloadAircraftProfiles();

  // Window openers of the menu whose windows are not built yet: each logs that for now.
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

  // The recognizer drain, every frame.
  float process_command();
  float command_callback_handler();

  AircraftProfile const* getCurrentProfile() const { return currentProfile; }
  AircraftModel const& getAircraftModel() const { return aircraftModel; }
  std::vector<std::unique_ptr<AircraftProfile>> const& getProfiles() const { return profiles; }
  ListenCommand const& getListenCommand() const { return listenCommand; }

 private:
  std::filesystem::path profilesFolder() const { return dataFolder / "profiles"; }
  // Refreshes the menu's marks and labels, which writes the settings file.
  void refreshMenu() { menus.updateSettings(); }
  void showProfileErrorWindow(std::string const& text);

  FlightLoopCallback<XPlanePlugin> aircraftCheckLoop;
  AircraftProfile defaultProfile;
  std::vector<std::unique_ptr<AircraftProfile>> profiles;
  // The window slots (about, command reference, custom commands, debug command list,
  // profile error message, keyword tutorial, audio troubleshooting, update notice) plug in here.
  ListenCommand listenCommand;
  // The listening overlay (ListenUI) plugs in here, built with dataFolder, listenCommand and recognizer.
  bool updateCheckSent = false;
  UpdateCheck updater;
  FlightLoopCallback<void> drainLoop;
  AircraftModel aircraftModel;
  AircraftInfo aircraftInfo;
  AircraftProfile const* currentProfile = nullptr;
  FlightLoopCallback<CommandCallbacks> jobsLoop;
  AerolocutionMenus menus;
};
