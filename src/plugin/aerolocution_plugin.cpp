/*
 * Ties the plug-in object's parts together. The constructor makes speaking mute the recognizer's
 * voice detection. Custom commands go from the file into the list, then pass through
 * usableCustomCommands into the grammar. Recognized commands run against the aircraft controls,
 * and their answer is shown and spoken. Problems are logged, and those of the commands file are
 * also shown through the subclass's showMessageWindow.
 */
#include "plugin/aerolocution_plugin.h"

#include "commands/speakable_string.h"
#include "plugin/custom_commands_file.h"
#include "plugin/plugin_options.h"
#include "speech/speech_recognizer_common.h"
#include "sim/quoted_path.h"

std::unique_ptr<AerolocutionPlugin> plugin_data;

AerolocutionPlugin::AerolocutionPlugin(std::ostream& log, std::filesystem::path const& dataFolder,
                                       std::filesystem::path const& prefsFolder)
    : log(log),
      dataFolder(dataFolder),
      prefsFolder(prefsFolder),
      recognizer(log),
      speechEngine(log, recognizer.getAudioOut(), dataFolder),
      callbacks(log),
      customCommandsFile(prefsFolder / custom_commands_file_name) {
  // While the synthesizer speaks, voice-activity detection is muted so the plug-in's own answers
  // are not taken as speech. The listener captures this, so it must not outlive the object.
  speechEngine.speakingListeners.push_back([this](bool speaking) { recognizer.muteVAD(speaking); });
}

std::filesystem::path AerolocutionPlugin::customCommandsPath() const {
  return prefsFolder / custom_commands_file_name;
}

void AerolocutionPlugin::loadCustomCommands() {
  auto loaded = customCommandsFile.load();
  auto& reading = loaded.reading;
  // Whatever records the reading holds are adopted, even when it failed or was partial; the notice
  // is what tells the pilot.
  customCommands = std::move(reading.records);
  // An empty notice means the file was missing or read whole, so nothing is logged or shown.
  if (loaded.notice.empty()) return;
  bool const failed = reading.outcome == CustomCommandsReading::Failed;
  log << (failed ? "Failed to load custom commands from " : "Custom commands read in part from ")
      << quotedPath(customCommandsFile.path()) << "\n" << loaded.notice << "\n";
  showMessageWindow(failed ? "Failed to load custom commands file" : "Custom commands file read in part",
                    loaded.notice);
}

void AerolocutionPlugin::setCustomCommands(std::vector<std::shared_ptr<CustomCommandRecord>> commands) {
  auto const saved = customCommandsFile.save(commands);
  // saved holds either an error or, on success, a notice that is empty unless an earlier version
  // was kept beside the file.
  if (!saved) {
    log << "Failed to write custom commands to path: " << quotedPath(customCommandsFile.path()) << "\n"
        << saved.error() << "\n";
    showMessageWindow("Failed to save custom commands", saved.error());
  } else if (!saved.value().empty()) {
    log << saved.value() << "\n";
    showMessageWindow("Custom commands file: earlier version kept", saved.value());
  }
  // Adopted in every branch, so the windows show this list even when the file still holds the old
  // one.
  customCommands = std::move(commands);
}

bool AerolocutionPlugin::canSay(std::string const& word) const {
  return recognizer.getReferenceDictionary().contains(word);
}

void AerolocutionPlugin::saveCustomCommands(Records records) {
  setCustomCommands(std::move(records));
  // Built on the recognizer's grammar thread, which logs a failure: the frame goes on.
  recognizer.reloadGrammar(usableCustomCommands(customCommands, log));
}

bool AerolocutionPlugin::restoreSpeechOptions() {
  if (!plugin_options) return false;
  // Three separate statements, so each setter runs even after an earlier one fails.
  bool const voice = speechEngine.setVoice(plugin_options->speech_voice);
  bool const rate = speechEngine.setRate(plugin_options->speech_speed);
  bool const volume = speechEngine.setVolume(plugin_options->speech_volume);
  return voice && rate && volume;
}

bool AerolocutionPlugin::loadRecognizer() {
  // Set before open, so messages the library writes while opening already follow the debug option.
  SpeechRecognizerCommon::setLibraryDebugLog(plugin_options && plugin_options->debug);
  // The grammar is built only from the records that usableCustomCommands accepts, not from the
  // whole list.
  if (recognizer.open(dataFolder, usableCustomCommands(customCommands, log), true)) {
    recognizer.setListenForKeyword(plugin_options && plugin_options->listen_for_keyword);
    log << "Speech recognizer OK.\n";
    return true;
  }
  log << "Opening recognizer failed.\n"
      << "Ensure that the correct files are present inside the plugin's data directory\n";
  return false;
}

bool AerolocutionPlugin::executeCommand(std::unique_ptr<Command const> const& command) {
  log << "Processing command: " << command->to_string() << "\n";
  if (controls) {
    lastResponse = command->execute(controls.get(), this);
  } else {
    // After an aircraft check that could build no controls there is nothing to act on.
    log << "No aircraft controls: command not executed.\n";
    lastResponse = std::make_unique<SpeakableString>("No aircraft profile is in use");
  }
  // Only the response is updated here; the request argument is left empty.
  updateRecentSpeech(std::nullopt, lastResponse->getDisplayString());
  if (!speechEngine.speakPhrase(lastResponse->getNSSSString())) {
    log << "Speaking response failed: " << lastResponse->getDisplayString() << "\n";
    return false;
  }
  return true;
}
