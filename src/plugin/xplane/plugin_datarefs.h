// The plug-in's own state published as datarefs under "aerolocution/": audio devices,
// synthesizer, settings, the latest recognition results and the latest request and answer.
// Speech rate, speech volume and the debug setting can be written too; a rate or volume
// written as it already is changes nothing and writes nothing.
#pragma once
#include <optional>
#include <string>

#include "sim/dataref_provider.h"

class AerolocutionPlugin;
class AerolocutionMenus;
class AudioIn;
class AudioOut;
class Recognizer;
class SpeechEngine;

class PluginDatarefs {
 public:
  // `menus` is only kept: it is refreshed by the rate and volume writes, which the host
  // cannot deliver before the plug-in has started.
  PluginDatarefs(AerolocutionPlugin& plugin, AerolocutionMenus& menus, SpeechEngine& speechEngine,
                 AudioIn const& audioIn, AudioOut const& audioOut, Recognizer& recognizer);
  PluginDatarefs(PluginDatarefs const&) = delete;
  PluginDatarefs& operator=(PluginDatarefs const&) = delete;

  // An empty optional leaves its text as it was.
  void updateRecentSpeechDatarefs(std::optional<std::string> const& request,
                                  std::optional<std::string> const& response);

 private:
  DatarefProvider<bool> audioInOpen;
  DatarefProvider<std::string> audioInDevice;
  DatarefProvider<bool> audioOutOpen;
  DatarefProvider<std::string> audioOutDevice;
  DatarefProvider<float> speechRate;
  DatarefProvider<float> speechVolume;
  DatarefProvider<std::string> speechVoiceName;
  DatarefProvider<bool> speechPaused;
  DatarefProvider<bool> speechSpeaking;
  DatarefProvider<bool> settingsDebug;
  DatarefProvider<bool> settingsFeedbackHeadset;
  DatarefProvider<bool> settingsFeedbackText;
  DatarefProvider<bool> settingsFeedbackAudio;
  DatarefProvider<std::string> tentativeWords;
  DatarefProvider<float> tentativeConfidence;
  DatarefProvider<std::string> finalWords;
  DatarefProvider<float> finalConfidence;
  DatarefProvider<std::string> finalCommand;
  DatarefProvider<float> finalDuration;
  DatarefProvider<bool> hasVoice;
  DatarefProvider<float> audioLevel;
  DatarefProvider<bool> vadMuted;
  std::string latestRequest;
  std::string latestResponse;
  DatarefProvider<std::string> latestRequestDataref;
  DatarefProvider<std::string> latestResponseDataref;
};
