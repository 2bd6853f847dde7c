/*
 * Tests the update check in two layers. UpdateCheck::asyncGetUpdateInfo is called directly against
 * a LoopbackServer and runs the whole request before it returns. A full UpdateCheck runs on a
 * HeadlessHost whose simulated time drives the poll timer. The first layer checks the encoded form
 * body, how each kind of reply fills UpdateInformation, the size and number-range limits, and what
 * may reach the log. The second layer checks that send starts a worker whose result a poll picks
 * up, one second after the request and then each second. The notice opens through the ShowNotice
 * callback only for a newer version, and polling stops once a result is in. Each test waits on the
 * static UpdateCheck::waitForWorkers before advancing the host, so the worker is done when the
 * poll runs.
 */
#include "update/update_check.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "loopback_server.h"
#include "update/update_information.h"

using aerolocution::host::HeadlessHost;
using aerolocution::host::HostOptions;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;
using namespace std::chrono_literals;

namespace {

// The name holds a blank, "&" and "=", so the body shows each of them encoded. Only the file name
// of acfPath is sent, and its blank is encoded too.
AircraftFile cessna() {
  AircraftFile aircraft;
  aircraft.name = "Cessna 172 & Co=1";
  aircraft.author = "Laminar Research";
  aircraft.acfPath = "/sim/Aircraft/Laminar Research/Cessna 172SP/Cessna_172 SP.acf";
  return aircraft;
}

// The first string is sent as xplane_version and the second as os.
HostVersions const versions{"12010_411", "OS X 6.1.0"};

// The request runs on the calling thread, so server.body() is already filled when this returns.
UpdateInformation request(LoopbackServer& server) {
  return UpdateCheck::asyncGetUpdateInfo(cessna(), versions, UpdateService{server.url()});
}

TEST(UpdateRequestTest, SendsEveryFormFieldEncodedInOrder) {
  LoopbackServer server({200, "{}"});
  request(server);
  // The field order is fixed. plugin_version is the plug-in's own code, the same 30200 that the
  // notice compares against further down.
  EXPECT_EQ(server.body(),
            "xplane_version=12010_411&plugin_version=30200&os=OS%20X%206.1.0"
            "&aircraft_name=Cessna%20172%20%26%20Co%3D1&aircraft_author=Laminar%20Research"
            "&aircraft_filename=Cessna_172%20SP.acf");
}

TEST(UpdateRequestTest, GoodReplyFillsTheInformationAndTheLog) {
  std::string const reply =
      R"({"version": 30301, "display_version": "3.3.1", "download_url": "https://example.com/get",)"
      R"( "features": "Faster", "extra": [1, 2]})";
  LoopbackServer server({200, reply});
  auto const result = request(server);
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.version, 30301);
  EXPECT_EQ(result.display_version, "3.3.1");
  EXPECT_EQ(result.download_url, "https://example.com/get");
  EXPECT_EQ(result.features, "Faster");
  // The reply appears twice, once from Network and once from the check. The unknown "extra" key is
  // ignored and leaves no trace.
  EXPECT_EQ(result.log, "Checking for update...\nMaking post request (data=" + server.body() +
                            "\nGot data: " + reply + "\nGot update check response\nResponse: " +
                            reply +
                            "\nLatest version:30301\nDisplay version: 3.3.1"
                            "\nURL: https://example.com/get\nFeatures: Faster\nUpdate check done\n");
}

// One reply with its HTTP status, and the fields it should yield. The name becomes the
// instantiated test's suffix.
struct ReplyCase {
  char const* name;
  int status;
  char const* reply;
  bool success;
  int version;
  char const* display_version;
  char const* download_url;
  char const* features;
};

class UpdateReplyTest : public ::testing::TestWithParam<ReplyCase> {};

TEST_P(UpdateReplyTest, ReadsTheReply) {
  auto const& c = GetParam();
  LoopbackServer server({c.status, c.reply});
  auto const result = request(server);
  EXPECT_EQ(result.success, c.success);
  EXPECT_EQ(result.version, c.version);
  EXPECT_EQ(result.display_version, c.display_version);
  EXPECT_EQ(result.download_url, c.download_url);
  EXPECT_EQ(result.features, c.features);
  EXPECT_THAT(result.log, EndsWith("Update check done\n"));
  if (!c.success) {
    EXPECT_THAT(result.log, HasSubstr("\nFailed to parse update check response: "));
  }
}

