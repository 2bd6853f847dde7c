/*
 * Tests AudioIn and AudioOut on a virtual audio backend: the test feeds microphone samples and
 * hands speaker buffers back by hand, so each step of capture and playback runs in a fixed order.
 * The fixture installs the backend in its constructor and removes it in its destructor, and a
 * device uses whichever backend is installed when it opens. Input is checked for buffer sizes,
 * re-queuing and device names. Output is checked for cutting samples into 1024-sample buffers, a
 * queue of 40, refilling, stopping once drained, reopening, and appending from one thread while
 * another plays.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <thread>

#include "audio/virtual_audio.h"
#include "speech/audio_in.h"
#include "speech/audio_out.h"

namespace {

// Every test runs its devices on virtual hardware, as the headless host does.
class AudioDeviceTest : public ::testing::Test {
 protected:
  // The backend member is built before this body runs, so it is installed before any device in the
  // test is created.
  AudioDeviceTest() { audio::setAudioBackend(&backend); }
  // Removing the pointer keeps later code from reaching this backend after the fixture, and the
  // backend with it, is destroyed.
  ~AudioDeviceTest() override { audio::setAudioBackend(nullptr); }

  // The values i % 30000 fit in a short and differ between neighbours, so a lost or reordered
  // sample changes the comparison; index 30000 wraps back to 0.
  static std::vector<short> ramp(std::size_t count) {
    std::vector<short> samples(count);
    for (std::size_t i = 0; i < count; ++i) samples[i] = static_cast<short>(i % 30000);
    return samples;
  }

  audio::VirtualAudioBackend backend;
  std::ostringstream log;
};

TEST_F(AudioDeviceTest, MicrophoneHandsEveryBufferOf256SamplesToTheConsumer) {
  AudioIn in(log);
  std::vector<short> received;
  std::vector<unsigned long> counts;
  in.sampleConsumer = [&](short* samples, unsigned long count) {
    received.insert(received.end(), samples, samples + count);
    counts.push_back(count);
  };
  ASSERT_TRUE(in.open());
  EXPECT_TRUE(in.isOpen());
  EXPECT_EQ(in.getDeviceName(), "virtual-microphone");
  // More buffers than the 40 queued: each goes back to the queue after the consumer.
  std::vector<short> const samples = ramp(256 * 100 + 10);
  // 25610 samples make 100 whole buffers of 256; the last 10 samples fill no buffer, so they never
  // reach the consumer and the count is 100.
  EXPECT_EQ(backend.feedMicrophone(std::vector<std::int16_t>(samples.begin(), samples.end())), 100u);
  EXPECT_EQ(counts, std::vector<unsigned long>(100, 256));
  EXPECT_EQ(received, std::vector<short>(samples.begin(), samples.begin() + 256 * 100));
  in.close();
  EXPECT_FALSE(in.isOpen());
  EXPECT_FALSE(backend.microphoneOpen());
  EXPECT_EQ(log.str(), "");
}

TEST_F(AudioDeviceTest, MicrophoneWithoutConsumerKeepsCapturing) {
  AudioIn in(log);
  ASSERT_TRUE(in.open());
  // With no consumer set, all 50 fed buffers are still taken back and counted.
  EXPECT_EQ(backend.feedMicrophone(std::vector<std::int16_t>(256 * 50, 1)), 50u);
}

TEST_F(AudioDeviceTest, ClosedDeviceHasNoNameAndSaysWhy) {
  AudioIn in(log);
  EXPECT_EQ(in.getDeviceName(), "");
  // A device that was never opened makes the name lookup fail with status -50; the failure is
  // logged and the name is empty.
  EXPECT_EQ(log.str(), "getDeviceName() failed: AudioQueueGetProperty failed with status -50\n");
  in.close();  // closing a closed device does nothing
}

// A device whose identifier is not plain ASCII, as some sound cards name themselves.
class AccentedBackend : public audio::AudioBackend {
 public:
  struct Queue : audio::AudioQueue {
    audio::AudioStatus enqueue(audio::AudioBuffer*) override { return audio::kAudioOk; }
    audio::AudioStatus start() override { return audio::kAudioOk; }
    audio::AudioStatus stop(bool) override { return audio::kAudioOk; }
    audio::AudioStatus flush() override { return audio::kAudioOk; }
    void dispose() override {}
    audio::AudioStatus currentDevice(std::string& identifier) const override {
      // The identifier holds bytes above 0x7F, which is the case this backend exists to test.
      identifier = "Micro \xc3\xa9tude";
      return audio::kAudioOk;
    }
  };
  audio::AudioStatus newInput(audio::AudioBufferCallback, std::unique_ptr<audio::AudioQueue>& queue) override {
    queue = std::make_unique<Queue>();
    return audio::kAudioOk;
  }
  audio::AudioStatus newOutput(audio::AudioBufferCallback, std::unique_ptr<audio::AudioQueue>& queue) override {
    // Output gets the same stub queue as input, so the one backend serves both kinds of device.
    return newInput({}, queue);
  }
};

TEST_F(AudioDeviceTest, IdentifierOutsideAsciiGivesAnEmptyName) {
  AccentedBackend accented;
  audio::setAudioBackend(&accented);
  AudioIn in(log);
  ASSERT_TRUE(in.open());
  // The non-ASCII identifier yields an empty name without writing anything to the log, unlike the
  // closed-device case.
  EXPECT_EQ(in.getDeviceName(), "");
  EXPECT_EQ(log.str(), "");
  in.close();
}

TEST_F(AudioDeviceTest, PlayCutsIntoBuffersOf1024AndStopsWhenDrained) {
  AudioOut out(log);
  ASSERT_TRUE(out.open());
  EXPECT_EQ(out.getDeviceName(), "virtual-speaker");
  std::vector<short> const samples = ramp(2500);
  ASSERT_TRUE(out.play(samples));
  // 2500 samples split into 1024 + 1024 + 452.
  EXPECT_EQ(backend.queuedSpeakerBuffers(), (std::vector<std::size_t>{1024, 1024, 452}));
  EXPECT_TRUE(backend.speakerRunning());
  EXPECT_EQ(backend.playSpeaker(2), 2u);
  EXPECT_TRUE(backend.speakerRunning());
  EXPECT_EQ(backend.playSpeaker(1), 1u);  // the third buffer back: all free, nothing pending
  EXPECT_FALSE(backend.speakerRunning());
  // Only the drain of the last buffer stops the device, so there is exactly one stop.
  EXPECT_EQ(backend.speakerStops(), 1);
  std::vector<std::int16_t> played = backend.takePlayedSamples();
  EXPECT_EQ(std::vector<short>(played.begin(), played.end()), samples);

  // The next play starts the device again.
  ASSERT_TRUE(out.play(ramp(10)));
  EXPECT_TRUE(backend.speakerRunning());
  // The first play started the device once and this play starts it again, making two starts.
  EXPECT_EQ(backend.speakerStarts(), 2);
  EXPECT_EQ(backend.playSpeaker(), 1u);
  EXPECT_FALSE(backend.speakerRunning());
  EXPECT_EQ(log.str(), "");
}

TEST_F(AudioDeviceTest, LongPlayQueuesFortyBuffersAndRefillsEachReturnedOne) {
  AudioOut out(log);
  ASSERT_TRUE(out.open());
  std::vector<short> const samples = ramp(100000);
  ASSERT_TRUE(out.play(samples));
  // 100000 samples are more than 40 * 1024 = 40960, so only 40 buffers are queued and the rest
  // stay pending.
  EXPECT_EQ(backend.queuedSpeakerBuffers(), std::vector<std::size_t>(40, 1024));
  EXPECT_EQ(backend.playSpeaker(1), 1u);
  std::vector<std::size_t> queued = backend.queuedSpeakerBuffers();
  // The returned buffer is refilled from the pending samples before playSpeaker returns, so the
  // queue is full again.
  EXPECT_EQ(queued.size(), 40u);  // refilled at once
  // Appending while playing continues the same playback.
  ASSERT_TRUE(out.play(ramp(100)));
  EXPECT_EQ(backend.playSpeaker(), 97u);  // 100100 samples: 97 full buffers and one of 772
  EXPECT_FALSE(backend.speakerRunning());
  std::vector<std::int16_t> played = backend.takePlayedSamples();
  ASSERT_EQ(played.size(), 100100u);
  EXPECT_EQ(std::vector<short>(played.begin(), played.begin() + 100000), samples);
}

TEST_F(AudioDeviceTest, LastBufferOfALongPlayHoldsTheRest) {
  AudioOut out(log);
  ASSERT_TRUE(out.open());
  ASSERT_TRUE(out.play(ramp(100000)));
  EXPECT_EQ(backend.playSpeaker(97), 97u);
  // 100000 = 97 * 1024 + 672, so after 97 full buffers only the 672-sample remainder is left
  // queued.
  EXPECT_EQ(backend.queuedSpeakerBuffers(), (std::vector<std::size_t>{672}));
}

TEST_F(AudioDeviceTest, QueuedSamplesCountsWhatHasNotBeenPlayed) {
  AudioOut out(log);
  ASSERT_TRUE(out.open());
  EXPECT_EQ(out.queuedSamples(), 0u);
  ASSERT_TRUE(out.play(ramp(100000)));  // 40 buffers queued, the rest pending
  EXPECT_EQ(out.queuedSamples(), 100000u);
  EXPECT_EQ(backend.playSpeaker(1), 1u);
  // The count covers queued buffers and pending samples together, so returning one buffer lowers
  // it by exactly 1024.
  EXPECT_EQ(out.queuedSamples(), 100000u - 1024);
  EXPECT_EQ(backend.playSpeaker(), 97u);  // the last one holds 672
  EXPECT_EQ(out.queuedSamples(), 0u);

  // Buffers still queued at close go with the device; pending samples stay pending.
  ASSERT_TRUE(out.play(ramp(50000)));
  out.close();
  // Closing drops the 40 queued buffers (40960 samples) and leaves 9040 pending.
  EXPECT_EQ(out.queuedSamples(), 50000u - 40 * 1024);
}

TEST_F(AudioDeviceTest, PlayOnAnOutputNeverOpenedFailsAndKeepsTheSamples) {
  AudioOut out(log);
  EXPECT_FALSE(out.play(ramp(100)));
  // Play fails when starting the device, with status -50, but the 100 samples stay pending.
  EXPECT_EQ(log.str(), "AudioOut AudioQueueStart result OSStatus: -50\n");
  // Once opened, the samples still pending play first.
  ASSERT_TRUE(out.open());
  ASSERT_TRUE(out.play(ramp(50)));
  EXPECT_EQ(backend.playSpeaker(), 1u);
  // The 100 kept samples plus 50 new ones fit in a single buffer, so one buffer plays 150 samples.
  EXPECT_EQ(backend.takePlayedSamples().size(), 150u);
}

TEST_F(AudioDeviceTest, ReopenedOutputPlaysAgain) {
  AudioOut out(log);
  ASSERT_TRUE(out.open());
  ASSERT_TRUE(out.play(ramp(5000)));
  out.close();
  EXPECT_FALSE(backend.speakerOpen());
  backend.takePlayedSamples();
  // The buffers are ours: the reopened device has all 40 free again.
  ASSERT_TRUE(out.open());
  // 41 * 1024 samples fill all 40 buffers and leave one buffer's worth pending, so 41 buffers play
  // in all.
  ASSERT_TRUE(out.play(ramp(41 * 1024)));
  EXPECT_EQ(backend.queuedSpeakerBuffers().size(), 40u);
  EXPECT_EQ(backend.playSpeaker(), 41u);
  EXPECT_EQ(backend.takePlayedSamples().size(), 41u * 1024);
}

TEST_F(AudioDeviceTest, SpeakerPlayedOnTheHostThreadWhilePlayAppends) {
  AudioOut out(log);
  ASSERT_TRUE(out.open());
  constexpr std::size_t kPlays = 20;
  constexpr std::size_t kEach = 1500;
  std::vector<std::int16_t> played;
  std::thread host([&] {
    // Only this thread touches played until the join, so the main thread reads it only after
    // joining.
    while (played.size() < kPlays * kEach) {
      // Each round returns up to three buffers, so playback runs alongside the appends below.
      backend.playSpeaker(3);
      std::vector<std::int16_t> more = backend.takePlayedSamples();
      played.insert(played.end(), more.begin(), more.end());
      std::this_thread::yield();
    }
  });
  std::vector<short> expected;
  for (std::size_t i = 0; i < kPlays; ++i) {
    // Each part is filled with its own index, so any part played out of order or lost breaks the
    // comparison.
    std::vector<short> part(kEach, static_cast<short>(i));
    expected.insert(expected.end(), part.begin(), part.end());
    EXPECT_TRUE(out.play(part));
  }
  host.join();
  EXPECT_EQ(std::vector<short>(played.begin(), played.end()), expected);
}

}  // namespace
