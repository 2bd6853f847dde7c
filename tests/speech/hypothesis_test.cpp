#include "speech/command_fit.h"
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

// Scores are log likelihoods: higher is better. The phone path spreads each phone's score
// over its frames; a word is judged against the phones over the same frames.
TEST(CommandFit, AWordThatFitsFarWorseThanThePhonesBelowItIsTheWorstWord) {
  std::vector<ScoredSpan> const phones = {{0, 9, -100.0}, {10, 19, -100.0}, {20, 29, -100.0}};
  std::vector<ScoredSpan> const words = {{0, 9, -100.0}, {10, 19, -600.0}, {20, 29, -130.0}, {30, 31, -900.0}};
  CommandFit const fit = measureFit(words, phones, 30);
  EXPECT_EQ(fit.frames, 30);
  EXPECT_DOUBLE_EQ(fit.worstWordGap, 50.0);  // (-100 - -600) / 10; the two-frame word is not judged
  EXPECT_DOUBLE_EQ(fit.gap(), (-300.0 - -1730.0) / 30);
  EXPECT_FALSE(fitsAsCommand(fit));
}

TEST(CommandFit, ACloseFitIsACommandAndNothingToMeasureIsNeverRejected) {
  std::vector<ScoredSpan> const phones = {{0, 19, -200.0}};
  CommandFit const close = measureFit({{0, 19, -210.0}}, phones, 20);
  EXPECT_DOUBLE_EQ(close.gap(), 0.5);
  EXPECT_TRUE(fitsAsCommand(close));
  EXPECT_TRUE(fitsAsCommand(measureFit({}, {}, 0)));
  // Spans reaching past the frames decoded are cut, never read out of bounds.
  EXPECT_EQ(measureFit({{-5, 100, -10.0}}, {{-5, 100, -10.0}}, 10).frames, 10);
}
