/*
 * Plays one phrase at a time on a worker thread. speak() stores only the latest text and bumps
 * phrase_, so any older phrase stops being current, which ends both its rendering (through
 * keepGoing) and its playback. The worker renders outside the lock, then feeds the output short
 * slices while keeping about leadSamples queued. A pause takes hold only at a word start. The lock
 * is dropped around rendering, output calls and queue queries, so callers never wait on audio.
 */
#include "speech/speech_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "sim/guarded.h"
#include "sim/logging.h"

namespace {
// How often the player looks at the output while it waits for it to play what it has.
constexpr std::chrono::milliseconds outputPollInterval{10};
}  // namespace

SpeechPlayer::SpeechPlayer(SpeechOutput& output, Render render)
    : output_(output),
      render_(std::move(render)),
      // A failure the loop itself cannot survive ends the worker, never the process.
      worker_([this] { guarded(xplog, "the speech player", [this] { run(); }); }) {}

SpeechPlayer::~SpeechPlayer() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so a worker about to wait cannot miss the wake-up; isCurrent then fails
    // for every phrase, ending render and play so join returns.
    stopping_ = true;
  }
  wake_.notify_all();
  worker_.join();
}

void SpeechPlayer::speak(std::string text) {
  {
    std::lock_guard lock(mutex_);
    pending_ = std::move(text);
    // If two speak() calls come before the worker wakes, pending_ holds only the second text and
    // only that one is rendered.
    ++phrase_;
    speaking_ = true;
    pauseRequested_ = false;
  }
  wake_.notify_all();
}

void SpeechPlayer::pause() {
  std::lock_guard lock(mutex_);
  if (speaking_) pauseRequested_ = true;
}

void SpeechPlayer::resume() {
  {
    std::lock_guard lock(mutex_);
    pauseRequested_ = false;
  }
  wake_.notify_all();
}

bool SpeechPlayer::isSpeaking() const {
  std::lock_guard lock(mutex_);
  return speaking_;
}

bool SpeechPlayer::isPaused() const {
  std::lock_guard lock(mutex_);
  // A pause that is requested but not yet reached at a word start reads as not paused.
  return speaking_ && held_ && pauseRequested_;
}

void SpeechPlayer::setVolume(float volume) { volume_ = volume; }

void SpeechPlayer::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || pending_.has_value(); });
    if (stopping_) return;
    const std::string text = std::move(*pending_);
    pending_.reset();
    const std::uint64_t phrase = phrase_;

    lock.unlock();
    SynthesizedSpeech speech;
    const bool rendered = guarded(
        xplog, "speech synthesis", [&] { return render_(text, [this, phrase] { return isCurrent(phrase); }, speech); },
        false);
    lock.lock();

    if (rendered) play(lock, speech, phrase);
    // If speak() came during this phrase, speaking_ belongs to the newer phrase and stays true.
    if (isCurrent(phrase)) {
      speaking_ = false;
      pauseRequested_ = false;
    }
  }
}

void SpeechPlayer::play(std::unique_lock<std::mutex>& lock, SynthesizedSpeech const& speech, std::uint64_t phrase) {
  auto const& starts = speech.wordStarts;
  const std::size_t total = speech.samples.size();
  std::size_t position = 0;
  while (isCurrent(phrase)) {
    if (position == total) {
      // All handed over: speaking ends once the output has played it.
      if (queuedSamples(lock) == 0) return;
      wake_.wait_for(lock, outputPollInterval);
      continue;
    }
    // binary_search needs wordStarts sorted; with starts {0, 4000}, position 4000 counts as a word
    // start.
    const bool atWordStart = position == 0 || std::binary_search(starts.begin(), starts.end(), position);
    if (pauseRequested_ && atWordStart) {
      held_ = true;
      wake_.wait(lock, [&] { return !pauseRequested_ || !isCurrent(phrase); });
      held_ = false;
      continue;
    }
    if (queuedSamples(lock) >= leadSamples) {
      wake_.wait_for(lock, outputPollInterval);
      continue;
    }
    const auto nextStart = std::upper_bound(starts.begin(), starts.end(), position);
    // Example: position 3800, next start 4000, total 9000 gives min(4120, 9000, 4000) = 4000, so
    // no slice crosses a word start.
    const std::size_t end = std::min({position + sliceSamples, total, nextStart == starts.end() ? total : *nextStart});
    std::vector<std::int16_t> samples = slice(speech, position, end);
    lock.unlock();
    const bool played = output_.play(samples);
    lock.lock();
    // speaking_ is still cleared by run() for the current phrase.
    if (!played) return;  // the output cannot play: the rest of the phrase is dropped
    position = end;
  }
}

// Asks the output without holding the lock, so that the output may take locks of its own.
std::size_t SpeechPlayer::queuedSamples(std::unique_lock<std::mutex>& lock) {
  lock.unlock();
  const std::size_t queued = output_.queuedSamples();
  lock.lock();
  return queued;
}

std::vector<std::int16_t> SpeechPlayer::slice(SynthesizedSpeech const& speech, std::size_t from, std::size_t to) const {
  std::vector<std::int16_t> samples(speech.samples.begin() + static_cast<std::ptrdiff_t>(from),
                                    speech.samples.begin() + static_cast<std::ptrdiff_t>(to));
  const float volume = volume_;
  // Volume 1.5 gives gain 1 and -0.2 gives 0; NaN fails the comparison and also gives 0.
  const float gain = volume > 0.0f ? std::min(volume, 1.0f) : 0.0f;  // NaN gives silence too
  if (gain < 1.0f) {
    for (std::int16_t& sample : samples) sample = static_cast<std::int16_t>(std::lround(sample * gain));
  }
  return samples;
}
