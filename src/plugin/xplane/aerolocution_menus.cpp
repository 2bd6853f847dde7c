/*
 * Builds the plug-in's menu under the host's Plugins menu and keeps its check marks and labels in
 * step with the settings, the speech engine and the current aircraft. Each entry's callback
 * changes either `plugin_options` or the speech engine and then calls updateSettings.
 * updateSettings saves the settings first and only then moves the marks. Volume and speed marks
 * follow the engine's current value through the nearest entry, and voice marks follow the engine's
 * voice identifier. The menu objects must exist before their entries are added.
 */
#include "plugin/xplane/aerolocution_menus.h"

#include <cmath>
#include <utility>

#include "sim/logging.h"
#include "plugin/plugin_options.h"
#include "plugin/xplane/xplane_plugin.h"
#include "xplm/XPLMPlugin.h"

namespace {

void check(MenuItem const& item, bool on) {
  XPLMCheckMenuItem(item.menu, item.index, on ? xplm_Menu_Checked : xplm_Menu_Unchecked);
}

// Marks the entry whose value lies nearest; on a tie the earlier entry keeps the mark.
void checkNearest(std::vector<AerolocutionMenus::menu_option_mapping<float>> const& entries, float value) {
  // Example: with an engine rate of 1.1, "Normal" at 1.0 is 0.1 away and "Fast" at 1.25 is 0.15
  // away, so only "Normal" is checked. An empty list checks nothing.
  std::size_t nearest = 0;
  for (std::size_t i = 1; i < entries.size(); ++i) {
    if (std::fabs(entries[i].value - value) < std::fabs(entries[nearest].value - value)) nearest = i;
  }
  for (std::size_t i = 0; i < entries.size(); ++i) check(entries[i].item, i == nearest);
}

// Items of a debug menu that was never built stay empty and are skipped.
void rename(std::optional<MenuItem> const& item, std::string const& label) {
  if (item) XPLMSetMenuItemName(item->menu, item->index, label.c_str(), 1);
}

}  // namespace

// The submenus are created in order inside the main menu here, and their entries are only added at
// the end, once every submenu object exists.
AerolocutionMenus::AerolocutionMenus(XPlanePlugin& plugin) : plugin(plugin) {
  mainMenu.emplace("Aerolocution", XPLMFindPluginsMenu());
  addSettingSwitches();
  mainMenu->addSeparator();
  volumeMenu.emplace("Voice volume", mainMenu->id());
  speedMenu.emplace("Voice speed", mainMenu->id());
  voiceMenu.emplace("Voice select", mainMenu->id());
  // The debug menu exists only if "debug" was on when the menu was built. Turning it on later adds
  // nothing until the menu is built again.
  if (plugin_options && plugin_options->debug) {
    mainMenu->addSeparator();
    debugMenu.emplace("Debug", mainMenu->id());
  }
  mainMenu->addSeparator();
  mainMenu->addItem("Commands...", [&plugin] { plugin.showCommandsWindow(); });
  mainMenu->addSeparator();
  mainMenu->addItem("Troubleshoot audio...", [&plugin] { plugin.showAudioTroubleshootingWindow(); });
  mainMenu->addItem("Edit custom commands...", [&plugin] { plugin.showCustomCommandsWindow(); });
  mainMenu->addSeparator();
  mainMenu->addItem("About Aerolocution...", [&plugin] { plugin.showAboutWindow(); });

  if (debugMenu) addDebugItems();
  addVolumeEntries();
  addSpeedEntries();
  addVoiceEntries();
  // Sets the first marks and, through saveOptions, may write the settings file at start-up.
  updateSettings();
}

void AerolocutionMenus::addSettingSwitches() {
  // Turns a pointer to a bool setting into a callback, so the three switches share one body that
  // flips the setting and then saves and refreshes.
  auto toggle = [this](bool PluginOptions::*setting) {
    return [this, setting] {
      if (!plugin_options) return;
      plugin_options.get()->*setting = !(plugin_options.get()->*setting);
      updateSettings();
    };
  };
  headsetItem = mainMenu->addItem("Show feedback icon (headset)", toggle(&PluginOptions::feedback_headset_enabled));
  feedbackTextItem = mainMenu->addItem("Show feedback text", toggle(&PluginOptions::feedback_text_enabled));
  readBackItem = mainMenu->addItem("Read back commands", toggle(&PluginOptions::readback_enabled));
  keywordItem = mainMenu->addItem("Listen for keyword", [this] {
    if (!plugin_options) return;
    bool const listen = !plugin_options->listen_for_keyword;
    plugin_options->listen_for_keyword = listen;
    updateSettings();
    // The recognizer is told only after the new value is saved and marked. The tutorial window
    // opens only when listening is turned on.
    plugin.recognizer.setListenForKeyword(listen);
    if (listen) plugin.showKeywordTutorialWindow();
  });
}

