// Push-to-talk's handler, phase by phase: one recording per hold, speech paused at every
// press and resumed only by the release that ends a recording.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "plugin/xplane/listen_command.h"
#include "speech/recognizer.h"
#include "speech/speech_engine.h"
#include "silent_speech_output.h"

namespace {

using aerolocution::host::HeadlessHost;

// Members are built in declaration order, so serviceLog and output come before the recognizer and
// speech engine that take them by reference, and the command comes after both.
class ListenCommandTest : public ::testing::Test {
 protected:
  // Returns only the host log text written after offset from, so each test checks just its own
  // lines.
  std::string logSince(std::size_t from) const { return host.log().substr(from); }

  HeadlessHost host;
  std::ostringstream serviceLog;
  SilentSpeechOutput output;
  Recognizer recognizer{serviceLog};
  SpeechEngine speechEngine{serviceLog, output};
  ListenCommand command{recognizer, speechEngine};
  // Passes the command as the opaque pointer the static handler receives.
  void* self() { return &command; }
};

TEST_F(ListenCommandTest, APressAndReleaseListenOnceAndEveryPhaseLetsOthersHandleTheCommand) {
  auto const from = host.log().size();
  EXPECT_EQ(ListenCommand::handler(nullptr, xplm_CommandBegin, self()), 1);
  EXPECT_TRUE(command.isListening());
  EXPECT_EQ(ListenCommand::handler(nullptr, xplm_CommandContinue, self()), 1);
  EXPECT_EQ(ListenCommand::handler(nullptr, xplm_CommandEnd, self()), 1);
  EXPECT_FALSE(command.isListening());
  EXPECT_EQ(logSince(from), "Start listening.\nStarted listening.\nStopping listening.\nStopped listening.\n");
}

// A release with no recording logs only "Stopping listening.", and a second press logs "Start
// listening." without a second "Started listening.".
TEST_F(ListenCommandTest, ASecondPressStartsNoSecondRecordingAndAReleaseAloneDoesNothing) {
  auto from = host.log().size();
  ListenCommand::handler(nullptr, xplm_CommandEnd, self());
  EXPECT_EQ(logSince(from), "Stopping listening.\n");

  from = host.log().size();
  ListenCommand::handler(nullptr, xplm_CommandBegin, self());
  ListenCommand::handler(nullptr, xplm_CommandBegin, self());
  EXPECT_TRUE(command.isListening());
  EXPECT_EQ(logSince(from), "Start listening.\nStarted listening.\nStart listening.\n");
}

TEST_F(ListenCommandTest, TheCommandIsPublishedUnderItsName) {
  // Has a value only if the host knows a command by this name.
  EXPECT_TRUE(host.commandCounts(ListenCommand::name).has_value());
}

}  // namespace
