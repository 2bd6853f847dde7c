/*
 * Opens the live decoder first and reuses the grammar it compiled for both final decoders, one set
 * up for quiet and one for noise. `stopping` is checked once more before the first open.
 */
#include "speech/command_recognizers.h"

bool CommandRecognizers::open(std::filesystem::path const& dataDir, std::string const& jsgf,
                              SpeechDictionary const& dictionary, std::function<bool()> const& stopping) {
  using Surroundings = SpeechRecognizer::Surroundings;
  if (stopping() || !tentative.open(dataDir, jsgf, dictionary, Surroundings::Quiet, nullptr, stopping)) return false;
  // Compiled once: the grammar is as large as a decoder's acoustic model.
  fsg_model_s* const compiled = tentative.commandGrammar();
  return quietFinal.open(dataDir, jsgf, dictionary, Surroundings::Quiet, compiled, stopping) &&
         noisyFinal.open(dataDir, jsgf, dictionary, Surroundings::Noisy, compiled, stopping);
}

void CommandRecognizers::continueCaptureOf(CommandRecognizers& previous) {
  // Only a fresh live utterance begins here; the previous set's running words are not carried
  // over.
  if (previous.tentative.isCapturing()) tentative.recognizeCommandIncrementBegin();
}
