#include "speech/command_recognizers.h"

bool CommandRecognizers::open(std::filesystem::path const& dataDir, std::string const& jsgf,
                              SpeechDictionary const& dictionary, std::function<bool()> const& stopping) {
  if (stopping() || !tentative.open(dataDir, jsgf, dictionary)) return false;
  // Compiled once: the grammar is as large as a decoder's acoustic model.
  fsg_model_s* const compiled = tentative.commandGrammar();
  if (stopping() || !quietFinal.open(dataDir, jsgf, dictionary, SpeechRecognizer::Surroundings::Quiet, compiled))
    return false;
  return !stopping() && noisyFinal.open(dataDir, jsgf, dictionary, SpeechRecognizer::Surroundings::Noisy, compiled);
}

void CommandRecognizers::continueCaptureOf(CommandRecognizers& previous) {
  if (previous.tentative.isCapturing()) tentative.recognizeCommandIncrementBegin();
}
