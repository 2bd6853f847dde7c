// The start of a long report, as the profile error window shows it.
#include <string>

#include <gtest/gtest.h>

#include "aircraft/report_excerpt.h"

namespace {

// Each case runs with at most 3 lines of at most 5 bytes. A longer line keeps 5 bytes and gains
// "...", so "abcdefgh" becomes "abcde...".
TEST(ReportExcerpt, KeepsTheFirstLinesCutsLongOnesAndCountsTheRest) {
  struct Case {
    const char* what;
    std::string report;
    std::string excerpt;
  };
  // With 5 bytes allowed, "ab" plus two é make 6 bytes. Byte 5 falls inside the second é, so the
  // cut keeps 4.
  const std::string e = "\xC3\xA9";  // é, two bytes
  const Case cases[] = {
      {"empty", "", ""},
      {"short report unchanged", "a\nb\n", "a\nb\n"},
      {"no last newline", "a\nb", "a\nb"},
      {"exactly the lines allowed", "1\n2\n3\n", "1\n2\n3\n"},
      {"lines past the limit counted", "1\n2\n3\n4\n5\n", "1\n2\n3\n... and 2 more lines\n"},
      {"a last line without newline counts", "1\n2\n3\n4", "1\n2\n3\n... and 1 more line\n"},
      {"long line cut", "abcdefgh\nok\n", "abcde...\nok\n"},
      {"line of the limit kept", "abcde\n", "abcde\n"},
      {"never inside a character", "ab" + e + e + "\n", "ab" + e + "...\n"},
      {"empty lines count", "\n\n\n\n", "\n\n\n... and 1 more line\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(reportExcerpt(c.report, 3, 5), c.excerpt) << c.what;
  }
}

TEST(ReportExcerpt, BoundsAReportOfAMillionLines) {
  std::string report;
  for (int i = 0; i < 1000000; ++i) report += "Failed to load profile " + std::to_string(i) + "\n";
  const auto excerpt = reportExcerpt(report);
  EXPECT_EQ(excerpt.substr(0, 26), "Failed to load profile 0\nF");
  // Each kept line may take its limit plus "...\n", and one more line holds the count.
  EXPECT_LE(excerpt.size(), (kReportExcerptLines + 1) * (kReportExcerptLineLength + 4));
  EXPECT_TRUE(excerpt.ends_with("Failed to load profile 99\n... and 999900 more lines\n")) << excerpt.substr(excerpt.size() - 80);
}

}  // namespace
