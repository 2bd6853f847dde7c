// Value conversion and pair-swapping nodes.
#include <gtest/gtest.h>

#include "commands/enumerations.h"
#include "parser_test_support.h"

namespace {
const Words kFourWords{"w0", "w1", "w2", "w3"};
}

TEST(Conversion, MapsEveryChildResultInOrderKeepingEnds) {
  // Start 0 is scripted with three results, the last repeating the value 7 at a different end;
  // start 1 has no entry.
  auto child = std::make_shared<ScriptedParser<int>>(
      kFourWords, std::map<int, std::vector<std::pair<int, int>>>{{0, {{7, 2}, {70, 3}, {7, 3}}}});
  int calls = 0;
  FunctionNode<int, int> times100(child, [&calls](int x) { ++calls; return 100 * x; });
  EXPECT_EQ(indexed(times100.match(startsAt(kFourWords, {0}), kFourWords.end()), kFourWords),
            (std::vector<std::pair<int, int>>{{700, 2}, {7000, 3}, {700, 3}}));
  // One call per child result.
  EXPECT_EQ(calls, 3);
  // The child gives nothing at start 1, so the function is not called and the count stays at 3.
  EXPECT_TRUE(times100.match(startsAt(kFourWords, {1}), kFourWords.end()).empty());
  EXPECT_EQ(calls, 3);
}

TEST(Conversion, EmptyFunctionFailsOnlyWhenAValueMustBeConverted) {
  // An empty std::function is accepted when the node is built.
  const auto converted = lit("w0", 1)[std::function<int(int)>()];
  // "other" fails the word, so no value ever reaches the empty function.
  EXPECT_TRUE(converted.node->match(Words{"other"}).empty());
  // "w0" matches, and calling the empty function throws std::bad_function_call.
  EXPECT_THROW(converted.node->match(kFourWords), std::bad_function_call);
}

TEST(Conversion, SwapTurnsAPairAround) {
  const Words words{"on", "two"};
  const auto reversed = lit("on", on_off_t::On) >> lit("two", 2);
  const auto swapped = swapTuple<int, on_off_t>(reversed);
  EXPECT_EQ(indexed(swapped.node->match(startsAt(words, {0}), words.end()), words),
            (std::vector<std::pair<std::tuple<int, on_off_t>, int>>{{{2, on_off_t::On}, 2}}));
}

TEST(Conversion, WritesExactlyWhatItsChildWrites) {
  ParserNode<int> digit("digit");
  digit = lit("one", 1);
  const std::function<int(int)> times10 = [](int x) { return 10 * x; };
  std::ostringstream rules, expr;
  std::unordered_set<std::string> written;
  // The conversion writes the child's reference and lets the child emit its own rule definition,
  // adding no text of its own.
  digit[times10].node->writeJSGF(rules, written, expr, true);
  EXPECT_EQ(expr.str(), "<digit>");
  EXPECT_EQ(rules.str(), "<digit> = one;\n");

  EXPECT_FALSE(attr(1)[times10].node->shouldWriteJSGF());
  EXPECT_EQ(jsgfOf(attr(1)[times10]).first, "");
  // A branch that writes nothing turns the alternative into an optional group around the other
  // branch.
  EXPECT_EQ(jsgfOf(lit("a", 1) | attr(1)[times10]).first, "[a]");
  EXPECT_EQ(jsgfOf(swapTuple<int, on_off_t>(lit("on", on_off_t::On) >> lit("two", 2))).first, "(on two)");

  std::unordered_set<std::string> literals;
  (lit("a", 1) >> lit("b"))[times10].node->getLiterals(literals);
  EXPECT_EQ(literals, (std::unordered_set<std::string>{"a", "b"}));
}
