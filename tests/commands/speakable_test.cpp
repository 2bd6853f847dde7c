// The answer pieces: texts, percentages, fractions, enumeration words and sequences.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "commands/speakable_enumerations.h"
#include "commands/speakable_fractions.h"
#include "commands/speakable_sequence.h"
#include "commands/speakable_string.h"

namespace {

// Display, then speech; the SAPI rendering must equal the speech in every kind.
void expectRenders(const Speakable& piece, const std::string& display, const std::string& speech) {
  // Checks the display text, then the NSSS speech text, then that the SAPI speech text equals it.
  EXPECT_EQ(piece.getDisplayString(), display);
  EXPECT_EQ(piece.getNSSSString(), speech);
  EXPECT_EQ(piece.getSAPIString(), speech);
}

// The raw int is cast straight to the enum, so values outside the named ones (5, -1, 9) test each
// kind's fallback word; all three renderings must agree, and the word is returned.
template <typename Kind, typename Enum>
std::string wordOf(int value) {
  Kind piece(static_cast<Enum>(value));
  EXPECT_EQ(piece.getNSSSString(), piece.getDisplayString());
  EXPECT_EQ(piece.getSAPIString(), piece.getDisplayString());
  return piece.getDisplayString();
}

TEST(SpeakableText, StringsAndNumbersRenderTheirTextEverywhere) {
  expectRenders(SpeakableString("Roger"), "Roger", "Roger");
  expectRenders(SpeakableNumber(15), "15", "15");
  // A negative number keeps its minus sign in every rendering.
  expectRenders(SpeakableEnglishNumber(-3), "-3", "-3");
}

TEST(SpeakableText, PercentageIsWrittenWithSignAndSpokenAsWord) {
  // Only the display has the '%' sign; both speech renderings say "percent".
  expectRenders(SpeakablePercentage(45), "45%", "45 percent");
  expectRenders(SpeakablePercentage(0), "0%", "0 percent");
}

TEST(SpeakableEnumerations, PilotWordsWithTheirFallbacks) {
  EXPECT_EQ((wordOf<SpeakableOnOff, on_off_t>(0)), "on");
  EXPECT_EQ((wordOf<SpeakableOnOff, on_off_t>(1)), "off");
  // 5 is neither value of on_off_t and reads as "off", the same as 1.
  EXPECT_EQ((wordOf<SpeakableOnOff, on_off_t>(5)), "off");
  EXPECT_EQ((wordOf<SpeakableUpDown, up_down_t>(0)), "up");
  EXPECT_EQ((wordOf<SpeakableUpDown, up_down_t>(2)), "down");
  EXPECT_EQ((wordOf<SpeakableUpDownArmed, up_down_armed_t>(2)), "armed");
  // 3 falls outside the shown values and reads as "up".
  EXPECT_EQ((wordOf<SpeakableUpDownArmed, up_down_armed_t>(3)), "up");
  EXPECT_EQ((wordOf<SpeakableLeftRight, left_right_type>(0)), "left");
  // -1 reads as "right", like the Right value.
  EXPECT_EQ((wordOf<SpeakableLeftRight, left_right_type>(-1)), "right");
  EXPECT_EQ((wordOf<SpeakableRadio, radio_t>(5)), "ADF2");
  EXPECT_EQ((wordOf<SpeakableRadio, radio_t>(6)), "COM1");
  EXPECT_EQ((wordOf<SpeakableAudio, audio_t>(1)), "COM2");
  EXPECT_EQ((wordOf<SpeakableAudio, audio_t>(6)), "DME");
  EXPECT_EQ((wordOf<SpeakableAudio, audio_t>(7)), "markers");
  // 8 lies past markers (7) and reads as "COM1".
  EXPECT_EQ((wordOf<SpeakableAudio, audio_t>(8)), "COM1");
  EXPECT_EQ((wordOf<SpeakableCourseType, course_t>(2)), "HSI");
  EXPECT_EQ((wordOf<SpeakableCourseType, course_t>(3)), "NAV1");
  EXPECT_EQ((wordOf<SpeakableMagnetoPairState, magneto_pair_state>(1)), "right");
  EXPECT_EQ((wordOf<SpeakableMagnetoPairState, magneto_pair_state>(2)), "left");
  EXPECT_EQ((wordOf<SpeakableMagnetoPairState, magneto_pair_state>(3)), "both");
  EXPECT_EQ((wordOf<SpeakableMagnetoPairState, magneto_pair_state>(4)), "off");
  EXPECT_EQ((wordOf<SpeakableFuelSourceType, fuel_source_type>(0)), "none");
  EXPECT_EQ((wordOf<SpeakableFuelSourceType, fuel_source_type>(2)), "center");
  EXPECT_EQ((wordOf<SpeakableFuelSourceType, fuel_source_type>(4)), "all");
  // Both 9 and -1 fall back to "all", the word that 4 gives.
  EXPECT_EQ((wordOf<SpeakableFuelSourceType, fuel_source_type>(9)), "all");
  EXPECT_EQ((wordOf<SpeakableFuelSourceType, fuel_source_type>(-1)), "all");
}

// Numerators one to six are spoken as words and others (0, 7, -1) as "some"; unknown denominators
// (0, 1, 16, -2) become "somethings"; numerator one takes the singular ("one half"), and 4/8 stays
// "four eighths".
TEST(SpeakableFraction, WrittenAsFiguresSpokenAsWordsUnreduced) {
  const struct {
    Fraction fraction;
    const char* display;
    const char* speech;
  } cases[] = {
      {{1, 2}, "1/2", "one half"},        {{2, 3}, "2/3", "two thirds"},
      {{3, 4}, "3/4", "three quarters"},  {{1, 3}, "1/3", "one third"},
      {{7, 8}, "7/8", "some eighths"},    {{1, 16}, "1/16", "one somethings"},
      {{4, 1}, "4/1", "four somethings"}, {{4, 8}, "4/8", "four eighths"},
      {{1, 12}, "1/12", "one twelfth"},   {{5, 11}, "5/11", "five elevenths"},
      {{0, 0}, "0/0", "some somethings"}, {{-1, -2}, "-1/-2", "some somethings"},
      {{6, 7}, "6/7", "six sevenths"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.display);
    SpeakableFraction piece(c.fraction);
    expectRenders(piece, c.display, c.speech);
    // getSpeechString must match the speech renderings.
    EXPECT_EQ(piece.getSpeechString(), c.speech);
  }
}

TEST(SpeakableFractionOrPercentage, RendersOnlyTheSelectedPart) {
  // The boolean picks the part: false reads the percentage (45), true reads the fraction (3/4);
  // the unselected part is ignored.
  expectRenders(SpeakableFractionOrPercentage({3, 4, 45, false}), "45%", "45 percent");
  expectRenders(SpeakableFractionOrPercentage({3, 4, 45, true}), "3/4", "three quarters");
}

TEST(SpeakableSequence, JoinsEachRenderingWithItsOwnSeparator) {
  // Separators in the order display, SAPI, NSSS, as the three checks below show.
  SpeakableSequence sequence("|", "+", "-");
  sequence.append(std::make_unique<SpeakablePercentage>(10));
  sequence.append(std::make_unique<SpeakableString>("x"));
  EXPECT_EQ(sequence.getDisplayString(), "10%|x");
  EXPECT_EQ(sequence.getSAPIString(), "10 percent+x");
  EXPECT_EQ(sequence.getNSSSString(), "10 percent-x");
}

// A separator is added before a part only when text has already been built: {"a","","b"} builds
// "a", then "a-", then "a--b", while leading empty parts add nothing.
TEST(SpeakableSequence, SeparatorNeverLeadsButFollowsTextBeforeAnEmptyPart) {
  const auto render = [](std::initializer_list<const char*> parts) {
    SpeakableSequence sequence("-", "-", "-");
    for (const char* part : parts) sequence.append(std::make_unique<SpeakableString>(part));
    return sequence.getDisplayString();
  };
  EXPECT_EQ(render({}), "");
  EXPECT_EQ(render({"a", "", "b"}), "a--b");
  EXPECT_EQ(render({"a", ""}), "a-");
  EXPECT_EQ(render({"", "", "b"}), "b");
}

TEST(SpeakableSequence, PlusJoinsPiecesWithoutSeparators) {
  std::unique_ptr<Speakable> answer = std::make_unique<SpeakableString>("Throttle ");
  // operator+ on the pointers joins the renderings with no separator, and the empty string adds
  // nothing to the result.
  answer = std::move(answer) + std::make_unique<SpeakablePercentage>(10);
  answer = std::move(answer) + std::make_unique<SpeakableString>("");
  expectRenders(*answer, "Throttle 10%", "Throttle 10 percent");
}

}  // namespace
