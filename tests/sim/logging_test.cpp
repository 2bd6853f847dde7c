#include "sim/logging.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "debug_string_capture.h"

using ::testing::ElementsAre;

namespace {
class LogStreamTest : public ::testing::Test {
 protected:
  void SetUp() override { debugStringCalls().clear(); }
  XPLogger log;
};

TEST_F(LogStreamTest, EachCharacterIsOneHostCallAndEachLineStartsWithThePrefix) {
  log.buffer().prefix = "Aerolocution: ";
  log << "Hi\nok\n";
  EXPECT_THAT(debugStringCalls(),
              ElementsAre("Aerolocution: ", "H", "i", "\n", "Aerolocution: ", "o", "k", "\n"));
}

TEST_F(LogStreamTest, MessageWrittenInPiecesIsOneLineWithOnePrefixInForceAtItsFirstCharacter) {
  log.buffer().prefix = "old: ";
  log << "done\n";
  log.buffer().prefix = "A: ";
  log << "New plane uses profile " << std::string("Default profile") << ' ' << 3 << ' ' << true << "\n";
  EXPECT_EQ(debugLog(), "old: done\nA: New plane uses profile Default profile 3 1\n");
}

TEST_F(LogStreamTest, EmptyPrefixIsStillHandedToTheHost) {
  log << "x\n";
  EXPECT_THAT(debugStringCalls(), ElementsAre("", "x", "\n"));
}

TEST_F(LogStreamTest, TextWithoutNewlineIsContinuedWithoutPrefix) {
  log.buffer().prefix = "P: ";
  std::ostream& first = log;
  std::ostream& second = log;
  first << "abc";
  second << "def\n";
  EXPECT_EQ(debugLog(), "P: abcdef\n");
}

TEST_F(LogStreamTest, DisabledStreamMakesNoHostCallsAndStaysGood) {
  log.buffer().enabled = false;
  log << "dropped " << 42 << "\n" << std::flush;
  EXPECT_TRUE(log.good());
  EXPECT_TRUE(debugStringCalls().empty());
  log.buffer().enabled = true;
  log << "on\n";
  EXPECT_EQ(debugLog(), "on\n");
}

TEST_F(LogStreamTest, FlushMakesNoHostCall) {
  log << "a" << std::flush;
  log.flush();
  EXPECT_THAT(debugStringCalls(), ElementsAre("", "a"));
}

TEST_F(LogStreamTest, GlobalStreamsStartEnabledWithoutPrefix) {
  EXPECT_TRUE(xplog.buffer().enabled);
  EXPECT_TRUE(xplog_debug.buffer().enabled);
  EXPECT_EQ(xplog.buffer().prefix, "");
  EXPECT_EQ(xplog_debug.buffer().prefix, "");
}

// Lines logged from several threads at once arrive whole, each with its prefix.
TEST_F(LogStreamTest, LinesFromSeveralThreadsDoNotInterleave) {
  log.buffer().prefix = "W: ";
  constexpr int threads = 4, lines = 200;
  std::vector<std::thread> writers;
  for (int t = 0; t < threads; ++t)
    writers.emplace_back([&, t] {
      for (int i = 0; i < lines; ++i)
        logText(log, "worker " + std::to_string(t) + " line " + std::to_string(i) + "\n");
    });
  for (auto& writer : writers) writer.join();

  std::istringstream all(debugLog());
  std::string line;
  std::vector<int> next(threads, 0);
  int count = 0;
  while (std::getline(all, line)) {
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "W: worker %d line %d", &t, &i), 2) << line;
    ASSERT_EQ(line, "W: worker " + std::to_string(t) + " line " + std::to_string(i));
    EXPECT_EQ(i, next[t]++) << "lines of one thread stay in order";
    ++count;
  }
  EXPECT_EQ(count, threads * lines);
}

// A line inserted piece by piece on one thread while other threads log whole lines (the
// recognizer's workers do) still arrives as one line. Each writer has its own ostream over
// the shared buffer, so only the buffer is shared, as between the main stream and logText.
TEST_F(LogStreamTest, LineWrittenInPiecesIsNotSplitByOtherThreads) {
  log.buffer().prefix = "W: ";
  constexpr int threads = 4, lines = 300;
  std::vector<std::thread> writers;
  for (int t = 0; t < threads; ++t)
    writers.emplace_back([&, t] {
      std::ostream out(&log.buffer());
      for (int i = 0; i < lines; ++i) {
        if (t % 2 == 0)
          out << "worker " << t << " line " << i << " piece" << ' ' << "end" << "\n";
        else
          logText(log, "worker " + std::to_string(t) + " line " + std::to_string(i) + " piece end\n");
      }
    });
  for (auto& writer : writers) writer.join();

  std::istringstream all(debugLog());
  std::string line;
  int count = 0;
  while (std::getline(all, line)) {
    int t = -1, i = -1;
    ASSERT_EQ(std::sscanf(line.c_str(), "W: worker %d line %d", &t, &i), 2) << line;
    ASSERT_EQ(line, "W: worker " + std::to_string(t) + " line " + std::to_string(i) + " piece end");
    ++count;
  }
  EXPECT_EQ(count, threads * lines);
}

// An unfinished line stays with its thread: another thread's whole line does not land in
// the middle of it, and the first thread's line is finished where it left off.
TEST_F(LogStreamTest, UnfinishedLineOfOneThreadIsNotJoinedByAnotherThreadsLine) {
  log.buffer().prefix = "P: ";
  log << "Processing command: ";
  std::thread([&] { logText(log, "Recog:ERROR: busy\n"); }).join();
  log << "set heading\n";
  EXPECT_EQ(debugLog(), "P: Recog:ERROR: busy\nP: Processing command: set heading\n");
}

TEST_F(LogStreamTest, UnfinishedLineReachesTheHostWhenTheStreamIsDestroyed) {
  {
    XPLogger shortLived;
    shortLived << "no newline";
  }
  EXPECT_EQ(debugLog(), "no newline");
}
}  // namespace