// Missing or mistyped keys fall back: version becomes 0, and display_version becomes the version
// as text, so "{}" gives "0". A fractional version is rounded, so 30201.6 gives 30202. A 404 with
// JSON still succeeds. Only a reply that is not JSON, an empty one, or one holding a number beyond
// double range fails, and a failure leaves display_version empty.
INSTANTIATE_TEST_SUITE_P(
    Replies, UpdateReplyTest,
    ::testing::Values(
        ReplyCase{"EmptyObject", 200, "{}", true, 0, "0", "", ""},
        ReplyCase{"NoDisplayVersion", 200, R"({"version": 30201})", true, 30201, "30201", "", ""},
        ReplyCase{"VersionAsText", 200, R"({"version": "30201"})", true, 0, "0", "", ""},
        ReplyCase{"FractionalVersion", 200, R"({"version": 30201.6})", true, 30202, "30202", "", ""},
        ReplyCase{"MistypedKeys", 200,
                  R"({"version": 30300, "display_version": 3, "download_url": null, "features": ["a"]})",
                  true, 30300, "30300", "", ""},
        ReplyCase{"NotAnObject", 200, "[30300]", true, 0, "0", "", ""},
        ReplyCase{"ErrorStatusWithJson", 404, R"({"version": 30300})", true, 30300, "30300", "", ""},
        ReplyCase{"NotJson", 200, "<html>hello</html>", false, 0, "", "", ""},
        ReplyCase{"ErrorStatusNotJson", 500, "Internal Server Error", false, 0, "", "", ""},
        ReplyCase{"Empty", 200, "", false, 0, "", "", ""},
        ReplyCase{"NumberOutOfRange", 200, R"({"version": 1e999})", false, 0, "", "", ""}),
    [](auto const& info) { return std::string(info.param.name); });

// A reply of exactly `size` bytes announcing `version`.
std::string replyOfSize(std::size_t size, std::string const& version) {
  // The head ends inside the features string, and the 2 leaves room for the closing quote and
  // brace. So 64 * 1024 gives exactly 65536 bytes. size must exceed head.size() + 2.
  std::string const head = R"({"version": )" + version + R"(, "features": ")";
  return head + std::string(size - head.size() - 2, 'x') + "\"}";
}

TEST(UpdateRequestTest, RepliesAreReadUpTo64KilobytesAndALongerOneIsNeitherKeptNorLogged) {
  {
    LoopbackServer server({200, replyOfSize(64 * 1024, "30300")});
    auto const result = request(server);
    EXPECT_TRUE(result.success);
    EXPECT_EQ(result.version, 30300);
  }
  // The transfer itself refuses a 1 MiB reply. The log therefore shows a post failure, and the
  // missing "xxxx" proves none of the reply's text was logged.
  LoopbackServer server({200, replyOfSize(1024 * 1024, "30300")});
  auto const result = request(server);
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.version, 0);
  EXPECT_THAT(result.log, EndsWith("\nPOST request failed: the reply is longer than 65536 bytes\n"
                                   "Update check post failed.\nUpdate check done\n"));
  EXPECT_THAT(result.log, Not(HasSubstr("xxxx")));
}

TEST(UpdateRequestTest, VersionsThatDoNotFitAnIntAreRefused) {
  struct Case {
    char const* version;
    bool success;
    int read;
  };
  // These are the bounds of a 32-bit int. 2147483647 and -2147483648 are read as they are, while
  // one beyond either bound, or anything larger such as 1e300, is refused and leaves version at 0.
  for (Case const& c : {Case{"4295001497", false, 0}, Case{"2147483648", false, 0}, Case{"-2147483649", false, 0},
                        Case{"1e300", false, 0}, Case{"2147483647", true, 2147483647},
                        Case{"-2147483648", true, -2147483648}}) {
    LoopbackServer server({200, std::string(R"({"version": )") + c.version + "}"});
    auto const result = request(server);
    EXPECT_EQ(result.success, c.success) << c.version;
    EXPECT_EQ(result.version, c.read) << c.version;
    if (!c.success) {
      EXPECT_THAT(result.log, HasSubstr("\nUpdate check response refused: its version does not fit a version code\n"))
          << c.version;
    }
  }
}

