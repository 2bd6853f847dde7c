/*
 * Drives the recognition processor from the simulator's thread. Each input is queued with a
 * number, and results come back on queues that are drained into the latest tentative and final
 * results and the latest audio report. Recorded audio is replayed as a microphone would feed it:
 * start, samples, release and trailing silence for push-to-talk, or 160-sample frames after
 * switching on wake-word listening. The caller then waits until a final result numbered within the
 * replayed inputs arrives, or until a deadline passes.
 */
#include "speech/recognizer.h"

#include <algorithm>
#include <sstream>

#include "speech/wav_file.h"

namespace {

// How long recorded audio may take to come back as a final result: a fixed margin for a
// loaded machine, and a few times the audio's own length for long recordings.
std::chrono::steady_clock::duration resultTimeLimit(std::size_t sampleCount) {
  // Samples / 16 gives milliseconds at 16 kHz: 48000 samples are 3000 ms, so the limit is 30 s +
  // 12 s = 42 s; zero samples give the 30 s margin alone.
  auto const audioLength = std::chrono::milliseconds(sampleCount / 16);  // 16 samples per ms
  return std::chrono::seconds(30) + 4 * audioLength;
}

// Silent detector frames (10 ms each), sent one by one after recorded audio: enough to
// outlast the detector's hangover, so that an utterance whose last buffer held voice ends.
constexpr int kTrailingSilentFrames = 30;
std::vector<short> const& silentFrame() {
  // Built once, on first use, and shared by every call.
  static std::vector<short> const silence(160, 0);
  return silence;
}

std::string joinWords(std::vector<std::string> const& words) {
  std::string joined;
  for (auto const& word : words) {
    // Compares addresses, not text, so a repeated word still gets its space; only the first
    // element has none before it.
    if (&word != &words.front()) joined += ' ';
    joined += word;
  }
  return joined;
}

}  // namespace

Recognizer::Recognizer(std::ostream& log) : RecognizerProcessor(log), log(log), audioIn(log), audioOut(log) {}

Recognizer::~Recognizer() {
  // No buffer arrives once the devices are closed; the processor then stops its workers.
  audioIn.close();
  audioOut.close();
  latestTentativeResult = SpeechResult();
  latestFinalResult = SpeechResult();
}

bool Recognizer::open(std::filesystem::path const& dataDir, CustomCommandRecords const& customCommands,
                      bool withAudio) {
  if (withAudio) {
    audioIn.sampleConsumer = [this](short* samples, unsigned long count) { sendSamples(samples, count); };
    if (!audioIn.open()) {
      log << "Can't open the audio input device" << std::endl;
      return false;
    }
    if (!audioOut.open()) {
      log << "Can't open the audio output device" << std::endl;
      // The microphone, already open, is closed, so nothing feeds the queue after a failed open.
      audioIn.close();
      return false;
    }
    log << "Audio input device: " << audioIn.getDeviceName() << "\n"
        << "Audio output device: " << audioOut.getDeviceName() << std::endl;
  }
  // When the processor fails, both devices are closed, also when `withAudio` was false and they
  // were never opened.
  if (RecognizerProcessor::open(dataDir, customCommands)) return true;
  audioIn.close();
  audioOut.close();
  return false;
}

std::uint64_t Recognizer::sendSamples(short const* samples, unsigned long count) {
  // enqueueInput numbers the input as it is queued, so the number returned orders it among every
  // input, those from the simulator's thread included.
  return enqueueInput(RecognizerInput{std::vector<short>(samples, samples + count), RecognizerInputType::Samples, 0});
}

std::uint64_t Recognizer::enqueueOfKind(RecognizerInputType type) { return enqueueInput(RecognizerInput{{}, type, 0}); }

std::uint64_t Recognizer::startRecording() { return enqueueOfKind(RecognizerInputType::StartRecording); }

std::uint64_t Recognizer::stopRecording() { return enqueueOfKind(RecognizerInputType::StopRecording); }

std::uint64_t Recognizer::setListenForKeyword(bool listen) {
  return enqueueOfKind(listen ? RecognizerInputType::ListenForKeywordOn : RecognizerInputType::ListenForKeywordOff);
}

