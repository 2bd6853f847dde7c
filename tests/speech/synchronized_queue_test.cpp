/*
 * Checks SynchronizedQueue as a thread-safe FIFO: a non-blocking get that returns an empty
 * optional, a blocking get, a get with a deadline, and a push that can run a stamp on the new
 * item. The tests share no state. Threads push while the test thread takes items, and each test
 * joins its threads before it checks that nothing is left over.
 */
#include "speech/synchronized_queue.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <type_traits>

#include "speech/recognition_messages.h"

TEST(SynchronizedQueue, GetOnEmptyQueueReturnsNothingAtOnce) {
  SynchronizedQueue<int> queue;
  EXPECT_FALSE(queue.get().has_value());
}

TEST(SynchronizedQueue, GetBlockingWaitsForAnItemPushedByAnotherThread) {
  SynchronizedQueue<int> requests;
  SynchronizedQueue<int> replies;
  // The consumer blocks on one queue and answers on a second queue, so the test thread also waits
  // for the reply instead of sleeping.
  std::thread consumer([&] { replies.push(requests.get_blocking() * 2); });
  requests.push(21);  // the consumer may already be waiting, or not yet: both must work
  EXPECT_EQ(replies.get_blocking(), 42);
  consumer.join();
}

TEST(SynchronizedQueue, ItemsFromTwoProducersComeOutInPushOrderNoneLost) {
  SynchronizedQueue<std::pair<int, int>> queue;
  constexpr int kCount = 20000;
  auto produce = [&](int producer) {
    for (int i = 0; i < kCount; ++i) queue.push({producer, i});
  };
  std::thread first(produce, 0);
  std::thread second(produce, 1);
  int next[2] = {0, 0};
  for (int taken = 0; taken < 2 * kCount; ++taken) {
    auto [producer, value] = queue.get_blocking();
    // Each producer's items must come out in the order that producer pushed them, while the two
    // producers may interleave in any way. For example, (1,0) (0,0) (1,1) passes.
    ASSERT_EQ(value, next[producer]) << "producer " << producer;
    ++next[producer];
  }
  first.join();
  second.join();
  // After exactly 40000 takes the queue is empty, which shows that no item was duplicated or
  // invented.
  EXPECT_FALSE(queue.get().has_value());
}

TEST(SynchronizedQueue, SpeechResultsMoveThroughWithTheirCommands) {
  // SpeechResult cannot be copied, so this shows that push and get compile with moves alone.
  static_assert(!std::is_copy_constructible_v<SpeechResult>);
  struct Marker : Command {
    std::string to_string() const override { return "Marker"; }
    int getCommand() const override { return -1; }
    std::unique_ptr<Speakable> execute(AircraftControls*, CommandExecutionContext*) const override { return nullptr; }
  };
  SynchronizedQueue<SpeechResult> queue;
  SpeechResult result;
  result.isFinal = true;
  result.words = {"flaps", "up"};
  result.sequence = 7;
  result.commands.push_back(std::make_unique<Marker>());
  // This keeps the raw pointer so that the test can later show that the very same Command object
  // came out, not a rebuilt one.
  Command const* command = result.commands.front().get();
  queue.push(std::move(result));
  std::optional<SpeechResult> out = queue.get();
  ASSERT_TRUE(out.has_value());
  EXPECT_EQ(out->sequence, 7u);
  EXPECT_EQ(out->words, (std::vector<std::string>{"flaps", "up"}));
  ASSERT_EQ(out->commands.size(), 1u);
  EXPECT_EQ(out->commands.front().get(), command);
}

TEST(SynchronizedQueue, TimedGetGivesUpAtItsDeadlineButTakesAWaitingItem) {
  SynchronizedQueue<int> queue;
  auto const past = std::chrono::steady_clock::now() - std::chrono::seconds(1);
  // With a deadline already past, an empty queue gives nothing at once.
  EXPECT_FALSE(queue.get_blocking_until(past).has_value());
  queue.push(5);
  // A waiting item is still handed over even though the deadline has passed.
  EXPECT_EQ(queue.get_blocking_until(past), 5);
  std::thread producer([&] { queue.push(6); });
  EXPECT_EQ(queue.get_blocking_until(std::chrono::steady_clock::now() + std::chrono::minutes(5)), 6);
  producer.join();
}

TEST(SynchronizedQueue, StampRunsInQueueOrderUnderTheLock) {
  SynchronizedQueue<int> queue;
  int counter = 0;  // guarded by the queue's lock through the stamp
  auto produce = [&] {
    // The stamp numbers each item from a plain int that both threads share. The values only come
    // out as 1 to 20000 in order if each stamp runs in the same locked step that queues its item.
    for (int i = 0; i < 10000; ++i) queue.push(0, [&](int& item) { item = ++counter; });
  };
  std::thread other(produce);
  produce();
  other.join();
  for (int expected = 1; expected <= 20000; ++expected) ASSERT_EQ(queue.get(), expected);
  EXPECT_FALSE(queue.get().has_value());
}
