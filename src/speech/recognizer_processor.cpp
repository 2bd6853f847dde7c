#include "speech/recognizer_processor.h"

#include <sstream>

#include "commands/distinct_commands.h"
#include "grammar/parser.h"
#include "sim/guarded.h"
#include "sim/quoted_path.h"
#include "speech/audio_analysis.h"

namespace {
constexpr char const* kReferenceDictionaryFile = "full_dictionary.txt";
// Speech less than this far above its background is heard in noise. A quiet cockpit's
// microphone hears its pauses 40 dB and more below the speech; in loud noise, 15 to 20.
// Taking the noise out distorts clean speech a little, hence two final recognizers.
constexpr double kNoisyBelowDb = 30.0;

std::string joinWords(std::vector<std::string> const& words) {
  std::string joined;
  for (auto const& word : words) joined += (joined.empty() ? "" : " ") + word;
  return joined;
}
}  // namespace

void RecognizerProcessor::logLine(std::string const& text) { logText(text + "\n"); }

void RecognizerProcessor::logText(std::string const& text) {
  // Written whole to the stream's buffer: the workers log while the main thread does.
  if (text.empty()) return;
  if (std::streambuf* buffer = log.rdbuf()) {
    buffer->sputn(text.data(), static_cast<std::streamsize>(text.size()));
    buffer->pubsync();
  }
}

RecognizerProcessor::RecognizerProcessor(std::ostream& log)
    : log(log),
      keywordRecognizer(log),
      recognizers(std::make_unique<CommandRecognizers>(log)),
      referenceDictionary(log) {}

RecognizerProcessor::~RecognizerProcessor() {
  // The grammar thread waits for the workers' locks: stopped while the workers still run.
  grammarRebuilds.stop();
  stopWorkers();
}

std::uint64_t RecognizerProcessor::enqueueInput(RecognizerInput input) {
  std::uint64_t number = 0;
  inputQueue.push(std::move(input), [&](RecognizerInput& queued) { number = queued.sequence = ++inputCounter; });
  return number;
}

std::uint64_t RecognizerProcessor::sendQuit() {
  return enqueueInput(RecognizerInput{{}, RecognizerInputType::Quit, 0});
}

void RecognizerProcessor::stopWorkers() {
  if (!audioWorker.joinable() && !tentativeWorker.joinable() && !finalWorker.joinable()) return;
  sendQuit();
  for (std::thread* worker : {&audioWorker, &tentativeWorker, &finalWorker})
    if (worker->joinable()) worker->join();
}

bool RecognizerProcessor::open(std::filesystem::path const& folder, CustomCommandRecords const& customCommands) {
  dataDir = folder;
  // The built-in grammar alone: the custom commands' grammar takes as long as there are
  // commands, and is built on the grammar thread while the simulator goes on.
  bool const opened = openLocked();
  // Stopped with the locks released, so the workers can take theirs and end.
  if (!opened) stopWorkers();
  if (opened && !customCommands.empty()) reloadGrammar(customCommands);
  return opened;
}

bool RecognizerProcessor::openLocked() {
  std::unique_lock audioLock(audioMutex);
  std::unique_lock tentativeLock(tentativeMutex);
  std::unique_lock finalLock(finalMutex);
  ready = false;

  std::filesystem::path const dictionaryPath = dataDir / kReferenceDictionaryFile;
  if (!referenceDictionary.load(dictionaryPath)) {
    log << "Failed to load reference dictionary from file: " << quotedPath(dictionaryPath) << std::endl;
    return false;
  }

  if (!audioWorker.joinable()) audioWorker = std::thread(&RecognizerProcessor::audio_worker_thread_proc, this);
  if (!tentativeWorker.joinable())
    tentativeWorker = std::thread(&RecognizerProcessor::tentative_speech_worker_thread_proc, this);
  if (!finalWorker.joinable()) finalWorker = std::thread(&RecognizerProcessor::final_speech_worker_thread_proc, this);

  detector.setMode(0);
  detector.setSampleRate(16000);
  detector.setFrameLength(160);

  parser = std::make_unique<Parser>(CustomCommandRecords{}, log);
  SpeechDictionary grammarDictionary(log);
  if (!buildGrammarDictionary(grammarDictionary, {}, log)) return false;
  if (!keywordRecognizer.open(dataDir, grammarDictionary)) return false;
  if (!recognizers->open(dataDir, parser->getJsgf(), grammarDictionary)) return false;
  ready = true;
  return true;
}

bool RecognizerProcessor::buildGrammarDictionary(SpeechDictionary& dictionary,
                                                 CustomCommandRecords const& customCommands, std::ostream& messages) {
  dictionary.addDefaultVocabulary();
  if (dictionary.expandFromDictionary(referenceDictionary, customCommandWords(customCommands))) return true;
  messages << "Failed to add custom words to dictionary." << std::endl;
  return false;
}

void RecognizerProcessor::reloadGrammar(CustomCommandRecords const& customCommands) {
  // Copies for the grammar thread: the caller's records may be edited while it reads them.
  CustomCommandRecords copies;
  copies.reserve(customCommands.size());
  for (auto const& record : customCommands)
    copies.push_back(record ? std::make_shared<CustomCommandRecord>(*record) : nullptr);
  grammarRebuilds.request(std::move(copies));
}

void RecognizerProcessor::rebuildGrammar(CustomCommandRecords const& customCommands) {
  // Formatted apart and logged whole: the main thread logs to the same stream meanwhile.
  std::ostringstream messages;
  bool const ok = buildAndLoadGrammar(customCommands, messages);
  if (ok)
    messages << "Loaded the grammar with custom commands." << std::endl;
  else if (!grammarRebuilds.stopping())
    messages << "Failed to reload grammar with custom commands" << std::endl;
  logText(messages.str());
}