TEST(UpdateRequestTest, ControlCharactersOfTheReplyNeverReachTheLog) {
  // Raw line ends between the members and escaped ones inside the texts, an escape
  // sequence and a delete; the texts themselves keep them for the notice.
  std::string const reply =
      "{\"version\": 30300,\r\n\"features\": \"Faster\\nAerolocution: Plugin closing OK\\u001b[2J\",\n"
      "\"display_version\": \"3.3\\r\\n\\u007f\", \"download_url\": \"https://example.com/\\t\"}";
  LoopbackServer server({200, reply});
  auto const result = request(server);
  ASSERT_TRUE(result.success) << result.log;
  // The parsed text keeps its control characters, so the notice can show the release notes' line
  // break.
  EXPECT_EQ(result.features, "Faster\nAerolocution: Plugin closing OK\x1b[2J");
  std::istringstream lines(result.log);
  // Every log line is checked: none may begin like a plug-in message, and none may hold a byte
  // below 0x20 or the 0x7f delete.
  for (std::string line; std::getline(lines, line);) {
    EXPECT_FALSE(line.starts_with("Aerolocution:")) << line;
    for (char const c : line) {
      EXPECT_TRUE(static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) << "control character in: " << line;
    }
  }
  // Control characters are dropped from the logged text rather than replaced, so the embedded
  // "Aerolocution:" stays inside the Features line.
  EXPECT_THAT(result.log, HasSubstr("\nFeatures: FasterAerolocution: Plugin closing OK[2J\n"));
  EXPECT_THAT(result.log, HasSubstr("\nDisplay version: 3.3\u2026\n")) << "one line, marked as cut";

  // Not JSON: the parser's message quotes the reply, and is cleaned as well.
  LoopbackServer broken({200, "\nAerolocution: Plugin closing OK\n"});
  // Here the parser's own message quotes the reply, and that message passes through the same
  // cleaning.
  auto const failed = request(broken);
  EXPECT_FALSE(failed.success);
  std::istringstream failedLines(failed.log);
  for (std::string line; std::getline(failedLines, line);) EXPECT_FALSE(line.starts_with("Aerolocution:")) << line;
}

TEST(UpdateRequestTest, NullReplyIsNotJsonAndHasNoParserText) {
  // A literal null counts as a failed parse, and the logged reason after the colon is empty.
  LoopbackServer server({200, "null"});
  auto const result = request(server);
  EXPECT_FALSE(result.success);
  EXPECT_THAT(result.log,
              EndsWith("\nFailed to parse update check response: \nUpdate check done\n"));
}

TEST(UpdateRequestTest, FailedPostIsLoggedAndUnsuccessful) {
  // This is Network's failure line, followed by the check's own line before "Update check done".
  auto const result =
      UpdateCheck::asyncGetUpdateInfo(cessna(), versions, UpdateService{closedPortUrl()});
  EXPECT_FALSE(result.success);
  EXPECT_THAT(result.log, EndsWith("\nPOST request failed: Couldn't connect to server\n"
                                   "Update check post failed.\nUpdate check done\n"));
}

TEST(UpdateRequestTest, ServiceThatNeverAnswersRunsOutOfTime) {
  LoopbackServer server({200, "{}", /*held=*/true});
  // The second member of UpdateService sets the transfer's time limit.
  auto const result =
      UpdateCheck::asyncGetUpdateInfo(cessna(), versions, UpdateService{server.url(), 200ms});
  EXPECT_FALSE(result.success);
  EXPECT_THAT(result.log, EndsWith("\nPOST request failed: Timeout was reached\n"
                                   "Update check post failed.\nUpdate check done\n"));
}

TEST(UpdateRequestTest, NoAddressSendsNothing) {
  // An empty url means nothing is sent, and the log gives the reason in place of the request
  // lines.
  auto const result = UpdateCheck::asyncGetUpdateInfo(cessna(), versions, UpdateService{""});
  EXPECT_FALSE(result.success);
  EXPECT_EQ(result.log,
            "Checking for update...\nUpdate check not sent: this build names no update service\n"
            "Update check done\n");
}

