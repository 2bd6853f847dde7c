// Decodes command utterances against the plug-in's grammar, compiled from JSGF text into
// the decoder's finite-state-grammar search "command".
#pragma once

#include <functional>
#include <string>

#include "speech/hypothesis.h"
#include "speech/speech_recognizer_common.h"

struct fsg_model_s;

class SpeechRecognizer : public SpeechRecognizerCommon {
 public:
  // The audio a recognizer is for. In noise, our suppressor takes the noise out before the
  // decoder hears it, and the library's front end neither tries again nor keeps a noise
  // floor from one utterance to the next.
  enum class Surroundings { Quiet, Noisy };

  // What a recognizer decodes. Only whole utterances are checked after "simulator", so a
  // live-only recognizer goes without the search that checks them; a whole-utterance one
  // builds it when an utterance first begins with "simulator" (as large as the "command"
  // search, and most pilots never need it).
  enum class Decodes { WholeUtterances, LiveOnly };

  explicit SpeechRecognizer(std::ostream& log, Decodes decodes = Decodes::WholeUtterances)
      : SpeechRecognizerCommon(log), decodes(decodes) {}
  ~SpeechRecognizer() override = default;

  // `compiled`, when given, is `jsgf` as another recognizer compiled it (its
  // commandGrammar()): the decoders share it rather than each holding a copy of their own.
  // `cancelled`, when given, is asked between the costly steps: when it says so, the open
  // ends there and fails.
  bool open(std::filesystem::path const& dataDir, std::string const& jsgf, SpeechDictionary const& dictionary,
            Surroundings surroundings = Surroundings::Quiet, fsg_model_s* compiled = nullptr,
            std::function<bool()> const& cancelled = {});
  // Replaces the "command" search, and with it the search that checks a pause phrase heard
  // after "simulator" (built anew when next needed); on failure the previous "command" search
  // stays. An utterance open on the old search is ended and started again on the new one.
  bool loadGrammar(std::string const& jsgf, SpeechDictionary const& dictionary, fsg_model_s* compiled = nullptr);
  // The grammar of the "command" search as compiled for the decoder; null when there is none.
  // The decoders only read it once their searches are built, so several threads decode with
  // it at once; a search taking it keeps its own reference.
  fsg_model_s* commandGrammar() const;
  // Builds the search `name` from the grammar's rule `ruleName`, or its first public rule.
  bool createFSGFromJSGF(std::string const& jsgf, char const* name, char const* ruleName = nullptr);
  // The grammar's rule `ruleName` (or its first public rule) compiled for this decoder, to be
  // freed with fsg_model_free; null, logged, when it cannot be.
  fsg_model_s* compileGrammar(std::string const& jsgf, char const* ruleName = nullptr);
  // Builds the search `name` on a compiled grammar.
  bool installFSG(fsg_model_s* fsg, char const* name);

  void recognizeCommandIncrementBegin();
  // Whether an utterance begun with recognizeCommandIncrementBegin is still open.
  bool isCapturing() const { return isUtteranceOpen(); }
  Hypothesis recognizeCommandIncrement(std::vector<short> const& samples);
  Hypothesis recognizeCommandIncrementEnd();
  // Decodes a whole utterance; with words found, also measures how well they fit (the
  // same audio decoded again as free phones).
  Hypothesis recognizeCommandFull(std::vector<short> const& samples);
  Hypothesis bestHypothesisOut();

 private:
  static constexpr std::size_t kSettlingSamples = 16000;
  void settleFrontEnd();
  Hypothesis decodeCommandFull(std::vector<short> const& samples);
  // An utterance without audio on `search`, which frees the path of its last one.
  void leaveEmptyPath(char const* search);
  // The search of any command after "simulator", built from the grammar when first needed;
  // false when the grammar lacks its rules or it cannot be built.
  bool ensureOpenAfterSimulatorSearch();
  // One line to the log, written whole: searches are also built on a worker thread.
  void logLine(std::string const& text);

  bool hasPhoneSearch = false;
  Decodes decodes;
  // The grammar the search of any command after "simulator" is built from; empty when there
  // is none to build.
  std::string openAfterSimulatorGrammar;
  enum class Built { Not, Yes, Failed } openAfterSimulatorBuilt = Built::Not;
  Surroundings surroundings = Surroundings::Quiet;
};
