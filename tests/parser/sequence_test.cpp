// Sequences: result order, joined value types, end of input, JSGF text.
#include <gtest/gtest.h>

#include "commands/enumerations.h"
#include "parser_test_support.h"

namespace {
const Words kSixWords{"w0", "w1", "w2", "w3", "w4", "w5"};
template <typename T>
using Script = std::map<int, std::vector<std::pair<T, int>>>;
}  // namespace

// A std::nullptr_t side drops out of the joined type, two values become a tuple, a tuple on the
// left is extended flat, and a std::nullptr_t after a tuple leaves it unchanged.
static_assert(std::is_same_v<ResultFromTwoInputs<std::nullptr_t, std::nullptr_t>::type, std::nullptr_t>);
static_assert(std::is_same_v<ResultFromTwoInputs<std::nullptr_t, int>::type, int>);
static_assert(std::is_same_v<ResultFromTwoInputs<on_off_t, std::nullptr_t>::type, on_off_t>);
static_assert(std::is_same_v<ResultFromTwoInputs<int, bool>::type, std::tuple<int, bool>>);
static_assert(std::is_same_v<ResultFromTwoInputs<std::tuple<radio_t, active_standby_default_t>, int>::type,
                             std::tuple<radio_t, active_standby_default_t, int>>);
static_assert(std::is_same_v<ResultFromTwoInputs<std::tuple<int, pressure_unit_t>, std::nullptr_t>::type,
                             std::tuple<int, pressure_unit_t>>);

TEST(Sequence, OrdersByStartThenLeftThenRight) {
  // starts s1 = 0, s2 = 1; left (a1, 2), (a2, 3) from 0 and (a3, 4) from 1; right
  // (b1, 5), (b2, 6) from 2, (b3, 6) from 3, (b4, 6) from 4.
  auto left = std::make_shared<ScriptedParser<int>>(kSixWords, Script<int>{{0, {{1, 2}, {2, 3}}}, {1, {{3, 4}}}});
  auto right = std::make_shared<ScriptedParser<int>>(
      kSixWords, Script<int>{{2, {{10, 5}, {20, 6}}}, {3, {{30, 6}}}, {4, {{40, 6}}}});
  // The sequence joins the two int values into tuple<int, int>.
  SequenceParser<int, int> seq(left, right);
  auto results = indexed(seq.match(startsAt(kSixWords, {0, 1}), kSixWords.end()), kSixWords);
  using E = std::vector<std::pair<std::tuple<int, int>, int>>;
  // Start 0: a1 (end 2) continues with b1 (5) and b2 (6), and a2 (end 3) with b3 (6); start 1: a3
  // (end 4) continues with b4 (6).
  EXPECT_EQ(results, (E{{{1, 10}, 5}, {{1, 20}, 6}, {{2, 30}, 6}, {{3, 40}, 6}}));
  // left is called once per start (2), and right once per left result (3).
  EXPECT_EQ(left->calls, 2);
  EXPECT_EQ(right->calls, 3);
}

TEST(Sequence, CallsTheRightSideOnlyForLeftResultsAndRepeatsEqualOnes) {
  auto left = std::make_shared<ScriptedParser<int>>(kSixWords, Script<int>{{0, {{1, 1}, {1, 1}}}});
  auto right = std::make_shared<ScriptedParser<int>>(kSixWords, Script<int>{{1, {{5, 2}}}});
  SequenceParser<int, int> seq(left, right);
  // With no starts the left side is never called.
  EXPECT_TRUE(seq.match(Starts{}, kSixWords.end()).empty());
  EXPECT_EQ(left->calls, 0);
  // Start 3 has no left entry, so the right side is never called.
  EXPECT_TRUE(seq.match(startsAt(kSixWords, {3}), kSixWords.end()).empty());
  EXPECT_EQ(right->calls, 0);
  // Two equal left results each call right once and each give a reading: 2 calls, 2 results.
  EXPECT_EQ(seq.match(startsAt(kSixWords, {0}), kSixWords.end()).size(), 2u);
  EXPECT_EQ(right->calls, 2);
}

TEST(Sequence, EndOfInputKeepsOnlyCompleteReadings) {
  const Words words{"one", "two"};
  // number reads either "one" (end 1) or "one two" (end 2).
  const auto number = lit("one", 1) | (lit("one", 1) >> lit("two"));
  const auto whole = number >> endOfInput();
  // endOfInput keeps only the reading that ends at 2.
  EXPECT_EQ(indexed(whole.node->match(startsAt(words, {0}), words.end()), words),
            (std::vector<std::pair<int, int>>{{1, 2}}));
}

TEST(Sequence, JoinsValuesByTheTypeRule) {
  const Words words{"turn", "left", "on", "three"};
  // "turn" carries no value and drops out; Left and On form a tuple, and 3 is appended flat to it.
  const auto phrase = lit("turn") >> lit("left", left_right_type::Left) >> lit("on", on_off_t::On) >> lit("three", 3);
  const auto values = phrase.node->match(words);
  ASSERT_EQ(values.size(), 1u);
  EXPECT_EQ(values[0], std::make_tuple(left_right_type::Left, on_off_t::On, 3));

  const Words one{"x"};
  // attr consumes nothing, so it fits after "x" and adds true to the tuple.
  EXPECT_EQ((lit("x", 5) >> attr(true)).node->match(one), (std::vector<std::tuple<int, bool>>{{5, true}}));
  EXPECT_EQ((attr(7) >> lit("x")).node->match(one), (std::vector<int>{7}));
  // Two "x" words cannot match a one-word list.
  EXPECT_EQ((lit("x") >> lit("x")).node->match(one).size(), 0u);
}

TEST(Sequence, JsgfText) {
  const auto a = lit("a"), b = lit("b"), c = lit("c");
  const auto v = attr(1);
  EXPECT_EQ(jsgfOf(a >> b).first, "(a b)");
  EXPECT_EQ(jsgfOf(a >> b >> c).first, "((a b) c)");
  // The value writes nothing and the sequence leaves it out, giving (a c).
  EXPECT_EQ(jsgfOf(a >> v >> c).first, "(a c)");
  // With only one side writing text, that side is written bare, with no parentheses.
  EXPECT_EQ(jsgfOf(v >> a).first, "a");
  EXPECT_EQ(jsgfOf(a >> v).first, "a");
  EXPECT_FALSE((v >> attr(true)).node->shouldWriteJSGF());
  EXPECT_EQ(jsgfOf((v >> attr(true)) >> a).first, "a");
  // The silent branch turns the alternative into an optional around "x".
  EXPECT_EQ(jsgfOf(((v >> attr(true)) | lit("x", std::make_tuple(1, false)))).first, "[x]");
}

TEST(Sequence, LiteralsOfBothSidesOnce) {
  std::unordered_set<std::string> literals;
  (lit("a") >> lit("b") >> lit("a")).node->getLiterals(literals);
  EXPECT_EQ(literals, (std::unordered_set<std::string>{"a", "b"}));
}
