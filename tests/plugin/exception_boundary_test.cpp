// The plug-in's menu and push-to-talk handlers under the headless host: what they throw is
// logged with the plug-in's prefix and never reaches the host.
#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "plugin/xplane/listen_command.h"
#include "plugin/xplane/menu.h"
#include "sim/logging.h"
#include "plugin_log_test.h"
#include "speech/recognizer.h"
#include "speech/speech_engine.h"
#include "silent_speech_output.h"

namespace {

using aerolocution::host::MenuSelection;

using ExceptionBoundaryTest = PluginLogTest;

// As "Reload aircraft profiles" did with a profile too large for memory.
TEST_F(ExceptionBoundaryTest, MenuItemThatThrowsIsLoggedAndTheOtherItemsStillWork) {
  Menu menu("Aerolocution", XPLMFindPluginsMenu());
  int reloads = 0;
  menu.addItem("Reload aircraft profiles", [] { throw std::bad_alloc(); });
  menu.addItem("Other", [&] { ++reloads; });
  auto const from = host.log().size();

  EXPECT_EQ(host.selectMenuItem("Aerolocution/Reload aircraft profiles"), MenuSelection::Selected);
  EXPECT_EQ(host.selectMenuItem("Aerolocution/Other"), MenuSelection::Selected);

  EXPECT_EQ(logSince(from), "Aerolocution: Out of memory in a menu item\n");
  EXPECT_EQ(reloads, 1);
}

// Takes the place of a stream's buffer for one write, puts the real buffer back and
// throws, as a failure deep inside a handler would.
class FailOnceBuffer : public std::streambuf {
 public:
  explicit FailOnceBuffer(std::ostream& stream) : stream(stream), original(stream.rdbuf(this)) {}

 protected:
  std::streamsize xsputn(char const*, std::streamsize) override { fail(); }
  int overflow(int) override { fail(); }

 private:
  [[noreturn]] void fail() {
    stream.rdbuf(original);
    throw std::runtime_error("device lost");
  }
  std::ostream& stream;
  std::streambuf* original;
};

TEST_F(ExceptionBoundaryTest, PushToTalkHandlerThatThrowsStillLetsOthersHandleTheCommand) {
  std::ostringstream serviceLog;
  SilentSpeechOutput output;
  Recognizer recognizer{serviceLog};
  SpeechEngine speechEngine{serviceLog, output};
  ListenCommand command{recognizer, speechEngine};
  auto const from = host.log().size();

  xplog.exceptions(std::ios::badbit);
  FailOnceBuffer failing(xplog);
  int const result = ListenCommand::handler(nullptr, xplm_CommandBegin, &command);
  xplog.exceptions(std::ios::goodbit);
  xplog.clear();

  EXPECT_EQ(result, 1);
  EXPECT_EQ(logSince(from), "Aerolocution: Error in the listen command: device lost\n");
}

}  // namespace
