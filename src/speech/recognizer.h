// The recognition pipeline's front end, owned by the plug-in object: microphone and speaker,
// the inputs of push-to-talk, wake-word listening and muting, and the per-frame drain of
// recognition results into the latest results and the commands to run.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "speech/audio_in.h"
#include "speech/audio_out.h"
#include "speech/recognizer_processor.h"

// What recognizing recorded audio yields: the first command of the final result (null when
// the words made none), the words and the confidence.
struct RecognitionOutcome {
  std::unique_ptr<Command const> command;
  std::string words;
  double confidence = 0.0;
};

class Recognizer : protected RecognizerProcessor {
 public:
  using ResultCallback = std::function<void(SpeechResult const&)>;
  using CommandCallback = std::function<void(std::unique_ptr<Command const> const&)>;

  explicit Recognizer(std::ostream& log);
  ~Recognizer() override;

  // With `withAudio`, first opens the microphone (feeding `sendSamples`) and the speaker.
  // On failure nothing runs afterwards: the devices are closed again and the workers stop.
  bool open(std::filesystem::path const& dataDir, CustomCommandRecords const& customCommands, bool withAudio);
  using RecognizerProcessor::isReady;
  using RecognizerProcessor::reloadGrammar;
  using RecognizerProcessor::waitForGrammar;
  using RecognizerProcessor::getReferenceDictionary;

  // Each queues one input and returns its number. `sendSamples` runs on the audio
  // system's thread and only copies the buffer.
  std::uint64_t sendSamples(short const* samples, unsigned long count);
  std::uint64_t startRecording();
  std::uint64_t stopRecording();
  std::uint64_t setListenForKeyword(bool listen);
  std::uint64_t muteVAD(bool mute);

  // Without `waitFor`: takes every waiting result without waiting, calls `onResult` (when
  // set) with each but a tentative result older than the latest final one, then keeps it as
  // the latest of its kind and calls `onCommand` for each command of a final result, in order. With `waitFor` = n: waits (within a time limit)
  // for the result numbered n, keeping each result taken and calling nothing. Then takes
  // the audio reports, keeping the last.
  void processResults(ResultCallback const& onResult, CommandCallback const& onCommand,
                      std::optional<std::uint64_t> waitFor = std::nullopt);

  std::string getLatestFinalSpokenWords() const;
  std::string getLatestTentativeSpokenWords() const;
  // The words of the more recent of the two latest results (the final one when equal).
  std::string getLatestSpokenWords() const;

  // Run recorded audio through the pipeline as a push-to-talk utterance and wait, within a
  // time limit, for its final result. Each of the three first waits, within the same limit,
  // for a grammar being rebuilt, so that recorded audio always meets the latest one. The command is moved out of the latest final result,
  // which keeps the other parses.
  RecognitionOutcome recognizeSamples(std::vector<short> const& samples);
  // Run recorded audio through the listening path, as a microphone would feed it without
  // push-to-talk: only a wake word starts a capture. `woke` tells whether one did; then
  // waits, within a time limit, for the capture's final result.
  RecognitionOutcome listenToSamples(std::vector<short> const& samples, bool& woke);
  RecognitionOutcome recognizeWav(std::filesystem::path const& path);

  AudioResult const& getLatestAudioResult() const { return latestAudioResult; }
  SpeechResult const& getLatestTentativeResult() const { return latestTentativeResult; }
  SpeechResult const& getLatestFinalResult() const { return latestFinalResult; }
  AudioIn& getAudioIn() { return audioIn; }
  AudioOut& getAudioOut() { return audioOut; }

 private:
  std::uint64_t enqueueOfKind(RecognizerInputType type);
  void keepResult(SpeechResult result);
  void takeAudioReports();
  // Takes the audio reports of `count` inputs (each input posts one), within a time limit;
  // true when one of them shows a capture.
  // Waits for a grammar being rebuilt, until `deadline`; logs when it did not come.
  void awaitGrammar(std::chrono::steady_clock::time_point deadline);
  bool captureInReports(std::size_t count, std::chrono::steady_clock::time_point deadline);
  RecognitionOutcome outcomeOfLatestFinal();
  SpeechResult const& latestResult() const;
  // Takes results, keeping each, until `done` says so or `deadline` passes (false then).
  bool takeResultsUntil(std::function<bool(SpeechResult const&)> const& done,
                        std::chrono::steady_clock::time_point deadline);

  std::ostream& log;
  AudioIn audioIn;
  AudioOut audioOut;
  // Touched on the simulator's thread only.
  AudioResult latestAudioResult{RecognizerState::Idle, -1000.0, VadState::Silence};
  SpeechResult latestTentativeResult;
  SpeechResult latestFinalResult;
};
