// The recognition engine: three worker threads (audio analysis with wake-word spotting,
// tentative decoding, final decoding and parsing) joined by queues, the recognizers, the
// voice detector, the pronunciation dictionary and the active command grammar.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "speech/command_recognizers.h"
#include "speech/custom_vocabulary.h"
#include "speech/fvad.h"
#include "speech/keyword_recognizer.h"
#include "speech/latest_request_thread.h"
#include "speech/recognition_messages.h"
#include "speech/reference_dictionary.h"
#include "speech/speech_dictionary.h"
#include "speech/synchronized_queue.h"
#include "speech/utterance_capture.h"

class Parser;

class RecognizerProcessor {
 public:
  explicit RecognizerProcessor(std::ostream& log);
  RecognizerProcessor(RecognizerProcessor const&) = delete;
  RecognizerProcessor& operator=(RecognizerProcessor const&) = delete;
  // Stops a grammar rebuild under way, then queues a Quit and joins the workers that run,
  // after they handled everything before it.
  virtual ~RecognizerProcessor();

  // Numbers the input (1 for the first one) and queues it; returns its number. Numbers
  // are unique and increase in queue order, whichever thread queues.
  std::uint64_t enqueueInput(RecognizerInput input);
  std::uint64_t sendQuit();

  // Loads the dictionary, starts the workers and opens the recognizers with the built-in
  // grammar; the custom commands follow through `reloadGrammar`, so that many of them never
  // hold up the start. When it fails after the workers started, they are stopped again: a
  // recognizer that failed to open processes nothing. Called once.
  bool open(std::filesystem::path const& dataDir, CustomCommandRecords const& customCommands);
  // Returns at once; the grammar thread builds grammar and parser from copies of
  // `customCommands` and puts them in use between two utterances of a worker, which goes on
  // with the previous ones until then. A request while one is built replaces any not yet
  // begun: the latest records win. A custom phrase with a word the dictionary lacks is left
  // out. On failure the previous grammar stays and the failure is logged.
  void reloadGrammar(CustomCommandRecords const& customCommands);
  // Waits until the latest requested grammar is in use (or failed), or until `deadline`;
  // true when that came.
  bool waitForGrammar(std::chrono::steady_clock::time_point deadline) {
    return grammarRebuilds.waitUntilIdle(deadline);
  }

  // Opened, and the workers are running (simulator's thread).
  bool isReady() const { return ready; }
  // The pronunciation dictionary loaded by `open` (empty before): the words a custom phrase
  // may use.
  ReferenceDictionary const& getReferenceDictionary() const { return referenceDictionary; }

 protected:
  void audio_worker_thread_proc();
  void tentative_speech_worker_thread_proc();
  void final_speech_worker_thread_proc();
  void processAudio(RecognizerInput const& input) { capture.processAudio(input); }
  // One line to the log from a worker thread.
  void logLine(std::string const& text);
  // Text of whole lines to the log from a worker thread, in one piece.
  void logText(std::string const& text);
  // When set, called on the grammar thread with each new grammar built, before the thread
  // opens decoders on it and waits for the workers' locks to put them in use (tests hold or
  // spoil a rebuild here). Set before the first reloadGrammar; a class whose hook uses its
  // own members stops `grammarRebuilds` in its destructor.
  std::function<void(std::string& jsgf)> grammarBuilt;
  // When set, called on the grammar thread once the decoders of a new grammar are open, before
  // it waits for the workers' locks to swap them in (tests hold a rebuild here). Set as
  // grammarBuilt is.
  std::function<void()> decodersBuilt;
  // One item of the tentative or final worker; what either throws loses only that item.
  void recognizeTentative(TentativeSpeechInput& input);
  void recognizeFinal(FinalSpeechInput& input);

  std::ostream& log;
  std::thread audioWorker;
  std::thread tentativeWorker;
  std::thread finalWorker;
  KeywordRecognizer keywordRecognizer;
  // The decoders of commands on the grammar in use, never null: the tentative one is the
  // tentative worker's (under tentativeMutex), the final ones the final worker's (under
  // finalMutex); the pointer changes under all three locks.
  std::unique_ptr<CommandRecognizers> recognizers;
  FVAD detector;
  // Each worker holds its own lock while it handles one item; open takes all three, in this
  // order, and the grammar thread all three at once, only to swap in what it built.
  std::mutex audioMutex;
  std::mutex tentativeMutex;
  std::mutex finalMutex;
  SynchronizedQueue<RecognizerInput> inputQueue;
  SynchronizedQueue<TentativeSpeechInput> tentativeQueue;
  SynchronizedQueue<FinalSpeechInput> finalQueue;
  SynchronizedQueue<AudioResult> audioResultQueue;
  SynchronizedQueue<SpeechResult> speechResultQueue;
  std::uint64_t inputCounter = 0;  // the last number given; guarded by inputQueue's lock
  std::unique_ptr<Parser> parser;  // guarded by finalMutex once the workers run
  ReferenceDictionary referenceDictionary;
  std::filesystem::path dataDir;  // written by open before the grammar thread starts
  // Whether the recognizers are open: written under all three worker locks, read by each
  // worker under its own.
  bool ready = false;
  // The audio worker's capture state (under audioMutex).
  UtteranceCapture capture{detector, keywordRecognizer, tentativeQueue, finalQueue, audioResultQueue};
  // Builds the grammars asked for by reloadGrammar, one at a time, the latest request only. It
  // reads the reference dictionary, which nobody writes once open returned, opens decoders
  // of its own on the new grammar without any worker lock, and swaps them and the parser in
  // under all three. Declared last, so it goes first; the destructor stops it before
  // anything else.
  LatestRequestThread<CustomCommandRecords> grammarRebuilds{
      log, "the grammar rebuild", [this](CustomCommandRecords const& records) { rebuildGrammar(records); }};

 private:
  bool openLocked();
  // A grammar dictionary: the built-in vocabulary and the words of the custom phrases, with
  // the reference dictionary's pronunciations; false, logged to `messages`, at a word it lacks.
  bool buildGrammarDictionary(SpeechDictionary& dictionary, CustomCommandRecords const& customCommands,
                              std::ostream& messages);
  // The grammar thread's job: builds from `customCommands` and puts the result in use,
  // unless a stop came first.
  void rebuildGrammar(CustomCommandRecords const& customCommands);
  bool buildAndLoadGrammar(CustomCommandRecords const& customCommands, std::ostream& messages);
  void stopWorkers();
};
