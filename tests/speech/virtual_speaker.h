// The speech engine speaking through AudioOut on the virtual speaker, with the test thread
// playing the speaker as the headless host does and keeping everything it heard.
#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <sstream>
#include <thread>
#include <vector>

#include "audio/virtual_audio.h"
#include "speech/audio_out.h"
#include "speech/speech_engine.h"

class VirtualSpeakerTest : public ::testing::Test {
 protected:
  VirtualSpeakerTest() { audio::setAudioBackend(&backend); }
  ~VirtualSpeakerTest() override { audio::setAudioBackend(nullptr); }
  void SetUp() override { ASSERT_TRUE(out.open()) << log.str(); }

  // Plays what the speaker holds until done() holds; false when it still does not after ten
  // seconds. The speech renders on the engine's own thread meanwhile.
  bool playUntil(std::function<bool()> const& done) {
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    for (;;) {
      backend.playSpeaker();
      std::vector<std::int16_t> played = backend.takePlayedSamples();
      heard.insert(heard.end(), played.begin(), played.end());
      if (done()) return true;
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::yield();
    }
  }

  // Waits without playing anything, for what the engine hands the speaker by itself.
  static bool waitFor(std::function<bool()> const& done) {
    auto const deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::yield();
    }
    return true;
  }

  audio::VirtualAudioBackend backend;
  std::ostringstream log;
  AudioOut out{log};
  SpeechEngine engine{log, out};  // after the output: it speaks into it until destroyed
  std::vector<std::int16_t> heard;
};
