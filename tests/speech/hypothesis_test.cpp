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

TEST(Hypothesis, OnlyAPausePhraseThatStandsWithAnyCommandAllowedAfterSimulatorIsTaken) {
  struct Case {
    Words words;
    std::optional<Words> withAnyCommand;
    bool forced;
  };
  for (Case const& c : std::vector<Case>{
           {{"simulator", "continue"}, Words{"simulator", "gear", "down"}, true},
           {{"the", "simulator", "pause"}, Words{"the", "simulator", "pause"}, false},
           {{"simulator", "pause"}, Words{}, true},  // nothing fits the open search: no evidence for the pause
           {{"gear", "down"}, std::nullopt, false},  // not begun by "simulator": never decoded again
       }) {
    Hypothesis hypothesis;
    hypothesis.words = c.words;
    hypothesis.wordsWithAnyCommandAfterSimulator = c.withAnyCommand;
    EXPECT_EQ(forcedOntoAPausePhrase(hypothesis), c.forced) << ::testing::PrintToString(c.words);
  }
  EXPECT_TRUE(beginsWithSimulator({"simulator", "pause"}));
  EXPECT_TRUE(beginsWithSimulator({"the", "simulator", "pause"}));
  EXPECT_FALSE(beginsWithSimulator({"pause", "simulator"}));
  EXPECT_FALSE(beginsWithSimulator({"the"}));
  EXPECT_FALSE(beginsWithSimulator({}));
}

TEST(Hypothesis, ConfidenceIsTheScoreOverMinusEightThousand) {
  EXPECT_DOUBLE_EQ(confidenceFromScore(-8000), 1.0);
  EXPECT_DOUBLE_EQ(confidenceFromScore(-12000), 1.5);
  EXPECT_DOUBLE_EQ(confidenceFromScore(std::nullopt), 0.0);
}

// Scores are log likelihoods: higher is better. The phone path spreads each phone's score
// over its frames; a word is judged against the phones over the same frames. Spans with no
// phones are silences.
TEST(CommandFit, WordsAreJudgedAgainstThePhonesBelowThem) {
  std::vector<ScoredSpan> const phones = {{0, 9, -100.0, 1}, {10, 19, -100.0, 1}, {20, 29, -100.0, 1},
                                          {30, 39, -50.0, 0}};
  std::vector<ScoredSpan> const words = {
      {0, 9, -100.0, 3}, {10, 19, -600.0, 2}, {20, 27, -130.0, 2}, {28, 29, -900.0, 0}, {30, 39, -40.0, 0}};
  CommandFit const fit = measureFit(words, phones, 40);
  EXPECT_EQ(fit.frames, 40);
  EXPECT_EQ(fit.grammarPhones, 7);
  EXPECT_EQ(fit.loopPhones, 3);
  EXPECT_EQ(fit.speechFrames, 28);
  EXPECT_EQ(fit.loopSpeechFrames, 30);
  EXPECT_EQ(fit.absorbedFrames, 2) << "the phones' speech under the grammar's silence";
  EXPECT_DOUBLE_EQ(fit.worstWordGap, 50.0);  // (-100 - -600) / 10
  EXPECT_DOUBLE_EQ(fit.speechGap, (0.0 + 500.0 + (-80.0 - -130.0)) / 28);
  EXPECT_DOUBLE_EQ(fit.coverage(), 28.0 / 30);
  // Spans reaching past the frames decoded are cut, never read out of bounds.
  EXPECT_EQ(measureFit({{-5, 100, -10.0, 2}}, {{-5, 100, -10.0, 1}}, 10).speechFrames, 10);
}

