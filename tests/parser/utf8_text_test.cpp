// Counting and cutting UTF-8 text by characters: what the limits on phrases, messages and
// log lines rest on. A cut inside a character would leave text no font or log reader takes.
#include "parser/utf8_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../support/repeated_text.h"

namespace {

// Two, three and four bytes a character.
std::string const kE = "\u00c9";
std::string const kBullet = "\u2022";
std::string const kPlane = "\U0001F6E9";

TEST(Utf8TextTest, CountsCharactersNotBytes) {
  struct Case {
    char const* what;
    std::string text;
    std::size_t characters;
  };
  // A stray continuation byte adds nothing, and a lead byte without its continuation still counts
  // as one character.
  std::vector<Case> const cases{
      {"empty", "", 0},
      {"ASCII", "GEAR DOWN", 9},
      {"two-byte characters", repeated(kE, 93), 93},
      {"mixed widths", "A" + kE + kBullet + kPlane, 4},
      {"a stray continuation byte counts for nothing", "A\x80" "B", 2},
      {"a lead byte without its continuation counts once", "A\xc3", 2},
  };
  for (auto const& c : cases) {
    // Labels any failure with the case's description.
    SCOPED_TRACE(c.what);
    EXPECT_EQ(characterCount(c.text), c.characters);
  }
}

TEST(Utf8TextTest, PrefixEndsOnACharacterBoundary) {
  struct Case {
    char const* what;
    std::string text;
    std::size_t characters;
    std::size_t bytes;
  };
  // Results are byte lengths of the first N characters: 1 + 2 + 3 = 6 for three mixed-width
  // characters, 4 for one four-byte character, and 2 (the whole text) when N exceeds the text.
  std::vector<Case> const cases{
      {"none", "ABC", 0, 0},
      {"ASCII", "ABCDEF", 4, 4},
      {"more than the text holds", "AB", 5, 2},
      {"two-byte characters", repeated(kE, 10), 3, 6},
      {"after a four-byte character", kPlane + "A", 1, 4},
      {"mixed widths", "A" + kE + kBullet + kPlane, 3, 6},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(prefixBytes(c.text, c.characters), c.bytes);
  }
}

TEST(Utf8TextTest, ByteLimitEndsBetweenCharacters) {
  struct Case {
    char const* what;
    std::string text;
    std::size_t maxBytes;
    std::size_t bytes;
  };
  // Results are the largest byte count within the limit that ends between characters: with limit
  // 2, "A" (1) plus a two-byte character (3) is too long, so 1; with limit 7, two four-byte
  // characters need 8, so 4; a single four-byte character under a limit of 3 gives 0.
  std::vector<Case> const cases{
      {"fits", "ABC", 3, 3},
      {"ASCII cut", "ABCDEF", 4, 4},
      {"limit inside a two-byte character", "A" + kE + kE, 2, 1},
      {"limit after a two-byte character", "A" + kE + kE, 3, 3},
      {"limit inside a four-byte character", kPlane + kPlane, 7, 4},
      {"nothing whole fits", kPlane, 3, 0},
      {"no bytes", "ABC", 0, 0},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(wholeCharacterBytes(c.text, c.maxBytes), c.bytes);
  }
}

TEST(Utf8TextTest, ShortenedTextKeepsWithinTheLimitAndMarksTheCut) {
  struct Case {
    char const* what;
    std::string text;
    std::size_t maxCharacters;
    std::string expected;
  };
  // Over the limit, the text keeps maxCharacters - 1 characters plus the cut mark: 9 characters
  // with limit 8 give 7 plus the mark, 201 with limit 160 give 1 + 158 plus the mark, a limit of 1
  // gives only the mark, and 0 gives the empty string.
  std::vector<Case> const cases{
      {"fits", "GEAR DOWN", 9, "GEAR DOWN"},
      {"empty", "", 3, ""},
      {"one over", "GEAR DOWN", 8, "GEAR DO\u2026"},
      {"two-byte characters counted as one each", repeated(kE, 160), 160, repeated(kE, 160)},
      {"two-byte characters cut whole", "A" + repeated(kE, 200), 160, "A" + repeated(kE, 158) + "\u2026"},
      {"four-byte characters cut whole", repeated(kPlane, 5), 3, kPlane + kPlane + "\u2026"},
      {"room only for the mark", "ABC", 1, "\u2026"},
      {"no room at all", "ABC", 0, ""},
  };
  for (auto const& c : cases) {
    SCOPED_TRACE(c.what);
    auto const shortened = shortenedText(c.text, c.maxCharacters);
    EXPECT_EQ(shortened, c.expected);
    // Whatever the case, the result never exceeds the limit in characters.
    EXPECT_LE(characterCount(shortened), c.maxCharacters);
  }
}

}  // namespace
