// The reply's texts are bounded before anything shows them: a server can send 64 KB of
// line breaks or one endless line, and the notice must still fit the screen.
#include "update/update_reply.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// getline splits on '\n', so a trailing line break adds no empty last line.
std::vector<std::string> linesOf(std::string const& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Counts UTF-8 characters by skipping continuation bytes, whose top two bits are 10. So "é", which
// is two bytes, counts once.
std::size_t characters(std::string const& line) {
  std::size_t count = 0;
  for (char const c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

TEST(BoundedTextTest, KeepsWhatFitsAndMarksWhatWasCut) {
  struct Case {
    char const* what;
    std::string text;
    std::size_t maxLines;
    std::size_t maxCharacters;
    std::string expected;
  };
  // The ellipsis counts toward the character limit, so "abcdefgh" with 5 keeps four letters and
  // the ellipsis. When lines are dropped, the ellipsis ends the last kept line, even an empty one,
  // as in "a\n\n…".
  std::vector<Case> const cases{
      {"empty", "", 3, 5, ""},
      {"within both limits", "ab\ncd", 2, 2, "ab\ncd"},
      {"a newline at the end starts no line", "ab\ncd\n", 2, 5, "ab\ncd"},
      {"empty lines count", "a\n\n\nb", 3, 5, "a\n\n\u2026"},
      {"long line cut to the limit with its ellipsis", "abcdefgh", 1, 5, "abcd\u2026"},
      {"lines beyond the limit marked on the last kept one", "one\ntwo\nthree\nfour", 2, 10, "one\ntwo\u2026"},
      {"last kept line both long and followed", "one\ntwo-long\nthree", 2, 4, "one\ntwo\u2026"},
      {"one line of a text with line breaks", "https://a.example/x\nforged", 1, 40, "https://a.example/x\u2026"},
      {"multi-byte characters never split", "\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 1, 4, "\u00e9\u00e9\u00e9\u2026"},
      {"characters, not bytes, are counted", "\u2022\u2022\u2022", 1, 3, "\u2022\u2022\u2022"},
      {"no lines at all", "abc", 0, 5, ""},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(boundedText(c.text, c.maxLines, c.maxCharacters), c.expected);
  }
}

// 60 KB of reply, under the transfer's cap, whose release notes hold 30,000 line breaks,
// and a version text and an address each one endless line.
TEST(UpdateReplyTextsTest, HugeReplyTextsAreBoundedBeforeDisplay) {
  std::string features;
  // Each "\\n" is a backslash and an n, a JSON escape that the parser turns into a line break. So
  // 30,000 lines fit in 60,000 bytes.
  for (int i = 0; i < 30000; ++i) features += "\\n";
  std::string const longLine(1000, 'v');
  std::string const reply = R"({"version": 30300, "display_version": ")" + longLine + R"(", "download_url": "https://x/)" +
                            longLine + R"(", "features": "first)" + features + R"("})";
  // The reply stays under the transfer's 65536-byte cap, so the bounding seen here is done by
  // parsing and not by the transfer.
  ASSERT_GT(reply.size(), 60000u);
  ASSERT_LT(reply.size(), 65536u);
  std::ostringstream log;
  auto const info = parseUpdateReply(reply, log);
  ASSERT_TRUE(info.success);
  EXPECT_EQ(info.version, 30300);
  auto const features_lines = linesOf(info.features);
  EXPECT_EQ(features_lines.size(), kMaxFeatureLines);
  EXPECT_EQ(features_lines.front(), "first");
  // The lines kept after "first" are empty, so the last one holds only the ellipsis.
  EXPECT_EQ(features_lines.back(), "\u2026");
  for (auto const* text : {&info.display_version, &info.download_url}) {
    EXPECT_EQ(linesOf(*text).size(), 1u);
    EXPECT_EQ(characters(*text), kMaxReplyLineCharacters);
    // The ellipsis is three bytes in UTF-8, hence the last three bytes.
    EXPECT_EQ(text->substr(text->size() - 3), "\u2026");
  }
  EXPECT_LT(log.str().size(), 2000u) << "the log holds the bounded texts";
}

TEST(UpdateReplyTextsTest, RepliesThatAreNoUsableJsonFailWithoutThrowing) {
  struct Case {
    char const* reply;
    char const* logged;
  };
  for (auto const& c : {Case{"", "Failed to parse update check response: "},
                        Case{"{\"version\": 30300", "Failed to parse update check response: "},
                        Case{"{\"version\": -1e300}", "Update check response refused: "}}) {
    SCOPED_TRACE(c.reply);
    std::ostringstream log;
    UpdateInformation info;
    EXPECT_NO_THROW(info = parseUpdateReply(c.reply, log));
    EXPECT_FALSE(info.success);
    // rfind with position 0 only matches at the start, so this requires the log to begin with the
    // given text.
    EXPECT_EQ(log.str().rfind(c.logged, 0), 0u) << log.str();
  }
}

}  // namespace