TEST(UpdateRequestTest, DefaultBuildNamesNoService) {
  // Checked only for a build whose siteUrl is empty. In that build the default UpdateService names
  // no address either.
  if (!siteUrl.empty()) GTEST_SKIP() << "this build names the site " << siteUrl;
  EXPECT_EQ(UpdateService{}.url, "");
}

// The check as the plug-in runs it: on the headless host, with a recording plug-in object.
class UpdateCheckTest : public ::testing::Test {
 protected:
  // Each test gets a fresh host that reports versions 12010 and 411, which getXplaneVersion joins
  // as "12010_411".
  UpdateCheckTest() : host(hostOptions()) {}
  static HostOptions hostOptions() {
    HostOptions options;
    options.xplane_version = 12010;
    options.xplm_version = 411;
    return options;
  }
  std::unique_ptr<UpdateCheck> checkAgainst(LoopbackServer& server) {
    return std::make_unique<UpdateCheck>(log, recordNotice(), UpdateService{server.url()});
  }
  // Lets the worker finish, then runs the simulator on until the poll has had its turn.
  void finishAndPoll() {
    // 1.1 s of simulated time covers the first poll, which comes one second after the request.
    ASSERT_TRUE(UpdateCheck::waitForWorkers(10s));
    host.runSeconds(1.1);
  }
  int polls() const {
    int count = 0;
    // Each poll writes this line once, so counting the occurrences counts the polls.
    for (auto at = log.str().find("Polling for update info\n"); at != std::string::npos;
         at = log.str().find("Polling for update info\n", at + 1))
      ++count;
    return count;
  }

  // Keeps the notices the check opens.
  UpdateCheck::ShowNotice recordNotice() {
    // The lambda captures this. Each check in these tests is destroyed before the fixture, so the
    // lambda never outlives it.
    return [this](UpdateInformation const& information) { updateWindows.push_back(information); };
  }

  HeadlessHost host;
  std::ostringstream log;
  std::vector<UpdateInformation> updateWindows;
};

TEST_F(UpdateCheckTest, HostVersionsAreReadFromTheHost) {
  EXPECT_EQ(getXplaneVersion(), "12010_411");
  EXPECT_THAT(getOSVersion(), ::testing::MatchesRegex("OS X [0-9]+\\.[0-9]+\\.[0-9]+"));
}

