// The combinator operators: empty handles, rules grown in a loop, shared operands.
#include <gtest/gtest.h>

#include "parser_test_support.h"

TEST(Operators, EmptyLeftOfAlternativeGivesTheRightOperandItself) {
  ParserRef<int> empty;
  // Two empty operands give an empty handle.
  EXPECT_TRUE((empty | ParserRef<int>()).empty());
  const auto x = lit("x", 1);
  // An empty left operand gives the right node itself, not a new alternative node around it.
  EXPECT_EQ((empty | x).node, x.node);
  ParserNode<int> rule("rule");
  rule = x;
  EXPECT_EQ((empty | rule).node, rule.node);
}

TEST(Operators, PhraseGrownWordByWordFromAnEmptyStart) {
  ParserRef<std::nullptr_t> phrase;
  // The first >> on the empty start gives just the w1 node; each later >> nests the phrase so far
  // on the left.
  for (const char* word : {"w1", "w2", "w3"}) phrase = phrase >> lit(word);
  // Left nesting shows as parentheses around the earlier words.
  EXPECT_EQ(jsgfOf(phrase).first, "((w1 w2) w3)");
  EXPECT_EQ(phrase.node->match(Words{"w1", "w2", "w3"}).size(), 1u);
  // Word order matters: w3 before w2 fails.
  EXPECT_TRUE(phrase.node->match(Words{"w1", "w3", "w2"}).empty());
}

TEST(Operators, AlternativeGrownRuleByRule) {
  ParserNode<int> r1("r1"), r2("r2"), r3("r3");
  r1 = lit("one", 1);
  r2 = lit("two", 2);
  r3 = lit("three", 3);
  ParserRef<int> any;
  // Starting from empty, each | adds one rule, and the alternatives come out as one flat group.
  for (const auto& rule : {r1, r2, r3}) any = any | rule;
  EXPECT_EQ(jsgfOf(any).first, "(<r1>|<r2>|<r3>)");
  EXPECT_EQ(any.node->match(Words{"three"}), (std::vector<int>{3}));
}

TEST(Operators, EmptyNoValueStartBeforeARuleSharesTheRule) {
  ParserNode<int> number("number");
  number = lit("five", 5);
  // An empty no-value handle on the left of >> gives the right node itself, with the int type of
  // the rule.
  const ParserRef<int> shared = ParserRef<std::nullptr_t>() >> number;
  EXPECT_EQ(shared.node, number.node);
}

TEST(Operators, EmptyOperandsThatCannotBeNeutralAreErrors) {
  ParserNode<int> rule("number");
  rule = lit("five", 5);
  // An empty right operand of |, an empty int operand on either side of >>, and a conversion over
  // an empty handle each throw std::logic_error.
  EXPECT_THROW(rule | ParserRef<int>(), std::logic_error);
  EXPECT_THROW(lit("x") >> ParserRef<int>(), std::logic_error);
  EXPECT_THROW(ParserRef<int>() >> lit("x"), std::logic_error);
  EXPECT_THROW(ParserRef<int>()[std::function<int(int)>([](int x) { return x; })], std::logic_error);
  try {
    (void)(rule | ParserRef<int>());
  } catch (const std::logic_error& e) {
    // The message names the non-empty rule operand.
    EXPECT_NE(std::string(e.what()).find("<number>"), std::string::npos) << e.what();
  }
}

TEST(Operators, PrecedenceSequenceBeforeAlternative) {
  const auto a = lit("a"), b = lit("b"), c = lit("c"), d = lit("d");
  // As in C++, >> binds tighter than |, so each sequence is grouped before the alternative.
  EXPECT_EQ(jsgfOf(a >> b | c >> d).first, "((a b)|(c d))");
}

TEST(Operators, SharedOperandsAndHandlesKeepTheirNodes) {
  ParserNode<int> rule("rule");
  rule = lit("x", 1);
  const auto node = rule.node;
  const auto first = rule | lit("y", 2);
  const auto second = lit("z") >> rule;
  // Using the rule as an operand does not replace its node.
  EXPECT_EQ(rule.node, node);
  // The combined nodes point at the rule's own node, so later body changes are seen through them.
  EXPECT_EQ(std::dynamic_pointer_cast<OrParser<int>>(first.node)->left, node);
  EXPECT_EQ((std::dynamic_pointer_cast<SequenceParser<std::nullptr_t, int>>(second.node)->right), node);
}

TEST(Operators, ConversionKeepsItsOwnCopyOfTheFunctionAndRunsItOnlyWhenMatching) {
  int calls = 0;
  auto f = std::make_unique<std::function<int(int)>>([&calls](int x) { ++calls; return x + 1; });
  // The conversion keeps its own copy of the function, so changing *f and then destroying it has
  // no effect on it.
  const auto converted = lit("one", 1)[*f];
  *f = [](int) { return -1; };
  f.reset();
  // Building the node does not call the function.
  EXPECT_EQ(calls, 0);
  // Matching calls the copy once: 1 + 1 = 2.
  EXPECT_EQ(converted.node->match(Words{"one"}), (std::vector<int>{2}));
  EXPECT_EQ(calls, 1);
}
