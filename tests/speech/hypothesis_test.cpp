#include "speech/hypothesis.h"

#include <gtest/gtest.h>

#include "speech/keyword_recognizer.h"

using Words = std::vector<std::string>;

TEST(Hypothesis, SegmentsAreFilteredAndCutAtTheFirstUnderscore) {
  struct Case {
    Words segments;
    Words words;
  };
  for (Case const& c : std::vector<Case>{
           {{"<sil>", "(NULL)", "<sil>"}, {}},
           {{"<sil>", "flaps", "<sil>", "up"}, {"flaps", "up"}},
           {{"one_2", "start_5", "HUD_3"}, {"one", "start", "HUD"}},
           {{"a_b_c", "_x"}, {"a", ""}},  // a leading underscore leaves the empty word, still returned
           {{}, {}},
       }) {
    EXPECT_EQ(filterSegmentWords(c.segments), c.words);
  }
}

TEST(Hypothesis, KeywordIsSpottedByAnyWordSegment) {
  EXPECT_FALSE(segmentsHoldWord({"<sil>", "(NULL)"}));
  EXPECT_FALSE(segmentsHoldWord({}));
  EXPECT_TRUE(segmentsHoldWord({"<sil>", "copilot"}));
}

TEST(Hypothesis, ConfidenceIsTheScoreOverMinusEightThousand) {
  EXPECT_DOUBLE_EQ(confidenceFromScore(-8000), 1.0);
  EXPECT_DOUBLE_EQ(confidenceFromScore(-12000), 1.5);
  EXPECT_DOUBLE_EQ(confidenceFromScore(std::nullopt), 0.0);
}
