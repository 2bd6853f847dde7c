/*
 * Each dataref is a provider holding a reader lambda, and the three writable ones also hold a
 * writer. The lambdas keep references to the audio devices, synthesizer, recognizer and menus, so
 * those must outlive this object. Values are computed at each read; only the latest request and
 * answer texts are stored here, by updateRecentSpeechDatarefs. Settings read false while no
 * options are loaded.
 */
#include "plugin/xplane/plugin_datarefs.h"

#include <algorithm>
#include <cmath>

#include "plugin/aerolocution_plugin.h"
#include "plugin/plugin_options.h"
#include "plugin/xplane/aerolocution_menus.h"
#include "speech/audio_in.h"
#include "speech/audio_out.h"
#include "speech/recognizer.h"
#include "speech/speech_engine.h"

namespace {

// Samples per second assumed for the final result's samples, used to turn a sample count into
// seconds.
constexpr double kCaptureRate = 16000.0;

// True when a written value is the one the synthesizer already has: rates and volumes go
// through float arithmetic on their way in, so reading one and writing it back may differ
// in the last bits.
bool unchanged(float written, float current) {
  // Two NaNs count as equal, so a NaN written over a NaN changes nothing; a NaN against a number
  // always counts as a change.
  if (std::isnan(written) || std::isnan(current)) return std::isnan(written) && std::isnan(current);
  // Tolerance relative to the current value, never below 1e-6: against 1.0, writing 1.0000005 is
  // unchanged; against 200, anything within 0.0002 is.
  return std::fabs(written - current) <= 1e-6f * std::max(1.0f, std::fabs(current));
}

// Reads one setting; false while no settings are loaded.
std::function<bool()> setting(bool PluginOptions::*field) {
  // The null check comes first, so no member is read through an empty pointer.
  return [field] { return plugin_options && plugin_options.get()->*field; };
}

}  // namespace

PluginDatarefs::PluginDatarefs(AerolocutionPlugin&, AerolocutionMenus& menus, SpeechEngine& speechEngine,
                               AudioIn const& audioIn, AudioOut const& audioOut, Recognizer& recognizer)
    : audioInOpen("aerolocution/audio/in/open", [&audioIn] { return audioIn.isOpen(); }),
      audioInDevice("aerolocution/audio/in/device", [&audioIn] { return audioIn.getDeviceName(); }),
      audioOutOpen("aerolocution/audio/out/open", [&audioOut] { return audioOut.isOpen(); }),
      audioOutDevice("aerolocution/audio/out/device", [&audioOut] { return audioOut.getDeviceName(); }),
      speechRate(
          "aerolocution/speech/rate", [&speechEngine] { return speechEngine.getRate(); },
          [&speechEngine, &menus](float rate) {
            // An unchanged write returns before setRate, so menus.updateSettings is not called
            // either.
            if (unchanged(rate, speechEngine.getRate())) return;
            speechEngine.setRate(rate);
            menus.updateSettings();
          }),
      speechVolume(
          "aerolocution/speech/volume", [&speechEngine] { return speechEngine.getVolume(); },
          [&speechEngine, &menus](float volume) {
            // Same rule as the rate: an equal volume neither reaches the synthesizer nor refreshes
            // the menus.
            if (unchanged(volume, speechEngine.getVolume())) return;
            speechEngine.setVolume(volume);
            menus.updateSettings();
          }),
      speechVoiceName("aerolocution/speech/voice_name", [&speechEngine] { return speechEngine.getVoice().name; }),
      speechPaused("aerolocution/speech/paused", [&speechEngine] { return speechEngine.isPaused(); }),
      speechSpeaking("aerolocution/speech/speaking", [&speechEngine] { return speechEngine.isSpeaking(); }),
      settingsDebug("aerolocution/settings/debug", setting(&PluginOptions::debug),
                    [](bool debug) {
                      // The option changes only while settings are loaded, but the library's debug
                      // log follows every write.
                      if (plugin_options) plugin_options->debug = debug;
                      SpeechRecognizerCommon::setLibraryDebugLog(debug);
                    }),
      settingsFeedbackHeadset("aerolocution/settings/feedback/headset",
                              setting(&PluginOptions::feedback_headset_enabled)),
      settingsFeedbackText("aerolocution/settings/feedback/text", setting(&PluginOptions::feedback_text_enabled)),
      settingsFeedbackAudio("aerolocution/settings/feedback/audio", setting(&PluginOptions::readback_enabled)),
      tentativeWords("aerolocution/recognizer/results/tentative/words",
                     [&recognizer] { return recognizer.getLatestTentativeSpokenWords(); }),
      tentativeConfidence("aerolocution/recognizer/results/tentative/confidence",
                          [&recognizer] { return recognizer.getLatestTentativeResult().confidence; }),
      finalWords("aerolocution/recognizer/results/final/words",
                 [&recognizer] { return recognizer.getLatestFinalSpokenWords(); }),
      finalConfidence("aerolocution/recognizer/results/final/confidence",
                      [&recognizer] { return recognizer.getLatestFinalResult().confidence; }),
      finalCommand("aerolocution/recognizer/results/final/command",
                   [&recognizer] {
                     auto const& commands = recognizer.getLatestFinalResult().commands;
                     // No command, or a null last one, reads as "None"; of several commands only
                     // the last is shown.
                     if (commands.empty() || !commands.back()) return std::string("None");
                     return commands.back()->to_string();
                   }),
      finalDuration("aerolocution/recognizer/results/final/duration",
                    [&recognizer] {
                      // Divided as double before the cast: 24000 samples read as 1.5 seconds.
                      return static_cast<float>(recognizer.getLatestFinalResult().samples.size() / kCaptureRate);
                    }),
      hasVoice("aerolocution/recognizer/state/has_voice",
               [&recognizer] { return recognizer.getLatestAudioResult().vad == VadState::Voice; }),
      audioLevel("aerolocution/recognizer/state/audio_level_dbfs",
                 [&recognizer] { return static_cast<float>(recognizer.getLatestAudioResult().level); }),
      vadMuted("aerolocution/recognizer/state/vad_muted",
               [&recognizer] { return recognizer.getLatestAudioResult().vad == VadState::Muted; }),
      latestRequestDataref("aerolocution/ui/latest_request", [this] { return latestRequest; }),
      latestResponseDataref("aerolocution/ui/latest_response", [this] { return latestResponse; }) {}

// Only stores the texts; the two datarefs pick them up at their next read.
void PluginDatarefs::updateRecentSpeechDatarefs(std::optional<std::string> const& request,
                                                std::optional<std::string> const& response) {
  if (request) latestRequest = *request;
  if (response) latestResponse = *response;
}
