/*
 * Runs the audio worker's state machine, one input buffer at a time. Each call updates voice,
 * level and the silent run, keeps the last kPreRoll samples, and then acts on the input type. From
 * idle, voice starts a keyword phase while listening is on, and push-to-talk starts a held
 * capture. A keyword phase ends on silence, or turns into a command capture when the spotter or
 * push-to-talk says so. A capture streams each buffer to the tentative queue, and on its end hands
 * the trimmed, faded utterance to the final queue. Each path posts one report.
 */
#include "speech/utterance_capture.h"

#include <algorithm>

#include "speech/audio_analysis.h"

UtteranceCapture::UtteranceCapture(FVAD& detector, KeywordSpotter& keywords,
                                   SynchronizedQueue<TentativeSpeechInput>& tentativeQueue,
                                   SynchronizedQueue<FinalSpeechInput>& finalQueue,
                                   SynchronizedQueue<AudioResult>& audioResultQueue)
    : detector(detector),
      keywords(keywords),
      tentativeQueue(tentativeQueue),
      finalQueue(finalQueue),
      audioResultQueue(audioResultQueue) {}

void UtteranceCapture::processAudioBasics(std::vector<short> const& samples) {
  if (samples.empty()) return;
  voice = detector.detect(samples);
  level = computeVolumeForWindow(samples);
  // silentRun counts samples since the last voiced buffer. For example, three silent 480-sample
  // buffers after voice give 1440, and the next voiced buffer resets it to 0.
  silentRun = voice ? 0 : silentRun + samples.size();
}

bool UtteranceCapture::silentLongEnough() const {
  if (heldCapture) return true;
  // Until kCommandBegun (4800 samples, 0.3 s) of voice follows the wake word, the longer
  // pauseAfterWakeWord (24000) applies instead of silenceToEnd (12800). A held capture always
  // counts as silent enough, so only the push-to-talk release ends it.
  bool const awaitingCommand = state == RecognizerState::CommandCapture && voiceSinceWakeWord < kCommandBegun;
  return silentRun >= (awaitingCommand ? pauseAfterWakeWord : silenceToEnd);
}

void UtteranceCapture::trimTrailingSilence() {
  // kKept is 4000 samples, a quarter second. With a silentRun of 12800, 8800 samples are cut and
  // 0.25 s of silence stays after the words. The cut never exceeds the utterance's length.
  constexpr std::size_t kKept = 16000 / 4;
  if (heldCapture || silentRun <= kKept) return;
  std::size_t const cut = std::min(utterance.size(), silentRun - kKept);
  utterance.resize(utterance.size() - cut);
}

void UtteranceCapture::keepRecent(std::vector<short> const& samples) {
  recent.insert(recent.end(), samples.begin(), samples.end());
  // Drops the oldest samples from the front, so only the newest 4800 remain.
  if (recent.size() > kPreRoll) recent.erase(recent.begin(), recent.end() - static_cast<std::ptrdiff_t>(kPreRoll));
}

void UtteranceCapture::beginCaptureAfterKeyword(std::uint64_t sequence) {
  // The keyword search is closed before the capture begins, whichever of the two started it.
  keywords.recognizeKeywordIncrementEnd();
  state = RecognizerState::CommandCapture;
  voiceSinceWakeWord = 0;
  postReport();
  // The capture starts with everything heard since the phase began, wake word included.
  tentativeQueue.push(TentativeSpeechInput{sequence, TentativeSpeechInputType::Begin, {}});
  tentativeQueue.push(TentativeSpeechInput{sequence, TentativeSpeechInputType::Samples, utterance});
}

void UtteranceCapture::postReport() {
  // Muted takes precedence over voice, and voice over silence.
  VadState const vad = muted ? VadState::Muted : voice ? VadState::Voice : VadState::Silence;
  audioResultQueue.push(AudioResult{state, level, vad});
}

void UtteranceCapture::processAudio(RecognizerInput const& input) {
  processAudioBasics(input.samples);
  keepRecent(input.samples);
  // Counted before the input type is handled, so a buffer that turns the phase into a capture does
  // not count toward the command.
  if (state == RecognizerState::CommandCapture && voice) voiceSinceWakeWord += input.samples.size();

  bool startsCapture = false;
  switch (input.type) {
    case RecognizerInputType::StartRecording:
      pushToTalk = true;
      // A press during a capture changes only the flag. Outside a capture it asks for a held one.
      startsCapture = state != RecognizerState::CommandCapture;
      break;
    case RecognizerInputType::StopRecording:
      pushToTalk = false;
      break;
    case RecognizerInputType::ListenForKeywordOn:
      listenForKeyword = true;
      break;
    case RecognizerInputType::ListenForKeywordOff:
      listenForKeyword = false;
      // Turning listening off drops a capture in progress: no End and no final utterance are
      // queued.
      if (state == RecognizerState::CommandCapture) state = RecognizerState::Idle;  // abandoned
      break;
    default:
      break;
  }

  // Held push-to-talk, or voice in this buffer, keeps any phase going. Idle has nothing to end.
  bool const ended = state != RecognizerState::Idle && !pushToTalk && !voice && silentLongEnough();

  switch (state) {
    case RecognizerState::Idle:
      utterance.clear();
      keywordSpotted = false;
      heldCapture = false;
      if (voice && listenForKeyword) {
        // The search starts with the audio just before the voice; the capture keeps only
        // this buffer on, since the command decode does better starting at the voice.
        keywords.recognizeKeywordIncrementBegin();
        state = RecognizerState::Keyword;
        // The utterance starts with this buffer only, while the spotter gets recent, which holds
        // this buffer plus what came before it, up to kPreRoll samples in all.
        utterance = input.samples;
        keywordSpotted = keywords.recognizeKeywordIncrement(recent);
        if (keywordSpotted) {
          beginCaptureAfterKeyword(input.sequence);
          return;
        }
      } else if (startsCapture) {
        heldCapture = true;
        tentativeQueue.push(TentativeSpeechInput{input.sequence, TentativeSpeechInputType::Begin, {}});
        state = RecognizerState::CommandCapture;
      }
      break;

    case RecognizerState::Keyword:
      if (!ended) {
        keywordSpotted = keywords.recognizeKeywordIncrement(input.samples);
        utterance.insert(utterance.end(), input.samples.begin(), input.samples.end());
      }
      if (ended) {
        keywords.recognizeKeywordIncrementEnd();
        state = RecognizerState::Idle;
      } else if (keywordSpotted || startsCapture) {
        heldCapture = startsCapture;
        beginCaptureAfterKeyword(input.sequence);
        return;
      }
      break;

    case RecognizerState::CommandCapture:
      if (ended) {
        // The end's tentative result is numbered one less, so the final result counts as newer.
        tentativeQueue.push(TentativeSpeechInput{input.sequence - 1, TentativeSpeechInputType::End, {}});
        state = RecognizerState::Idle;
        postReport();
        trimTrailingSilence();
        fadeWindow(utterance);
        // The utterance is moved out, then cleared so that the next phase starts empty.
        finalQueue.push(FinalSpeechInput{input.sequence, FinalSpeechInputType::Utterance, std::move(utterance)});
        utterance.clear();
        return;
      }
      tentativeQueue.push(TentativeSpeechInput{input.sequence, TentativeSpeechInputType::Samples, input.samples});
      utterance.insert(utterance.end(), input.samples.begin(), input.samples.end());
      break;
  }
  postReport();
}
