// The recognition engine: three worker threads (audio analysis with wake-word spotting,
// tentative decoding, final decoding and parsing) joined by queues, the recognizers, the
// voice detector, the pronunciation dictionary and the active command grammar.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <ostream>
#include <thread>

#include "speech/custom_vocabulary.h"
#include "speech/fvad.h"
#include "speech/keyword_recognizer.h"
#include "speech/recognition_messages.h"
#include "speech/reference_dictionary.h"
#include "speech/speech_dictionary.h"
#include "speech/speech_recognizer.h"
#include "speech/synchronized_queue.h"
#include "speech/utterance_capture.h"

class Parser;

class RecognizerProcessor {
 public:
  explicit RecognizerProcessor(std::ostream& log);
  RecognizerProcessor(RecognizerProcessor const&) = delete;
  RecognizerProcessor& operator=(RecognizerProcessor const&) = delete;
  // Queues a Quit and joins the workers that run, after they handled everything before it.
  virtual ~RecognizerProcessor();

  // Numbers the input (1 for the first one) and queues it; returns its number. Numbers
  // are unique and increase in queue order, whichever thread queues.
  std::uint64_t enqueueInput(RecognizerInput input);
  std::uint64_t sendQuit();

  // Loads the dictionary, starts the workers, builds the grammar and opens the recognizers.
  // A custom phrase with a word the dictionary lacks is left out. When it fails after the
  // workers started, they are stopped again: a recognizer that failed to open processes
  // nothing.
  bool open(std::filesystem::path const& dataDir, CustomCommandRecords const& customCommands);
  // Replaces grammar and parser with ones built from `customCommands`; on failure the
  // previous ones stay. `dataDir` is not used.
  bool reloadGrammar(std::filesystem::path const& dataDir, CustomCommandRecords const& customCommands);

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
  // One item of the tentative or final worker; what either throws loses only that item.
  void recognizeTentative(TentativeSpeechInput& input);
  void recognizeFinal(FinalSpeechInput& input);

  std::ostream& log;
  std::thread audioWorker;
  std::thread tentativeWorker;
  std::thread finalWorker;
  KeywordRecognizer keywordRecognizer;
  SpeechRecognizer tentativeRecognizer;
  SpeechRecognizer finalRecognizer;
  SpeechRecognizer noisyFinalRecognizer;  // for utterances in noise
  FVAD detector;
  // Each worker holds its own lock while it handles one item; open and reloadGrammar take
  // all three, in this order.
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
  // Whether the recognizers are open: written under all three worker locks, read by each
  // worker under its own.
  bool ready = false;
  // The audio worker's capture state (under audioMutex).
  UtteranceCapture capture{detector, keywordRecognizer, tentativeQueue, finalQueue, audioResultQueue};

 private:
  bool openLocked(std::filesystem::path const& dataDir, CustomCommandRecords const& customCommands);
  // A grammar dictionary: the built-in vocabulary and the words of the custom phrases, with
  // the reference dictionary's pronunciations; false, logged, at a word it lacks.
  bool buildGrammarDictionary(SpeechDictionary& dictionary, CustomCommandRecords const& customCommands);
  void stopWorkers();
};
