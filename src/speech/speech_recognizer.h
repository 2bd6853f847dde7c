// Decodes command utterances against the plug-in's grammar, compiled from JSGF text into
// the decoder's finite-state-grammar search "command".
#pragma once

#include <string>

#include "speech/hypothesis.h"
#include "speech/speech_recognizer_common.h"

class SpeechRecognizer : public SpeechRecognizerCommon {
 public:
  // The audio a recognizer is for. In noise, our suppressor takes the noise out before the
  // decoder hears it, and the library's front end neither tries again nor keeps a noise
  // floor from one utterance to the next.
  enum class Surroundings { Quiet, Noisy };

  // What a recognizer decodes. Only whole utterances are checked after "simulator", so a
  // live-only recognizer goes without the search that checks them.
  enum class Decodes { WholeUtterances, LiveOnly };

  explicit SpeechRecognizer(std::ostream& log, Decodes decodes = Decodes::WholeUtterances)
      : SpeechRecognizerCommon(log), decodes(decodes) {}
  ~SpeechRecognizer() override = default;

  bool open(std::filesystem::path const& dataDir, std::string const& jsgf, SpeechDictionary const& dictionary,
            Surroundings surroundings = Surroundings::Quiet);
  // Replaces the "command" search, and with it the search that checks a pause phrase heard
  // after "simulator"; on failure the previous "command" search stays. An utterance open on
  // the old search is ended and started again on the new one.
  bool loadGrammar(std::string const& jsgf, SpeechDictionary const& dictionary);
  // Builds the search `name` from the grammar's rule `ruleName`, or its first public rule.
  bool createFSGFromJSGF(std::string const& jsgf, char const* name, char const* ruleName = nullptr);

  void recognizeCommandIncrementBegin();
  Hypothesis recognizeCommandIncrement(std::vector<short> const& samples);
  Hypothesis recognizeCommandIncrementEnd();
  // Decodes a whole utterance; with words found, also measures how well they fit (the
  // same audio decoded again as free phones).
  Hypothesis recognizeCommandFull(std::vector<short> const& samples);
  Hypothesis bestHypothesisOut();

 private:
  static constexpr std::size_t kSettlingSamples = 16000;
  void settleFrontEnd();

  bool hasPhoneSearch = false;
  Decodes decodes;
  bool hasOpenAfterSimulatorSearch = false;
  Surroundings surroundings = Surroundings::Quiet;
};
