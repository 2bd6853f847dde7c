// The three decoders of commands (running words while the pilot speaks, whole utterances in
// quiet, whole utterances in noise), opened together on one grammar, which they share. A new
// grammar gets a new set, opened while the set in use goes on hearing, and then swapped in.
#pragma once

#include <filesystem>
#include <functional>
#include <ostream>
#include <string>

#include "speech/speech_dictionary.h"
#include "speech/speech_recognizer.h"

class CommandRecognizers {
 public:
  explicit CommandRecognizers(std::ostream& log)
      : tentative(log, SpeechRecognizer::Decodes::LiveOnly), quietFinal(log), noisyFinal(log) {}

  // Opens the three on `jsgf` (compiled once) with the words of `dictionary`. `stopping` is
  // asked between the steps: when it says so, the open ends early and fails.
  bool open(std::filesystem::path const& dataDir, std::string const& jsgf, SpeechDictionary const& dictionary,
            std::function<bool()> const& stopping = [] { return false; });

  // Takes over the running utterance of the set in use: a capture under way goes on with
  // this set's live decoder (its running words start again from here).
  void continueCaptureOf(CommandRecognizers& previous);

  SpeechRecognizer tentative;
  SpeechRecognizer quietFinal;
  SpeechRecognizer noisyFinal;
};