void AerolocutionMenus::addDebugItems() {
  debugMenu->addItem("Debug commands...", [this] { plugin.showDebugCommandsWindow(); });
  debugMenu->addItem("Play last recording", [this] {
    plugin.recognizer.getAudioOut().play(plugin.recognizer.getLatestFinalResult().samples);
  });
  debugMenu->addSeparator();
  debugMenu->addItem("Reload all plugins", [] { XPLMReloadPlugins(); });
  debugMenu->addSeparator();
  auto const nothing = [] {};
  debugMenu->addItem("Aircraft:", nothing);
  aircraftNameItem = debugMenu->addItem("  <name>", nothing);
  aircraftAuthorItem = debugMenu->addItem("  <author>", nothing);
  aircraftFileItem = debugMenu->addItem("  <filename>", nothing);
  debugMenu->addItem("Profile:", nothing);
  profileNameItem = debugMenu->addItem("  <name>", nothing);
  profileAuthorItem = debugMenu->addItem("  <author>", nothing);
  debugMenu->addSeparator();
  debugMenu->addItem("Reload aircraft profiles", [this] { plugin.reloadAircraftProfiles(); });
  // These entries only show text, so they are disabled and their callbacks do nothing.
  for (auto const& item : {aircraftNameItem, aircraftAuthorItem, aircraftFileItem, profileNameItem, profileAuthorItem})
    XPLMEnableMenuItem(item->menu, item->index, 0);
}

void AerolocutionMenus::addVolumeEntries() {
  for (int k = 0; k <= 5; ++k) {
    // k runs from 0 to 5 and gives volumes 0 to 1 in steps of 0.2. For example, k = 3 gives 0.6,
    // labelled "Volume level 60%".
    float const volume = static_cast<float>(k) * 0.2f;
    MenuItem const item = volumeMenu->addItem("Volume level " + std::to_string(20 * k) + "%", [this, volume] {
      xplog << "Setting voice volume " << volume << "\n";
      plugin.speechEngine.setVolume(volume);
      // Stores the volume the engine reports rather than the one requested, so the saved setting
      // matches what the engine holds.
      if (plugin_options) plugin_options->speech_volume = plugin.speechEngine.getVolume();
      updateSettings();
    });
    volumeEntries.push_back({volume, item});
  }
}

void AerolocutionMenus::addSpeedEntries() {
  std::pair<char const*, float> const speeds[] = {{"Slower", 0.5f}, {"Slow", 0.75f},   {"Normal", 1.0f},
                                                  {"Fast", 1.25f},  {"Faster", 1.5f}, {"Fastest", 2.0f}};
  for (auto const& [label, rate] : speeds) {
    MenuItem const item = speedMenu->addItem(label, [this, rate = rate] {
      xplog << "Setting voice speed " << rate << "\n";
      plugin.speechEngine.setRate(rate);
      if (plugin_options) plugin_options->speech_speed = plugin.speechEngine.getRate();
      updateSettings();
    });
    speedEntries.push_back({rate, item});
  }
}

void AerolocutionMenus::addVoiceEntries() {
  auto add = [this](std::string const& label, voice_desc voice) {
    // The identifier is copied before `voice` is moved into the callback, because it is read again
    // below for the entry's value.
    std::string const identifier = voice.identifier;
    MenuItem const item = voiceMenu->addItem(label, [this, voice = std::move(voice)] {
      xplog << "Setting voice " << voice.name << "\n";
      plugin.speechEngine.setVoice(voice.identifier);
      if (plugin_options) plugin_options->speech_voice = plugin.speechEngine.getVoice().identifier;
      updateSettings();
    });
    voiceEntries.push_back({identifier, item});
  };
  voice_desc const defaultVoice = plugin.speechEngine.getDefaultVoice();
  // If the default voice also appears in the engine's list, two entries carry the same identifier
  // and updateSettings checks both of them.
  add("Default (" + defaultVoice.name + ")", defaultVoice);
  voiceMenu->addSeparator();
  for (voice_desc const& voice : plugin.speechEngine.getVoices()) add(voice.name, voice);
}

void AerolocutionMenus::updateSettings() {
  if (plugin_options) {
    // A failed save is logged by saveOptions and ignored here; the marks still follow the
    // in-memory settings.
    plugin_options->saveOptions();
    check(*headsetItem, plugin_options->feedback_headset_enabled);
    check(*feedbackTextItem, plugin_options->feedback_text_enabled);
    check(*readBackItem, plugin_options->readback_enabled);
    check(*keywordItem, plugin_options->listen_for_keyword);
  }
  // Voice, volume and speed marks come from the engine, so they are refreshed even when no
  // settings object exists.
  std::string const voice = plugin.speechEngine.getVoice().identifier;
  for (auto const& entry : voiceEntries) check(entry.item, entry.value == voice);
  checkNearest(volumeEntries, plugin.speechEngine.getVolume());
  checkNearest(speedEntries, plugin.speechEngine.getRate());
  if (debugMenu) updateDebugLabels();
}

void AerolocutionMenus::updateDebugLabels() {
  AircraftModel const& model = plugin.getAircraftModel();
  rename(aircraftNameItem, " " + model.file.name);
  rename(aircraftAuthorItem, " " + model.file.author);
  rename(aircraftFileItem, " " + model.file.acfPath.filename().string());
  AircraftProfile const* profile = plugin.getCurrentProfile();
  rename(profileNameItem, profile ? " " + profile->name : std::string(" <none>"));
  rename(profileAuthorItem, profile ? " " + profile->author : std::string(" <none>"));
}
