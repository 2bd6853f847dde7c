// A speaker for tests that records every sample it is given. By default it plays at once, as
// the headless host's virtual speaker does; a manual one counts samples as heard only when the
// test says so, which lets a test hold the speech at any point.
#pragma once
#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "speech/speech_output.h"

class RecordingOutput : public SpeechOutput {
 public:
  enum class Hearing { Immediate, Manual };
  explicit RecordingOutput(Hearing hearing = Hearing::Immediate, bool playable = true)
      : hearing_(hearing), playable_(playable) {}

  bool play(std::vector<std::int16_t> const& samples) override {
    std::lock_guard lock(mutex_);
    blocks_.emplace_back(recorded_.size(), recorded_.size() + samples.size());
    if (playable_) recorded_.insert(recorded_.end(), samples.begin(), samples.end());
    if (hearing_ == Hearing::Immediate) heard_ = recorded_.size();
    used_.notify_all();
    return playable_;
  }

  std::size_t queuedSamples() const override {
    std::lock_guard lock(mutex_);
    used_.notify_all();
    return recorded_.size() - heard_;
  }

  void hearAll() {
    std::lock_guard lock(mutex_);
    heard_ = recorded_.size();
  }

  std::vector<std::int16_t> recorded() const {
    std::lock_guard lock(mutex_);
    return recorded_;
  }
  std::size_t recordedCount() const {
    std::lock_guard lock(mutex_);
    return recorded_.size();
  }
  // [first, last) sample index of every play() call, in order.
  std::vector<std::pair<std::size_t, std::size_t>> blocks() const {
    std::lock_guard lock(mutex_);
    return blocks_;
  }

  // Waits until done() holds, asking again whenever the speaker is used and at least every
  // millisecond; false when it still does not hold after ten seconds.
  bool waitFor(std::function<bool()> const& done) const {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    std::unique_lock lock(mutex_);
    for (;;) {
      lock.unlock();
      const bool finished = done();
      lock.lock();
      if (finished) return true;
      if (Clock::now() >= deadline) return false;
      used_.wait_until(lock, std::min(deadline, Clock::now() + std::chrono::milliseconds(1)));
    }
  }

 private:
  const Hearing hearing_;
  const bool playable_;
  mutable std::mutex mutex_;  // guards everything below
  mutable std::condition_variable used_;
  std::vector<std::int16_t> recorded_;
  std::vector<std::pair<std::size_t, std::size_t>> blocks_;
  std::size_t heard_ = 0;
};