std::uint64_t Recognizer::muteVAD(bool mute) {
  return enqueueOfKind(mute ? RecognizerInputType::MuteVAD : RecognizerInputType::UnmuteVAD);
}

void Recognizer::keepResult(SpeechResult result) {
  (result.isFinal ? latestFinalResult : latestTentativeResult) = std::move(result);
}

void Recognizer::takeAudioReports() {
  while (std::optional<AudioResult> report = audioResultQueue.get()) latestAudioResult = *report;
}

bool Recognizer::takeResultsUntil(std::function<bool(SpeechResult const&)> const& done,
                                  std::chrono::steady_clock::time_point deadline) {
  for (;;) {
    std::optional<SpeechResult> result = speechResultQueue.get_blocking_until(deadline);
    if (!result) return false;
    // `done` sees the result before it is moved into the latest results.
    bool const last = done(*result);
    // A result that does not end the wait is kept too, so the latest results stay current.
    keepResult(std::move(*result));
    if (last) return true;
  }
}

void Recognizer::processResults(ResultCallback const& onResult, CommandCallback const& onCommand,
                                std::optional<std::uint64_t> waitFor) {
  if (waitFor) {
    std::uint64_t const wanted = *waitFor;
    // No audio length is known here, so only the fixed 30 s margin is waited.
    if (!takeResultsUntil([wanted](SpeechResult const& result) { return result.sequence == wanted; },
                          std::chrono::steady_clock::now() + resultTimeLimit(0)))
      log << "No recognition result numbered " << wanted << " came in time." << std::endl;
  } else {
    while (std::optional<SpeechResult> result = speechResultQueue.get()) {
      // A tentative decode can finish after the final one of its utterance: the words shown
      // never go back to it.
      bool const stale = !result->isFinal && result->sequence <= latestFinalResult.sequence;
      if (onResult && !stale) onResult(*result);
      bool const isFinal = result->isFinal;
      keepResult(std::move(*result));
      // The commands are read from latestFinalResult, where the result was moved.
      if (isFinal && onCommand)
        for (auto const& command : latestFinalResult.commands) onCommand(command);
    }
  }
  takeAudioReports();
}

std::string Recognizer::getLatestFinalSpokenWords() const { return joinWords(latestFinalResult.words); }

std::string Recognizer::getLatestTentativeSpokenWords() const { return joinWords(latestTentativeResult.words); }

SpeechResult const& Recognizer::latestResult() const {
  return latestTentativeResult.sequence > latestFinalResult.sequence ? latestTentativeResult : latestFinalResult;
}

std::string Recognizer::getLatestSpokenWords() const { return joinWords(latestResult().words); }

RecognitionOutcome Recognizer::recognizeSamples(std::vector<short> const& samples) {
  RecognitionOutcome outcome;
  // A recognizer that is not open has no workers: nothing would ever answer.
  if (!isReady()) {
    log << "Failed to recognize samples: the recognizer is not open." << std::endl;
    return outcome;
  }
  // One deadline covers the grammar wait and the result wait together.
  auto const deadline = std::chrono::steady_clock::now() + resultTimeLimit(samples.size());
  awaitGrammar(deadline);
  // The inputs from `first` to `last` are all the ones this call queues, so a final result
  // numbered among them belongs to this recording, whether it ended at the release or in the
  // silence after it.
  std::uint64_t const first = startRecording();
  enqueueInput(RecognizerInput{samples, RecognizerInputType::Samples, 0});
  stopRecording();
  std::uint64_t last = 0;
  // 30 silent frames, 300 ms of zeros, follow the release; `last` keeps the number of the final
  // one.
  for (int frame = 0; frame < kTrailingSilentFrames; ++frame)
    last = enqueueInput(RecognizerInput{silentFrame(), RecognizerInputType::Samples, 0});

  // The utterance ends at the release or, when its last buffer held voice, in the silence.
  auto const isOurs = [first, last](SpeechResult const& result) {
    return result.isFinal && result.sequence >= first && result.sequence <= last;
  };
  bool const answered = takeResultsUntil(isOurs, deadline);
  // Reports are taken even on a timeout, so the latest audio state stays current.
  takeAudioReports();
  if (!answered) {
    log << "Failed to recognize samples: no final result came in time." << std::endl;
    return outcome;
  }
  return outcomeOfLatestFinal();
}

