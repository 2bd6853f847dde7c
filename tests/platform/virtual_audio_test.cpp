/*
 * Tests the virtual audio backend, whose microphone and speaker are driven by the test instead of
 * by a device. feedMicrophone pushes samples into the queued input buffers and returns how many
 * buffers it filled and handed to the callback; playSpeaker plays queued output buffers and
 * records their samples for takePlayedSamples. A queue fills or plays nothing until start, and
 * each test's callback decides whether a buffer goes back into the queue. The last test swaps the
 * process-wide backend and leaves it unset again.
 */
#include "audio/virtual_audio.h"

#include <gtest/gtest.h>

#include <numeric>

using audio::AudioBuffer;
using audio::AudioQueue;
using audio::VirtualAudioBackend;

namespace {

TEST(VirtualMicrophone, FillsQueuedBuffersInOrderAndDeliversEachWhenFull) {
  VirtualAudioBackend backend;
  std::vector<std::vector<std::int16_t>> delivered;
  std::unique_ptr<AudioQueue> input;
  ASSERT_EQ(backend.newInput(
                [&](AudioBuffer* buffer) {
                  delivered.emplace_back(buffer->samples.begin(),
                                         buffer->samples.begin() + static_cast<std::ptrdiff_t>(buffer->size));
                  // Giving each filled buffer straight back keeps two buffers circulating, so ten
                  // samples fill a, then b, then a again.
                  input->enqueue(buffer);
                },
                input),
            audio::kAudioOk);
  AudioBuffer a(4), b(4);
  input->enqueue(&a);
  input->enqueue(&b);

  std::vector<std::int16_t> samples(10);
  std::iota(samples.begin(), samples.end(), 1);
  EXPECT_EQ(backend.feedMicrophone(samples), 0u) << "nothing is captured before the start";
  ASSERT_EQ(input->start(), audio::kAudioOk);
  EXPECT_TRUE(backend.microphoneRunning());
  EXPECT_EQ(backend.feedMicrophone(samples), 2u);  // 8 delivered, 2 wait in the next buffer
  // 11 and 12 complete the buffer that already held 9 and 10, so exactly one more delivery.
  EXPECT_EQ(backend.feedMicrophone({11, 12}), 1u);
  ASSERT_EQ(delivered.size(), 3u);
  EXPECT_EQ(delivered[0], (std::vector<std::int16_t>{1, 2, 3, 4}));
  EXPECT_EQ(delivered[1], (std::vector<std::int16_t>{5, 6, 7, 8}));
  EXPECT_EQ(delivered[2], (std::vector<std::int16_t>{9, 10, 11, 12}));

  // Once stopped nothing is captured; once disposed and reset the backend has no microphone, and
  // feeding still returns 0.
  input->stop(false);
  EXPECT_EQ(backend.feedMicrophone(samples), 0u);
  input->dispose();
  EXPECT_FALSE(backend.microphoneOpen());
  input.reset();
  EXPECT_EQ(backend.feedMicrophone(samples), 0u);
}

TEST(VirtualMicrophone, SamplesWithoutAQueuedBufferAreLost) {
  VirtualAudioBackend backend;
  std::unique_ptr<AudioQueue> input;
  int calls = 0;
  backend.newInput([&](AudioBuffer*) { ++calls; }, input);  // never gives the buffer back
  AudioBuffer only(2);
  input->enqueue(&only);
  input->start();
  // Two of the five samples fill the only buffer, which is delivered; the other three find no
  // queued buffer and are dropped.
  EXPECT_EQ(backend.feedMicrophone({1, 2, 3, 4, 5}), 1u);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(input->enqueue(nullptr), audio::kAudioBadBuffer);
}

TEST(VirtualSpeaker, PlaysQueuedBuffersOnlyWhileRunningAndStopsWhenDrained) {
  VirtualAudioBackend backend;
  std::unique_ptr<AudioQueue> output;
  std::vector<AudioBuffer*> returned;
  backend.newOutput([&](AudioBuffer* buffer) { returned.push_back(buffer); }, output);
  AudioBuffer a(4), b(4);
  a.samples = {1, 2, 3, 4};
  a.size = 3;
  b.samples = {5, 6, 7, 8};
  b.size = 4;
  output->enqueue(&a);
  output->enqueue(&b);
  // Each entry is a queued buffer's size field, not its capacity: a holds four samples but plays
  // three.
  EXPECT_EQ(backend.queuedSpeakerBuffers(), (std::vector<std::size_t>{3, 4}));
  EXPECT_EQ(backend.playSpeaker(), 0u) << "nothing plays before the start";
  output->start();
  output->stop(false);  // not immediate: ends once the queue has played
  EXPECT_TRUE(backend.speakerRunning());
  // At most one buffer plays here; b is still queued, so the pending stop has not taken effect.
  EXPECT_EQ(backend.playSpeaker(1), 1u);
  EXPECT_TRUE(backend.speakerRunning());
  // With the queue drained the non-immediate stop takes effect, and the stop counter reaches 1.
  EXPECT_EQ(backend.playSpeaker(), 1u);
  EXPECT_FALSE(backend.speakerRunning());
  EXPECT_EQ(returned, (std::vector<AudioBuffer*>{&a, &b}));
  // Only the first size samples of each buffer are played, so a's fourth sample is missing; taking
  // them clears the record.
  EXPECT_EQ(backend.takePlayedSamples(), (std::vector<std::int16_t>{1, 2, 3, 5, 6, 7, 8}));
  EXPECT_TRUE(backend.takePlayedSamples().empty());
  EXPECT_EQ(backend.speakerStarts(), 1);
  EXPECT_EQ(backend.speakerStops(), 1);

  std::string name;
  EXPECT_EQ(output->currentDevice(name), audio::kAudioOk);
  EXPECT_EQ(name, "virtual-speaker");
}

TEST(AudioBackendChoice, InstalledBackendIsUsedUntilRemoved) {
  VirtualAudioBackend backend;
  // The C++ setter and the exported C setter act on the same installed backend; with none
  // installed currentAudioBackend gives another one. Resetting to null at the end matters because
  // backend is destroyed when the test returns.
  audio::setAudioBackend(&backend);
  EXPECT_EQ(&audio::currentAudioBackend(), &backend);
  AerolocutionSetAudioBackend(nullptr);
  EXPECT_NE(&audio::currentAudioBackend(), &backend);
  AerolocutionSetAudioBackend(&backend);
  EXPECT_EQ(&audio::currentAudioBackend(), &backend);
  audio::setAudioBackend(nullptr);
}

}  // namespace
