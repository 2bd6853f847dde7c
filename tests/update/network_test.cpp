/*
 * Tests Network against a LoopbackServer: how url_encode escapes form text, what makePostRequest
 * sends and logs, and how it reports failure. Each test builds Network over its own ostringstream,
 * so the log can be compared exactly. makePostRequest returns true whenever a reply body arrived,
 * and on failure it returns false, logs the reason and leaves the response string untouched. A
 * second constructor argument sets a time limit. A third argument is an atomic flag that another
 * thread may set to abort a transfer in progress.
 */
#include "update/network.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <sstream>
#include <string>
#include <thread>

#include "loopback_server.h"

using ::testing::HasSubstr;
using ::testing::StartsWith;

namespace {

TEST(NetworkTest, UrlEncodeKeepsOnlyUnreservedCharacters) {
  std::ostringstream log;
  Network network(log);
  struct Case {
    std::string text;
    std::string encoded;
  };
  // Only letters, digits and "-._~" pass unchanged. Every other byte, each byte of a multi-byte
  // UTF-8 character included, becomes "%" and two uppercase hex digits, so "&" becomes "%26".
  Case const cases[] = {
      {"", ""},
      {"Abc-09._~", "Abc-09._~"},
      {"a b&c=d", "a%20b%26c%3Dd"},  // no extra form fields, blank is not "+"
      {"+/?#%", "%2B%2F%3F%23%25"},
      {"\xc3\xbc\n", "%C3%BC%0A"},
  };
  for (auto const& c : cases) EXPECT_EQ(network.url_encode(c.text), c.encoded) << c.text;
}

TEST(NetworkTest, PostsTheFormBodyAndReturnsTheReply) {
  LoopbackServer server({200, R"({"version": 1})"});
  std::ostringstream log;
  Network network(log);
  std::string response;
  ASSERT_TRUE(network.makePostRequest(server.url(), "a=1&b=two%20words", response));

  EXPECT_EQ(response, R"({"version": 1})");
  EXPECT_THAT(server.request(), StartsWith("POST /update_check/1 HTTP/1.1\r\n"));
  EXPECT_THAT(server.request(), HasSubstr("Content-Type: application/x-www-form-urlencoded\r\n"));
  EXPECT_EQ(server.body(), "a=1&b=two%20words");
  // The log is matched whole: first the line carrying the posted body, then the reply exactly as
  // it was received.
  EXPECT_EQ(log.str(), "Making post request (data=a=1&b=two%20words\nGot data: {\"version\": 1}\n");
}

TEST(NetworkTest, ErrorStatusWithABodyIsNotATransferFailure) {
  LoopbackServer server({503, "down for maintenance"});
  std::ostringstream log;
  Network network(log);
  std::string response;
  // The status code is not judged here: a 503 with a body still counts as a completed transfer,
  // and the body is handed back.
  EXPECT_TRUE(network.makePostRequest(server.url(), "a=1", response));
  EXPECT_EQ(response, "down for maintenance");
}

// One Network serves two servers in turn. The shorter second reply must arrive without any bytes
// of the first, so nothing read earlier is carried over inside the Network.
TEST(NetworkTest, SecondRequestStartsWithAnEmptyResponse) {
  std::ostringstream log;
  Network network(log);
  std::string first;
  std::string second;
  {
    LoopbackServer server({200, "a longer first reply"});
    ASSERT_TRUE(network.makePostRequest(server.url(), "n=1", first));
  }
  {
    LoopbackServer server({200, "short"});
    ASSERT_TRUE(network.makePostRequest(server.url(), "n=2", second));
  }
  EXPECT_EQ(first, "a longer first reply");
  EXPECT_EQ(second, "short");
}

TEST(NetworkTest, FailedTransferLeavesTheResponseAsItWas) {
  std::ostringstream log;
  Network network(log);
  // The response is preset, so a failed call that wrote to it would show.
  std::string response = "kept";
  EXPECT_FALSE(network.makePostRequest(closedPortUrl(), "a=1", response));
  EXPECT_EQ(response, "kept");
  EXPECT_THAT(log.str(), HasSubstr("\nPOST request failed: Couldn't connect to server\n"));
}

TEST(NetworkTest, RequestGivesUpAfterItsTimeLimit) {
  // The held server never answers, and the 200 ms limit is what ends the call.
  LoopbackServer server({200, "{}", /*held=*/true});  // never released
  std::ostringstream log;
  Network network(log, std::chrono::milliseconds(200));
  std::string response;
  EXPECT_FALSE(network.makePostRequest(server.url(), "a=1", response));
  EXPECT_THAT(log.str(), HasSubstr("POST request failed: Timeout was reached\n"));
  // The server sees the client close its connection, so the timeout leaves no connection behind.
  EXPECT_TRUE(server.waitForClientGone());
}

TEST(NetworkTest, CancelledRequestStopsWhileTheReplyIsOutstanding) {
  LoopbackServer server({200, "{}", /*held=*/true});
  std::atomic<bool> cancelled = false;
  std::ostringstream log;
  // The 30 s limit is far beyond the test's run, so only the flag can end this transfer.
  Network network(log, std::chrono::seconds(30), &cancelled);
  std::string response;
  // The canceller waits until the server holds the request, so the flag is set while the reply is
  // outstanding rather than before the transfer starts.
  std::thread canceller([&] {
    server.waitForRequest();
    cancelled = true;
  });
  bool const done = network.makePostRequest(server.url(), "a=1", response);
  // The join comes before the checks, and the thread must be joined before it goes out of scope.
  canceller.join();
  EXPECT_FALSE(done);
  EXPECT_THAT(log.str(), HasSubstr("POST request failed: Operation was aborted by an application callback\n"));
  EXPECT_TRUE(server.waitForClientGone());
}

}  // namespace