void Recognizer::awaitGrammar(std::chrono::steady_clock::time_point deadline) {
  // The result of the wait only decides the log line: recognition goes on either way.
  if (!waitForGrammar(deadline))
    log << "The new grammar was not in use in time: recognizing with the previous one." << std::endl;
}

RecognitionOutcome Recognizer::outcomeOfLatestFinal() {
  RecognitionOutcome outcome;
  if (!latestFinalResult.commands.empty()) {
    // Moved out and erased, so the latest result never holds a null command.
    outcome.command = std::move(latestFinalResult.commands.front());
    latestFinalResult.commands.erase(latestFinalResult.commands.begin());
  }
  // Words and confidence come from the more recent of the two latest results, which is a tentative
  // one when it is numbered above the final one.
  outcome.words = getLatestSpokenWords();
  outcome.confidence = static_cast<double>(latestResult().confidence);
  return outcome;
}

bool Recognizer::captureInReports(std::size_t count, std::chrono::steady_clock::time_point deadline) {
  bool captured = false;
  for (std::size_t taken = 0; taken < count; ++taken) {
    std::optional<AudioResult> report = audioResultQueue.get_blocking_until(deadline);
    // A timeout ends the count early, and the reports seen so far decide.
    if (!report) break;
    latestAudioResult = *report;
    // Reports are still taken after one shows a capture, so the reports of these inputs are not
    // left in the queue for later calls.
    captured = captured || report->state == RecognizerState::CommandCapture;
  }
  return captured;
}

RecognitionOutcome Recognizer::listenToSamples(std::vector<short> const& samples, bool& woke) {
  woke = false;
  if (!isReady()) {
    log << "Failed to listen to samples: the recognizer is not open." << std::endl;
    return {};
  }
  auto const deadline = std::chrono::steady_clock::now() + resultTimeLimit(samples.size());
  awaitGrammar(deadline);
  // Reports already waiting are taken first, so the count handed to captureInReports covers only
  // this call's inputs.
  takeAudioReports();
  std::uint64_t const first = setListenForKeyword(true);
  // Starts at 1 for the listening switch, which posts a report of its own; each frame queued adds
  // one.
  std::size_t inputs = 1;
  // Detector frames one by one, as a microphone delivers them, then silence long enough
  // to end any capture.
  std::size_t const frame = silentFrame().size();
  for (std::size_t at = 0; at < samples.size(); at += frame, ++inputs) {
    auto const begin = samples.begin() + static_cast<std::ptrdiff_t>(at);
    // The last frame may be shorter: 400 samples go as 160, 160 and 80.
    auto const end = samples.begin() + static_cast<std::ptrdiff_t>(std::min(samples.size(), at + frame));
    enqueueInput(RecognizerInput{std::vector<short>(begin, end), RecognizerInputType::Samples, 0});
  }
  std::size_t const endingFrames =
      std::max(UtteranceCapture::kSilenceToEnd, UtteranceCapture::kPauseAfterWakeWord) / frame + kTrailingSilentFrames;
  std::uint64_t last = 0;
  for (std::size_t n = 0; n < endingFrames; ++n, ++inputs)
    last = enqueueInput(RecognizerInput{silentFrame(), RecognizerInputType::Samples, 0});

  woke = captureInReports(inputs, deadline);
  // Without a capture no final result would come, so none is waited for.
  if (!woke) return {};
  auto const isOurs = [first, last](SpeechResult const& result) {
    return result.isFinal && result.sequence >= first && result.sequence <= last;
  };
  if (!takeResultsUntil(isOurs, deadline)) {
    log << "Failed to listen to samples: no final result came in time." << std::endl;
    return {};
  }
  return outcomeOfLatestFinal();
}

RecognitionOutcome Recognizer::recognizeWav(std::filesystem::path const& path) {
  auto samples = loadWav(path);
  // A file that fails to load is logged with its reason and yields an empty outcome: a null
  // command, no words and confidence 0.
  if (!samples.ok()) {
    log << "Failed to recognize wav. Reason: " << samples.error() << std::endl;
    return {};
  }
  return recognizeSamples(samples.value());
}
