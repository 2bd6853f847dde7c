// The audio worker's handling of each input: level and voice of the buffer, push-to-talk and
// wake word, and the capture state machine (idle, keyword, command) that cuts utterances
// and hands them to the tentative and final workers. Runs on the audio worker only.
#pragma once

#include <cstdint>
#include <vector>

#include "speech/fvad.h"
#include "speech/keyword_spotter.h"
#include "speech/recognition_messages.h"
#include "speech/synchronized_queue.h"

class UtteranceCapture {
 public:
  UtteranceCapture(FVAD& detector, KeywordSpotter& keywords, SynchronizedQueue<TentativeSpeechInput>& tentativeQueue,
                   SynchronizedQueue<FinalSpeechInput>& finalQueue, SynchronizedQueue<AudioResult>& audioResultQueue);

  // Handles one input of any kind but Quit and posts exactly one report.
  void processAudio(RecognizerInput const& input);
  // Detector and level for one buffer; a buffer without samples changes neither.
  void processAudioBasics(std::vector<short> const& samples);
  // How much silence ends a keyword phase or a capture that push-to-talk does not hold
  // (samples at 16 kHz): a pause between words goes on.
  void setSilenceToEnd(std::size_t samples) { silenceToEnd = samples; }
  static constexpr std::size_t kSilenceToEnd = 16000 * 8 / 10;
  // How much silence ends a capture begun by the wake word before the command has begun: a
  // pilot may wait after "copilot" longer than between the words of a command.
  void setPauseAfterWakeWord(std::size_t samples) { pauseAfterWakeWord = samples; }
  static constexpr std::size_t kPauseAfterWakeWord = 16000 * 3 / 2;
  // Voice after the wake word that shows the command has begun: more than the wake word's
  // own end and the detector's hangover after it, less than any command.
  static constexpr std::size_t kCommandBegun = 16000 * 3 / 10;
  // Audio kept from before the detector hears voice: it is slow to hear the onset of a word
  // (the "c" of "copilot"), and the wake-word search needs the background before it.
  static constexpr std::size_t kPreRoll = 16000 * 3 / 10;

  RecognizerState getState() const { return state; }
  bool hasVoice() const { return voice; }
  double getLevel() const { return level; }
  bool isPushToTalk() const { return pushToTalk; }
  bool isListeningForKeyword() const { return listenForKeyword; }
  std::vector<short> const& getUtterance() const { return utterance; }

 private:
  void postReport();
  void keepRecent(std::vector<short> const& samples);
  // The wake word was spotted, or push-to-talk pressed, during a keyword phase.
  void beginCaptureAfterKeyword(std::uint64_t sequence);
  bool silentLongEnough() const;
  // Cuts the silence that ended the capture down to what a decoder wants after the words.
  void trimTrailingSilence();

  FVAD& detector;
  KeywordSpotter& keywords;
  SynchronizedQueue<TentativeSpeechInput>& tentativeQueue;
  SynchronizedQueue<FinalSpeechInput>& finalQueue;
  SynchronizedQueue<AudioResult>& audioResultQueue;

  RecognizerState state = RecognizerState::Idle;
  std::vector<short> utterance;  // audio since the keyword phase or the capture began
  std::vector<short> recent;     // the last kPreRoll samples, the current buffer's included
  bool voice = false;            // detector answer for the last buffer with samples
  bool muted = false;            // reported as Muted; no input sets it
  bool pushToTalk = false;
  bool listenForKeyword = true;
  bool keywordSpotted = false;
  double level = 0.0;  // dBFS of the last buffer with samples
  std::size_t silentRun = 0;  // samples since the detector last heard voice
  std::size_t silenceToEnd = kSilenceToEnd;
  std::size_t pauseAfterWakeWord = kPauseAfterWakeWord;
  // Samples of the buffers with voice since the wake word began the capture.
  std::size_t voiceSinceWakeWord = 0;
  bool heldCapture = false;  // the capture began with push-to-talk: the release ends it
};