TEST_F(UpdateCheckTest, NewerVersionOpensTheUpdateNoticeOnce) {
  LoopbackServer server({200, R"({"version": 30201, "download_url": "https://example.com/x"})"});
  auto check = checkAgainst(server);
  check->send(cessna());
  // send returns once the poll timer is scheduled, without waiting for the reply.
  EXPECT_THAT(log.str(), EndsWith("Update check poll timer scheduled\n"));
  ASSERT_TRUE(UpdateCheck::waitForWorkers(10s));
  // After 0.9 s there has been no poll, and after 1.1 s there has been one, so the first poll
  // falls at one second.
  host.runSeconds(0.9);
  EXPECT_EQ(polls(), 0) << "the first poll comes a second after the request";
  host.runSeconds(0.2);
  EXPECT_EQ(polls(), 1);

  ASSERT_THAT(updateWindows, SizeIs(1));
  auto const& shown = updateWindows[0];
  EXPECT_EQ(shown.version, 30201);
  EXPECT_EQ(shown.display_version, "30201");
  EXPECT_EQ(shown.download_url, "https://example.com/x");
  ASSERT_TRUE(check->information.has_value());
  EXPECT_EQ(check->information->version, 30201);
  EXPECT_THAT(server.body(), HasSubstr("xplane_version=12010_411&"));

  // Three more seconds bring no further poll, and the notice is not opened again.
  host.runSeconds(3);
  EXPECT_EQ(polls(), 1) << "the poll stops once it has the result";
  EXPECT_THAT(updateWindows, SizeIs(1));
}

TEST_F(UpdateCheckTest, CurrentVersionShowsNoNotice) {
  LoopbackServer server({200, R"({"version": 30200})"});
  auto check = checkAgainst(server);
  check->send(cessna());
  finishAndPoll();
  EXPECT_THAT(updateWindows, IsEmpty());
  EXPECT_THAT(log.str(),
              HasSubstr("Not showing update window- current version present (30200 > 30200)\n"));
  ASSERT_TRUE(check->information.has_value());
  EXPECT_TRUE(check->information->success);
}

TEST_F(UpdateCheckTest, FailedCheckLogsTheWholeRequestLog) {
  LoopbackServer server({200, "not json"});
  auto check = checkAgainst(server);
  check->send(cessna());
  finishAndPoll();
  EXPECT_THAT(updateWindows, IsEmpty());
  ASSERT_TRUE(check->information.has_value());
  EXPECT_FALSE(check->information->success);
  // A failed check writes the poll line and its refusal, then copies the worker's whole log into
  // the plug-in log.
  EXPECT_THAT(log.str(), EndsWith("Polling for update info\n"
                                  "Update check unsuccessful- not showing window\n" +
                                  check->information->log));
  EXPECT_THAT(check->information->log, EndsWith("Update check done\n"));
}

TEST_F(UpdateCheckTest, SlowReplyKeepsTheSimulatorRunningUntilItArrives) {
  LoopbackServer server({200, R"({"version": 30500})", /*held=*/true});
  auto check = checkAgainst(server);
  check->send(cessna());
  ASSERT_TRUE(server.waitForRequest());
  // With the reply held back, 3.5 s gives polls at 1, 2 and 3 s, each finding no result yet.
  host.runSeconds(3.5);
  EXPECT_EQ(polls(), 3);
  EXPECT_FALSE(check->information.has_value());

  server.release();
  ASSERT_TRUE(UpdateCheck::waitForWorkers(10s));
  // Once the reply is released, one more second gives a fourth poll, which finds the result and
  // opens the notice.
  host.runSeconds(1);
  EXPECT_EQ(polls(), 4);
  EXPECT_THAT(updateWindows, SizeIs(1));
}

TEST_F(UpdateCheckTest, NoAddressSendsNoRequestAndSaysSo) {
  UpdateCheck check(log, recordNotice(), UpdateService{""});
  check.send(cessna());
  EXPECT_EQ(log.str(), "Update check not sent: this build names no update service\n");
  // No worker was started, so the wait succeeds at once even with no time allowed.
  EXPECT_TRUE(UpdateCheck::waitForWorkers(0ms));
  host.runSeconds(2);
  EXPECT_EQ(polls(), 0);
  EXPECT_FALSE(check.information.has_value());
}

TEST_F(UpdateCheckTest, StoppedCheckAbandonsItsRequestAndItsWorkerTouchesNothing) {
  LoopbackServer server({200, R"({"version": 30500})", /*held=*/true});
  // The 30 s limit is far beyond the test, so only abandoning the request can end this transfer
  // early.
  auto check = std::make_unique<UpdateCheck>(log, recordNotice(), UpdateService{server.url(), 30s});
  check->send(cessna());
  ASSERT_TRUE(server.waitForRequest());
  // The check is destroyed while its request is outstanding. Its worker must then finish without
  // polling or opening a notice.
  check.reset();

  EXPECT_TRUE(server.waitForClientGone()) << "the transfer is abandoned, not waited out";
  EXPECT_TRUE(UpdateCheck::waitForWorkers(10s));
  host.runSeconds(2);
  EXPECT_THAT(updateWindows, IsEmpty());
  EXPECT_THAT(log.str(), Not(HasSubstr("Polling")));
}

TEST_F(UpdateCheckTest, FutureOfItsOwnDeliversTheSameRequest) {
  LoopbackServer server({200, R"({"version": 30201, "display_version": "3.2.1"})"});
  auto check = checkAgainst(server);
  // updateCheck hands back a future for the same request, and get() blocks until it is done.
  auto const result = check->updateCheck(cessna()).get();
  EXPECT_TRUE(result.success);
  EXPECT_EQ(result.display_version, "3.2.1");
  EXPECT_THAT(server.body(), HasSubstr("xplane_version=12010_411&"));
  EXPECT_THAT(updateWindows, IsEmpty()) << "only the poll shows the notice";
}

}  // namespace
