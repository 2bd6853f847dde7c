// The engine's threads and queues: numbering of inputs, failed opens, and a Quit behind
// pending inputs.
#include "speech/recognizer_processor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "locked_log.h"
#include "speech/wav_file.h"
#include "../support/temporary_folder.h"
#include "speech_folders.h"

namespace {

// The engine with its queues in reach, as the front end has them.
class TestProcessor : public RecognizerProcessor {
 public:
  TestProcessor() : RecognizerProcessor(sharedLog()) {}
  using RecognizerProcessor::inputQueue;
  using RecognizerProcessor::audioResultQueue;
  using RecognizerProcessor::speechResultQueue;
  bool workersStarted() const { return audioWorker.joinable() || tentativeWorker.joinable() || finalWorker.joinable(); }
};

RecognizerInput inputOfKind(RecognizerInputType type) { return RecognizerInput{{}, type, 0}; }

TEST(RecognizerProcessor, NumbersInputsFromTwoThreadsUniquelyInQueueOrder) {
  TestProcessor processor;  // never opened: the inputs stay queued
  constexpr std::uint64_t kPerThread = 5000;
  std::vector<std::uint64_t> fromAudio, fromMain;
  std::thread audioThread([&] {
    for (std::uint64_t i = 0; i < kPerThread; ++i)
      fromAudio.push_back(processor.enqueueInput(RecognizerInput{{1, 2, 3}, RecognizerInputType::Samples, 0}));
  });
  for (std::uint64_t i = 0; i < kPerThread; ++i)
    fromMain.push_back(processor.enqueueInput(inputOfKind(RecognizerInputType::StartRecording)));
  audioThread.join();

  EXPECT_TRUE(std::is_sorted(fromAudio.begin(), fromAudio.end()));
  EXPECT_TRUE(std::is_sorted(fromMain.begin(), fromMain.end()));
  std::uint64_t expected = 1;
  while (std::optional<RecognizerInput> input = processor.inputQueue.get()) {
    ASSERT_EQ(input->sequence, expected) << "numbers must run 1, 2, 3... in queue order";
    ++expected;
  }
  EXPECT_EQ(expected - 1, 2 * kPerThread);
  EXPECT_EQ(processor.sendQuit(), 2 * kPerThread + 1);
}

TEST(RecognizerProcessor, MissingDictionaryStartsNoWorker) {
  TemporaryFolder empty;
  TestProcessor processor;
  EXPECT_FALSE(processor.open(empty.path(), {}));
  EXPECT_FALSE(processor.isReady());
  EXPECT_FALSE(processor.workersStarted());
  EXPECT_NE(sharedLog().text().find("Failed to load reference dictionary from file: \"" +
                                    (empty.path() / "full_dictionary.txt").string() + "\""),
            std::string::npos);
}

TEST(RecognizerProcessor, FailedRecognizerOpenStopsTheWorkersAndProcessesNothing) {
  TemporaryFolder noModel;  // a dictionary, but no acoustic model
  noModel.file("full_dictionary.txt", "hello\tHH AH L OW\n");
  TestProcessor processor;
  processor.enqueueInput(inputOfKind(RecognizerInputType::StartRecording));
  EXPECT_FALSE(processor.open(noModel.path(), {}));
  EXPECT_FALSE(processor.isReady());
  EXPECT_FALSE(processor.workersStarted());
  EXPECT_NE(sharedLog().text().find("SR null ps"), std::string::npos);
  // The input queued before the failure was taken but not handled: no report.
  EXPECT_FALSE(processor.audioResultQueue.get().has_value());
  EXPECT_FALSE(processor.speechResultQueue.get().has_value());
}

TEST(RecognizerProcessor, QuitBehindPendingInputsLetsThemAllBeHandled) {
  auto speech = loadWav(AEROLOCUTION_FIXTURES "/speech/turn_on_autopilot.wav");
  ASSERT_TRUE(speech.ok()) << speech.error();
  TestProcessor processor;
  // Queued before the workers start, then the Quit straight behind them.
  std::uint64_t const start = processor.enqueueInput(inputOfKind(RecognizerInputType::StartRecording));
  processor.enqueueInput(RecognizerInput{speech.value(), RecognizerInputType::Samples, 0});
  std::uint64_t const stop = processor.enqueueInput(inputOfKind(RecognizerInputType::StopRecording));
  ASSERT_TRUE(processor.open(kDataDir, {})) << sharedLog().text();
  processor.sendQuit();

  // Tentative results for the buffer and the end, and the final one, whatever the order.
  std::vector<SpeechResult> results;
  while (results.size() < 3) results.push_back(processor.speechResultQueue.get_blocking());
  auto const final = std::find_if(results.begin(), results.end(), [](auto const& r) { return r.isFinal; });
  ASSERT_NE(final, results.end());
  EXPECT_EQ(final->sequence, stop);
  EXPECT_EQ(final->words, (std::vector<std::string>{"turn", "on", "autopilot"}));
  ASSERT_EQ(final->commands.size(), 1u);
  EXPECT_EQ(final->commands[0]->to_string(), "Autopilot(On)");
  EXPECT_EQ(final->samples.size(), speech.value().size());
  for (auto const& result : results) {
    if (!result.isFinal) {
      EXPECT_TRUE(result.sequence == start + 1 || result.sequence == stop - 1);
    }
  }

  // One report per input, the last one after the utterance ended.
  std::vector<RecognizerState> states;
  while (states.size() < 3) states.push_back(processor.audioResultQueue.get_blocking().state);
  EXPECT_EQ(states, (std::vector<RecognizerState>{RecognizerState::CommandCapture, RecognizerState::CommandCapture,
                                                  RecognizerState::Idle}));
}  // the destructor joins the workers, which ended at the Quit

}  // namespace
