// Speaks one phrase at a time on its own thread: renders it, then hands the output short
// slices that never run across the start of a word, so that a pause stops at a word boundary.
// Every call returns at once; nothing here waits for the audio.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "platform/synth/synthesized_speech.h"
#include "speech/speech_output.h"

class SpeechPlayer {
 public:
  // Renders a text into speech; keepGoing turns false when the rendering is no longer wanted.
  using Render = std::function<bool(std::string const& text, std::function<bool()> const& keepGoing,
                                    SynthesizedSpeech& speech)>;

  // How far the player keeps ahead of what has been heard, and the most it hands over at once.
  static constexpr std::size_t leadSamples = 1600;  // 100 ms
  static constexpr std::size_t sliceSamples = 320;  // 20 ms

  SpeechPlayer(SpeechOutput& output, Render render);
  ~SpeechPlayer();
  SpeechPlayer(SpeechPlayer const&) = delete;
  SpeechPlayer& operator=(SpeechPlayer const&) = delete;

  // Starts speaking the text; a phrase still being spoken is cut off and a pause is dropped.
  void speak(std::string text);
  // Holds the speech at the next word start; nothing happens while nothing is spoken.
  void pause();
  void resume();
  // From speak() until the output has played the whole phrase; paused speech counts.
  bool isSpeaking() const;
  // While speaking and held at a word start, until resume().
  bool isPaused() const;
  // Gain for the samples handed over from now on, 0 to 1.
  void setVolume(float volume);

 private:
  void run();
  void play(std::unique_lock<std::mutex>& lock, SynthesizedSpeech const& speech, std::uint64_t phrase);
  bool isCurrent(std::uint64_t phrase) const { return !stopping_ && phrase_ == phrase; }
  std::size_t queuedSamples(std::unique_lock<std::mutex>& lock);
  std::vector<std::int16_t> slice(SynthesizedSpeech const& speech, std::size_t from, std::size_t to) const;

  SpeechOutput& output_;
  Render render_;
  std::atomic<float> volume_{1.0f};

  mutable std::mutex mutex_;  // guards everything below but the atomics
  std::condition_variable wake_;
  std::optional<std::string> pending_;  // the text waiting to be rendered
  std::atomic<std::uint64_t> phrase_{0};  // counts speak() calls; an older phrase stops
  std::atomic<bool> stopping_{false};
  bool speaking_ = false;
  bool pauseRequested_ = false;
  bool held_ = false;  // the worker stands at a word start because of a pause

  std::thread worker_;  // last: it starts once everything above exists
};
