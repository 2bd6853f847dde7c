#include "speech/speech_recognizer.h"

#include <pocketsphinx.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>

namespace {
constexpr char const* kCommandSearch = "command";
constexpr char const* kPhoneSearch = "phones";
// The same grammar with any command after "simulator", not only the pause phrases.
constexpr char const* kOpenAfterSimulatorSearch = "open_after_simulator";
constexpr char const* kOpenAfterSimulatorRule = "\npublic <open_after_simulator> = <simulator> <command_rle>;\n";
constexpr float kLanguageWeight = 6.5f;

// The rule of that name: the grammar names it "<grammar.name>", and the library's own
// look-up by name finds none.
jsgf_rule_t* findRule(jsgf_t* grammar, std::string const& name) {
  std::string const ending = "." + name + ">";
  for (jsgf_rule_iter_t* at = jsgf_rule_iter(grammar); at != nullptr; at = jsgf_rule_iter_next(at)) {
    jsgf_rule_t* rule = jsgf_rule_iter_rule(at);
    std::string const ruleName = jsgf_rule_name(rule);
    if (ruleName.size() > ending.size() &&
        ruleName.compare(ruleName.size() - ending.size(), ending.size(), ending) == 0) {
      jsgf_rule_iter_free(at);
      return rule;
    }
  }
  return nullptr;
}
}  // namespace

bool SpeechRecognizer::open(std::filesystem::path const& dataDir, std::string const& jsgf,
                            SpeechDictionary const& dictionary, Surroundings heardIn, fsg_model_s* compiled,
                            std::function<bool()> const& cancelled) {
  auto const goOn = [&] { return !cancelled || !cancelled(); };
  surroundings = heardIn;
  // After our suppressor, the library's own noise removal took speech away too (commands
  // right in noise: 75% with it, 83% without), and its silence detection, judging by a noise
  // floor carried over from the utterances before, made the phone search hear speech where
  // the command's path has silence, so that commands were not understood depending on what
  // came before (commands after "copilot" in noise: 60% right with it, 78% without). In
  // quiet both help.
  bool const noisy = surroundings == Surroundings::Noisy;
  if (!setUpDecoder(dataDir, noisy ? LibraryNoiseTracking::Off : LibraryNoiseTracking::On) || !goOn()) return false;
  // Compiling a large grammar and building its search each take a while: a stop may come
  // between them.
  fsg_model_s* const own = compiled == nullptr ? compileGrammar(jsgf) : nullptr;
  bool const loaded = (compiled != nullptr || own != nullptr) && goOn() &&
                      loadGrammar(jsgf, dictionary, compiled != nullptr ? compiled : own);
  // The decoder keeps its own reference when it took the grammar.
  if (own != nullptr) fsg_model_free(own);
  if (!loaded || !goOn()) return false;
  // Without a phone language model the search is a free loop over every phone; context-
  // independent phones keep it cheap.
  cmd_ln_set_boolean_r(config, "-allphone_ci", TRUE);
  hasPhoneSearch = ps_set_allphone(decoder, kPhoneSearch, nullptr) == 0;
  if (!hasPhoneSearch) log << "No phone-loop search: every utterance counts as a command." << std::endl;
  // Nothing selects this search on a command recognizer: a keyword file that cannot be
  // made leaves it out.
  if (!setUpKeywordSearch(false) || !goOn()) return false;
  // Without noise tracking the front end keeps nothing between utterances: nothing to settle.
  if (!noisy) settleFrontEnd();
  return true;
}

void SpeechRecognizer::settleFrontEnd() {
  // The front end's noise estimate carries over from one utterance to the next, and a
  // settled one hears far better (a tenth more commands right) than a fresh one: the
  // first utterance after an open would lose that. Quiet audio settles it as utterances
  // with quiet around them do. The front end is the same whichever search listens: the
  // phone loop does it in a third of the grammar's time.
  beginUtterance(hasPhoneSearch ? kPhoneSearch : kCommandSearch);
  processSamples(std::vector<short>(kSettlingSamples, 0), true);
  endUtterance();
  // The phone search keeps its path until its next utterance, which a live-only recognizer
  // never has: leave it an empty one.
  if (hasPhoneSearch) {
    beginUtterance(kPhoneSearch);
    endUtterance();
  }
}

bool SpeechRecognizer::loadGrammar(std::string const& jsgf, SpeechDictionary const& dictionary,
                                   fsg_model_s* compiled) {
  if (decoder == nullptr) return false;
  // Replacing the search frees the one an open utterance runs on: end that utterance first
  // and start it again on whichever search is "command" afterwards, so a capture under way
  // goes on (its running words start again from here).
  bool const reopen = isUtteranceOpen();
  if (reopen) endUtterance();
  addWords(dictionary);
  bool const loaded = compiled != nullptr ? installFSG(compiled, kCommandSearch) : createFSGFromJSGF(jsgf, kCommandSearch);
  if (loaded && decodes == Decodes::WholeUtterances) {
    // The search that checks a pause phrase heard after "simulator" now checks against the
    // old grammar: it goes, to be built from the new one when next needed. A grammar without
    // the rules it is made of (a test's) goes without, and such words are taken as heard.
    if (openAfterSimulatorBuilt == Built::Yes) ps_unset_search(decoder, kOpenAfterSimulatorSearch);
    openAfterSimulatorBuilt = Built::Not;
    bool const hasItsRules =
        jsgf.find("\n<simulator> =") != std::string::npos && jsgf.find("\n<command_rle> =") != std::string::npos;
    openAfterSimulatorGrammar = hasItsRules ? jsgf + kOpenAfterSimulatorRule : std::string();
  }
  if (reopen) beginUtterance(kCommandSearch);
  return loaded;
}