TEST(CommandFit, SpeechForcedOntoAShortCommandIsNotOne) {
  // A close fit: as many phones as the words have, nothing left to silence.
  std::vector<ScoredSpan> const phones = {{0, 9, -90.0, 1}, {10, 19, -90.0, 1}, {20, 29, -90.0, 1}};
  CommandFit const command = measureFit({{0, 14, -140.0, 2}, {15, 29, -145.0, 1}}, phones, 30);
  EXPECT_TRUE(fitsAsCommand(command)) << describeFit(command);

  // A long sentence on a two-word path: many more phones, much of it left to silence.
  std::vector<ScoredSpan> manyPhones;
  for (int first = 0; first < 200; first += 8) manyPhones.push_back({first, first + 7, -70.0, 1});
  std::vector<ScoredSpan> const twoWords = {{0, 59, -2400.0, 0}, {60, 99, -1900.0, 3}, {100, 139, -2000.0, 3},
                                            {140, 199, -2500.0, 0}};
  CommandFit const sentence = measureFit(twoWords, manyPhones, 200);
  EXPECT_FALSE(fitsAsCommand(sentence)) << describeFit(sentence);
  EXPECT_LT(sentence.commandScore(), command.commandScore());

  // Nothing to measure is never rejected.
  EXPECT_TRUE(fitsAsCommand(measureFit({}, {}, 0)));
  EXPECT_TRUE(fitsAsCommand(measureFit({{0, 9, -900.0, 0}}, phones, 30))) << "no words, no command to refuse";
}

TEST(CommandFit, APathWithMorePhonesThanTheSpeechHoldsIsForcedOntoIt) {
  // Five phones over 0.6 s, and two words over the same frames that fit them equally well:
  // judged by the phones the path needs, as a short reply ("thank you") against a longer
  // command ("prop heat off").
  std::vector<ScoredSpan> phones;
  for (int first = 0; first < 60; first += 12) phones.push_back({first, first + 11, -120.0, 1});
  auto const twoWordsWithPhones = [&](int first, int second) {
    return measureFit({{0, 29, -1230.0, first}, {30, 59, -1230.0, second}}, phones, 60);
  };
  CommandFit const asManyPhones = twoWordsWithPhones(3, 2);
  CommandFit const crammed = twoWordsWithPhones(5, 4);
  EXPECT_DOUBLE_EQ(crammed.speechGap, asManyPhones.speechGap);
  EXPECT_TRUE(fitsAsCommand(asManyPhones)) << describeFit(asManyPhones);
  EXPECT_FALSE(fitsAsCommand(crammed)) << describeFit(crammed);
}

TEST(CommandFit, AWholeWordLeftToSilenceInOneStretchIsNoCommand) {
  // 1.5 s of speech, a phone every 100 ms; two words fit the first or middle second closely.
  std::vector<ScoredSpan> phones;
  for (int first = 0; first < 150; first += 10) phones.push_back({first, first + 9, -90.0, 1});
  auto const fitOf = [&](std::vector<ScoredSpan> const& words) { return measureFit(words, phones, 150); };

  // The words, then half a second more speech under a silence and a filler side by side:
  // a command with more said after it ("squawk four six two one, good day").
  CommandFit const trailing =
      fitOf({{0, 49, -460.0, 3}, {50, 99, -470.0, 3}, {100, 124, -300.0, 0}, {125, 149, -300.0, 0}});
  EXPECT_EQ(trailing.longestAbsorbedRun, 50) << "neighbouring silences make one stretch";
  EXPECT_GT(trailing.commandScore(), 0.0) << "the words alone fit well";
  EXPECT_FALSE(fitsAsCommand(trailing)) << describeFit(trailing);

  // As much speech left to silence, but a quarter second before and after the words: edges
  // clipped or breathed, not a word.
  CommandFit const edges =
      fitOf({{0, 24, -300.0, 0}, {25, 74, -460.0, 3}, {75, 124, -470.0, 3}, {125, 149, -300.0, 0}});
  EXPECT_EQ(edges.absorbedFrames, trailing.absorbedFrames);
  EXPECT_EQ(edges.longestAbsorbedRun, 25);
  EXPECT_TRUE(fitsAsCommand(edges)) << describeFit(edges);
}