bool RecognizerProcessor::buildAndLoadGrammar(CustomCommandRecords const& customCommands, std::ostream& messages) {
  // The same records left out as at open: one unsayable phrase must not keep the old grammar.
  CustomCommandRecords const usable = recordsInVocabulary(customCommands, referenceDictionary, messages);
  if (grammarRebuilds.stopping()) return false;
  auto newParser = std::make_unique<Parser>(usable, messages);
  if (grammarRebuilds.stopping()) return false;
  SpeechDictionary grammarDictionary(messages);
  if (!buildGrammarDictionary(grammarDictionary, usable, messages)) return false;
  std::string jsgf = newParser->getJsgf();
  if (grammarBuilt) grammarBuilt(jsgf);
  auto const stopping = [this] { return grammarRebuilds.stopping(); };
  if (stopping()) return false;

  // The costly part, compiling the grammar into the decoders' searches, takes no worker's
  // lock: the workers go on hearing with the grammar in use meanwhile. The decoders' own
  // messages go to the log as they come.
  auto built = std::make_unique<CommandRecognizers>(log);
  if (!built->open(dataDir, jsgf, grammarDictionary, stopping)) {
    if (!stopping()) messages << "Failed to load new grammar." << std::endl;
    return false;
  }
  if (decodersBuilt) decodersBuilt();
  {
    // Taken together, never holding one while waiting for another: a final decode of a long
    // utterance does not hold up the audio worker meanwhile.
    std::scoped_lock locks(audioMutex, tentativeMutex, finalMutex);
    // Nothing of a rebuild reaches the workers once a stop was asked for.
    if (stopping()) return false;
    built->continueCaptureOf(*recognizers);
    std::swap(recognizers, built);
    parser = std::move(newParser);
  }
  // The decoders of the previous grammar go here, with no worker waiting for them.
  built.reset();
  return true;
}

void RecognizerProcessor::audio_worker_thread_proc() {
  for (;;) {
    RecognizerInput input = inputQueue.get_blocking();
    std::lock_guard lock(audioMutex);
    if (input.type == RecognizerInputType::Quit) {
      tentativeQueue.push(TentativeSpeechInput{input.sequence, TentativeSpeechInputType::Quit, {}});
      finalQueue.push(FinalSpeechInput{input.sequence, FinalSpeechInputType::Quit, {}});
      return;
    }
    if (ready) guarded(log, "the audio worker", [&] { processAudio(input); });
  }
}

void RecognizerProcessor::tentative_speech_worker_thread_proc() {
  for (;;) {
    TentativeSpeechInput input = tentativeQueue.get_blocking();
    std::lock_guard lock(tentativeMutex);
    if (input.type == TentativeSpeechInputType::Quit) return;
    if (!ready) continue;
    guarded(log, "the tentative recognition worker", [&] { recognizeTentative(input); });
  }
}

void RecognizerProcessor::recognizeTentative(TentativeSpeechInput& input) {
  Hypothesis hypothesis;
  switch (input.type) {
    case TentativeSpeechInputType::Begin:
      recognizers->tentative.recognizeCommandIncrementBegin();
      return;
    case TentativeSpeechInputType::Samples:
      hypothesis = recognizers->tentative.recognizeCommandIncrement(input.samples);
      break;
    case TentativeSpeechInputType::End:
      hypothesis = recognizers->tentative.recognizeCommandIncrementEnd();
      break;
    default:
      return;
  }
  SpeechResult result;
  result.isFinal = false;
  result.words = std::move(hypothesis.words);
  result.confidence = static_cast<float>(hypothesis.confidence);
  result.sequence = input.sequence;
  speechResultQueue.push(std::move(result));
}

void RecognizerProcessor::final_speech_worker_thread_proc() {
  for (;;) {
    FinalSpeechInput input = finalQueue.get_blocking();
    std::lock_guard lock(finalMutex);
    if (input.type == FinalSpeechInputType::Quit) return;
    if (!ready || input.type != FinalSpeechInputType::Utterance) continue;
    guarded(log, "the final recognition worker", [&] { recognizeFinal(input); });
  }
}

void RecognizerProcessor::recognizeFinal(FinalSpeechInput& input) {
  bool const noisy = speechOverBackgroundDb(input.samples) < kNoisyBelowDb;
  Hypothesis hypothesis =
      (noisy ? recognizers->noisyFinal : recognizers->quietFinal).recognizeCommandFull(input.samples);
  bool const poorFit = hypothesis.fit && !fitsAsCommand(*hypothesis.fit);
  bool const forced = forcedOntoAPausePhrase(hypothesis);
  if (poorFit)
    logLine("not understood: \"" + joinWords(hypothesis.words) + "\", " + describeFit(*hypothesis.fit));
  else if (forced)
    logLine("not understood: \"" + joinWords(hypothesis.words) + "\", with any command after \"simulator\" it is \"" +
            joinWords(*hypothesis.wordsWithAnyCommandAfterSimulator) + "\"");
  SpeechResult result;
  result.isFinal = true;
  result.words = std::move(hypothesis.words);
  result.confidence = static_cast<float>(hypothesis.confidence);
  result.sequence = input.sequence;
  result.samples = std::move(input.samples);
  result.fit = hypothesis.fit;
  result.rejected = poorFit || forced;
  if (!result.rejected && !result.words.empty())
    result.commands = distinctCommands(parser->full_parser.match(result.words));
  speechResultQueue.push(std::move(result));
}