bool SpeechRecognizer::ensureOpenAfterSimulatorSearch() {
  if (openAfterSimulatorBuilt == Built::Not && !openAfterSimulatorGrammar.empty())
    openAfterSimulatorBuilt =
        createFSGFromJSGF(openAfterSimulatorGrammar, kOpenAfterSimulatorSearch, "open_after_simulator") ? Built::Yes
                                                                                                         : Built::Failed;
  return openAfterSimulatorBuilt == Built::Yes;
}

void SpeechRecognizer::logLine(std::string const& text) {
  std::string const line = text + "\n";
  if (std::streambuf* buffer = log.rdbuf()) {
    buffer->sputn(line.data(), static_cast<std::streamsize>(line.size()));
    buffer->pubsync();
  }
}

bool SpeechRecognizer::createFSGFromJSGF(std::string const& jsgf, char const* name, char const* ruleName) {
  fsg_model_t* fsg = compileGrammar(jsgf, ruleName);
  if (fsg == nullptr) return false;
  bool const installed = installFSG(fsg, name);
  // The decoder keeps its own reference when it took the grammar.
  fsg_model_free(fsg);
  return installed;
}

fsg_model_s* SpeechRecognizer::compileGrammar(std::string const& jsgf, char const* ruleName) {
  if (decoder == nullptr) return nullptr;
  jsgf_t* grammar = jsgf_parse_string(jsgf.c_str(), nullptr);
  if (grammar == nullptr) {
    logLine("Error parsing JSGF grammar.");
    return nullptr;
  }
  jsgf_rule_t* rule = ruleName != nullptr ? findRule(grammar, ruleName) : jsgf_get_public_rule(grammar);
  if (rule == nullptr) {
    logLine(std::string("Error getting ") + (ruleName != nullptr ? ruleName : "first public") + " JSGF rule");
    jsgf_grammar_free(grammar);
    return nullptr;
  }
  fsg_model_t* fsg = jsgf_build_fsg(grammar, rule, ps_get_logmath(decoder), kLanguageWeight);
  jsgf_grammar_free(grammar);
  if (fsg == nullptr) logLine("Error building FSG from JSGF");
  return fsg;
}

bool SpeechRecognizer::installFSG(fsg_model_s* fsg, char const* name) {
  if (ps_set_fsg(decoder, name, fsg) == 0) return true;
  logLine(std::string("Error creating \"") + name + "\" fsg.");
  return false;
}

fsg_model_s* SpeechRecognizer::commandGrammar() const {
  return decoder != nullptr ? ps_get_fsg(decoder, kCommandSearch) : nullptr;
}

void SpeechRecognizer::recognizeCommandIncrementBegin() {
  setNoiseSuppression(false);
  beginUtterance(kCommandSearch);
}

Hypothesis SpeechRecognizer::recognizeCommandIncrement(std::vector<short> const& samples) {
  processSamples(samples, false);
  return bestHypothesisOut();
}

Hypothesis SpeechRecognizer::recognizeCommandIncrementEnd() {
  endUtterance();
  Hypothesis hypothesis = bestHypothesisOut();
  leaveEmptyPath(kCommandSearch);
  return hypothesis;
}

Hypothesis SpeechRecognizer::recognizeCommandFull(std::vector<short> const& samples) {
  Hypothesis hypothesis = decodeCommandFull(samples);
  // A search keeps the path of its last utterance, as large as the utterance was long, until
  // its next utterance starts: the words are out, leave it an empty one.
  leaveEmptyPath(kCommandSearch);
  if (openAfterSimulatorBuilt == Built::Yes) leaveEmptyPath(kOpenAfterSimulatorSearch);
  return hypothesis;
}

void SpeechRecognizer::leaveEmptyPath(char const* search) {
  beginUtterance(search);
  endUtterance();
}

Hypothesis SpeechRecognizer::decodeCommandFull(std::vector<short> const& samples) {
  // With the library's noise removal off after it, the high setting gets more commands right
  // in noise than the moderate one, and rejects more speech that is no command.
  setNoiseSuppression(surroundings == Surroundings::Noisy, NoiseSuppressor::Strength::High);
  beginUtterance(kCommandSearch);
  processSamples(samples, true);
  endUtterance();
  Hypothesis hypothesis = bestHypothesisOut();
  if (!hasPhoneSearch || hypothesis.words.empty()) return hypothesis;
  int const frames = ps_get_n_frames(decoder);
  std::vector<ScoredSpan> const words = pathSpans();
  beginUtterance(kPhoneSearch);
  processSamples(samples, true);
  endUtterance();
  if (frames > 0) hypothesis.fit = measureFit(words, pathSpans(), frames);
  // The phone search frees its path when the next utterance on it starts, but never when
  // the decoder goes: leave it an empty one.
  leaveEmptyPath(kPhoneSearch);
  if (beginsWithSimulator(hypothesis.words) && ensureOpenAfterSimulatorSearch()) {
    beginUtterance(kOpenAfterSimulatorSearch);
    processSamples(samples, true);
    endUtterance();
    hypothesis.wordsWithAnyCommandAfterSimulator = filterSegmentWords(segmentWords());
  }
  return hypothesis;
}

Hypothesis SpeechRecognizer::bestHypothesisOut() {
  Hypothesis hypothesis;
  hypothesis.words = filterSegmentWords(segmentWords());
  int32 score = 0;
  bool const hasHypothesis = decoder != nullptr && ps_get_hyp(decoder, &score) != nullptr;
  hypothesis.confidence = confidenceFromScore(hasHypothesis ? std::optional<int>(score) : std::nullopt);
  return hypothesis;
}
