// The real device layer (PortAudio) on machines without sound hardware: ALSA's "null" device,
// named by a private ALSA configuration, captures and swallows samples as fast as it is asked
// to; a configuration whose only device cannot be opened leaves none.
#include "audio/portaudio_backend.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

namespace {

using audio::AudioBuffer;
using audio::AudioQueue;
using audio::PortAudioBackend;

// How long a device may take to hand back buffers before the test gives up on it.
constexpr auto kDeviceDeadline = std::chrono::seconds(30);

// Points ALSA at a configuration file of the test's own for as long as it lives; JACK, which
// PortAudio also asks, must not try to start a server.
class AlsaConfiguration {
 public:
  explicit AlsaConfiguration(std::string const& text) {
    std::string pattern = (std::filesystem::temp_directory_path() / "aerolocution-alsa-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
    std::ofstream(folder / "asound.conf") << text;
    ::setenv("ALSA_CONFIG_PATH", (folder / "asound.conf").c_str(), 1);
    ::setenv("JACK_NO_START_SERVER", "1", 1);
  }
  ~AlsaConfiguration() {
    ::unsetenv("ALSA_CONFIG_PATH");
    std::filesystem::remove_all(folder);
  }

 private:
  std::filesystem::path folder;
};

constexpr char const* kNullDevice = "pcm.!default {\n  type null\n}\n";
constexpr char const* kMissingCard = "pcm.!default {\n  type hw\n  card 99\n}\n";

// Buffers the device handed back, counted; each goes straight back to the device until
// `wanted` came back.
class Returns {
 public:
  explicit Returns(int wanted) : wanted(wanted) {}

  audio::AudioBufferCallback callback(std::unique_ptr<AudioQueue>& queue) {
    return [this, &queue](AudioBuffer* buffer) {
      std::lock_guard lock(mutex);
      sizes.push_back(buffer->size);
      if (static_cast<int>(sizes.size()) < wanted) queue->enqueue(buffer);
      changed.notify_all();
    };
  }
  bool waitForAll() {
    std::unique_lock lock(mutex);
    return changed.wait_for(lock, kDeviceDeadline, [this] { return static_cast<int>(sizes.size()) >= wanted; });
  }
  std::vector<std::size_t> taken() {
    std::lock_guard lock(mutex);
    return sizes;
  }

 private:
  int const wanted;
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::size_t> sizes;
};

TEST(PortAudioBackend, CapturesFromTheNullDeviceIntoEveryQueuedBufferInTurn) {
  AlsaConfiguration const alsa(kNullDevice);
  PortAudioBackend backend;
  // Declared before the device, which may use them until it is gone.
  Returns returns(12);
  AudioBuffer first(160), second(160);
  std::unique_ptr<AudioQueue> input;
  ASSERT_EQ(backend.newInput(returns.callback(input), input), audio::kAudioOk);
  ASSERT_TRUE(input);
  std::string device;
  ASSERT_EQ(input->currentDevice(device), audio::kAudioOk);
  EXPECT_EQ(device, "default");
  EXPECT_EQ(input->enqueue(nullptr), audio::kAudioBadBuffer);
  first.size = 7;  // an input buffer is filled from its start
  ASSERT_EQ(input->enqueue(&first), audio::kAudioOk);
  ASSERT_EQ(input->enqueue(&second), audio::kAudioOk);

  ASSERT_EQ(input->start(), audio::kAudioOk);
  ASSERT_TRUE(returns.waitForAll());
  EXPECT_EQ(input->stop(false), audio::kAudioOk);
  for (std::size_t size : returns.taken()) EXPECT_EQ(size, 160u);
  // Stopped, it starts again.
  EXPECT_EQ(input->start(), audio::kAudioOk);
  EXPECT_EQ(input->stop(true), audio::kAudioOk);
  input->dispose();
  input->dispose();
  EXPECT_EQ(input->start(), audio::kAudioNotOpen);
  EXPECT_EQ(input->stop(false), audio::kAudioNotOpen);
  EXPECT_EQ(input->currentDevice(device), audio::kAudioNotOpen);
}

TEST(PortAudioBackend, PlaysQueuedBuffersOnTheNullDeviceThenDrainsAndStops) {
  AlsaConfiguration const alsa(kNullDevice);
  PortAudioBackend backend;
  Returns returns(8);
  std::vector<AudioBuffer> buffers(3, AudioBuffer(400));
  std::unique_ptr<AudioQueue> output;
  ASSERT_EQ(backend.newOutput(returns.callback(output), output), audio::kAudioOk);
  buffers[0].size = 400;
  buffers[1].size = 10;
  buffers[2].size = 0;
  for (auto& buffer : buffers) ASSERT_EQ(output->enqueue(&buffer), audio::kAudioOk);
  AudioBuffer tooFull(4);
  tooFull.size = 5;
  EXPECT_EQ(output->enqueue(&tooFull), audio::kAudioBadBuffer);

  ASSERT_EQ(output->start(), audio::kAudioOk);
  EXPECT_EQ(output->flush(), audio::kAudioOk);
  ASSERT_TRUE(returns.waitForAll());
  auto const played = returns.taken();
  ASSERT_GE(played.size(), 3u);
  EXPECT_EQ((std::vector<std::size_t>(played.begin(), played.begin() + 3)), (std::vector<std::size_t>{400, 10, 0}));
  // A stop that waits for what is queued, then a start that plays again.
  EXPECT_EQ(output->stop(false), audio::kAudioOk);
  EXPECT_EQ(output->start(), audio::kAudioOk);
  EXPECT_EQ(output->stop(true), audio::kAudioOk);
  output->dispose();
  output.reset();
}

TEST(PortAudioBackend, WithoutADeviceThatOpensNeitherDirectionOpens) {
  AlsaConfiguration const alsa(kMissingCard);
  PortAudioBackend backend;
  std::unique_ptr<AudioQueue> input, output;
  EXPECT_NE(backend.newInput([](AudioBuffer*) {}, input), audio::kAudioOk);
  EXPECT_FALSE(input);
  EXPECT_NE(backend.newOutput([](AudioBuffer*) {}, output), audio::kAudioOk);
  EXPECT_FALSE(output);
}

}  // namespace
