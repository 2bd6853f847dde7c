// The plug-in's menu under the host's Plugins menu: setting switches, voice volume, speed and
// choice, the window openers and, when "debug" is on at start-up, the debug tools. Every
// refresh of its marks also writes the settings file.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "plugin/xplane/menu.h"

class XPlanePlugin;

class AerolocutionMenus {
 public:
  // One choice entry and the value it stands for.
  template <class T>
  struct menu_option_mapping {
    T value;
    MenuItem item;
  };

  // Builds the whole menu, then refreshes it (which writes the settings file).
  explicit AerolocutionMenus(XPlanePlugin& plugin);
  AerolocutionMenus(AerolocutionMenus const&) = delete;
  AerolocutionMenus& operator=(AerolocutionMenus const&) = delete;

  // Saves the settings, then moves every check mark and label to the settings, the
  // synthesizer and the current aircraft.
  void updateSettings();

 private:
  void addSettingSwitches();
  void addVolumeEntries();
  void addSpeedEntries();
  void addVoiceEntries();
  void addDebugItems();
  void updateDebugLabels();

  std::optional<Menu> mainMenu;
  std::optional<Menu> volumeMenu;
  std::optional<Menu> speedMenu;
  std::optional<Menu> voiceMenu;
  std::optional<Menu> debugMenu;

  std::optional<MenuItem> headsetItem;
  std::optional<MenuItem> feedbackTextItem;
  std::optional<MenuItem> readBackItem;
  std::optional<MenuItem> keywordItem;
  std::optional<MenuItem> aircraftNameItem;
  std::optional<MenuItem> aircraftAuthorItem;
  std::optional<MenuItem> aircraftFileItem;
  std::optional<MenuItem> profileNameItem;
  std::optional<MenuItem> profileAuthorItem;

  std::vector<menu_option_mapping<std::string>> voiceEntries;
  std::vector<menu_option_mapping<float>> volumeEntries;
  std::vector<menu_option_mapping<float>> speedEntries;

  XPlanePlugin& plugin;
};
