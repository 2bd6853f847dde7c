// Named rules and the JSGF document.
#include <gtest/gtest.h>

#include "parser_test_support.h"

TEST(JsgfDocument, RulesOnceInPostOrderRootLastAndPublic) {
  ParserNode<std::nullptr_t> a("a"), b("b"), r("r");
  a = lit("x");
  b = lit("y");
  // Rule a is referenced twice.
  r = a | b | a;
  const std::string expected =
      "#JSGF V1.0;\n"
      "grammar aerolocution;\n"
      "\n"
      "<a> = x;\n"
      "<b> = y;\n"
      "public <r> = (<a>|<b>|<a>);\n";
  // Each rule is defined once and before the rule that uses it, and the root comes last, marked
  // public.
  EXPECT_EQ(documentOf(r), expected);
  // The set of written names is fresh for each document, so a second call gives the same text.
  EXPECT_EQ(documentOf(r), expected);  // each document starts afresh
}

TEST(JsgfDocument, NestedRulesComeFirstAndOnlyReachableRulesAppear) {
  ParserNode<int> digit("digit"), unused("unused"), pair("pair");
  ParserNode<std::nullptr_t> point("point");
  digit = lit("one", 1) | lit("two", 2);
  unused = lit("three", 3);
  point = lit("point");
  // point carries no value, so the sequence yields tuple<int, int>, and the function turns e.g.
  // (one, two) into 1 * 10 + 2 = 12.
  pair = (digit >> point >> digit)[std::function<int(std::tuple<int, int>)>(
      [](std::tuple<int, int> t) { return std::get<0>(t) * 10 + std::get<1>(t); })];
  // unused is never reached from pair, so it does not appear; digit is defined once although
  // referenced twice.
  EXPECT_EQ(documentOf(pair),
            "#JSGF V1.0;\ngrammar aerolocution;\n\n"
            "<digit> = (one|two);\n"
            "<point> = point;\n"
            "public <pair> = ((<digit> <point>) <digit>);\n");
  // A rule that is not the root gives a complete document of its own.
  EXPECT_EQ(documentOf(digit), "#JSGF V1.0;\ngrammar aerolocution;\n\npublic <digit> = (one|two);\n");
}

TEST(JsgfDocument, RootWithoutNamedRulesBelow) {
  ParserNode<std::nullptr_t> root("root");
  root = lit("go") >> opt(lit("now")) >> endOfInput();
  // Without named rules below it, the root's body is written inline; endOfInput adds no text.
  EXPECT_EQ(documentOf(root), "#JSGF V1.0;\ngrammar aerolocution;\n\npublic <root> = (go [now]);\n");
}

TEST(NamedRule, WritesOnlyItsReferenceOnceWritten) {
  ParserNode<std::nullptr_t> a("a");
  a = lit("x");
  std::ostringstream rules, expr;
  // The name is already marked written, so only the reference comes out.
  std::unordered_set<std::string> written{"a"};
  a.writeJSGF(rules, written, expr, true);
  EXPECT_EQ(expr.str(), "<a>");
  EXPECT_EQ(rules.str(), "");
}

TEST(NamedRule, OfTwoRulesWithOneNameTheFirstWrittenIsDefined) {
  ParserNode<std::nullptr_t> first("same"), second("same"), root("root");
  first = lit("x");
  second = lit("y");
  root = first | second;
  // Written names are tracked by name alone, so the second rule's definition "y" never appears.
  EXPECT_EQ(documentOf(root), "#JSGF V1.0;\ngrammar aerolocution;\n\n<same> = x;\npublic <root> = (<same>|<same>);\n");
}

TEST(NamedRule, UsesTheBodyInPlaceAtMatchTime) {
  ParserNode<int> number("number");
  // phrase holds the rule itself, which has no body yet when phrase is built.
  const auto phrase = lit("set") >> number;
  number = lit("one", 1);
  // The second assignment replaces the body, and phrase sees the new one at match time.
  number = lit("two", 2);
  EXPECT_EQ(phrase.node->match(Words{"set", "two"}), (std::vector<int>{2}));
  EXPECT_TRUE(phrase.node->match(Words{"set", "one"}).empty());
  EXPECT_EQ(documentOf(number), "#JSGF V1.0;\ngrammar aerolocution;\n\npublic <number> = two;\n");
  EXPECT_EQ(number.getLiterals(), (std::unordered_set<std::string>{"two"}));
}

TEST(NamedRule, MatchesExactlyAsItsBody) {
  const Words words{"one", "one"};
  ParserNode<int> ones("ones");
  const auto body = lit("one", 1) | (lit("one", 1) >> lit("one"));
  ones = body;
  const auto starts = startsAt(words, {0, 1});
  // The same starts give the same (value, end) readings in the same order through the rule as
  // through its body.
  EXPECT_EQ(indexed(ones.match(starts, words.end()), words), indexed(body.node->match(starts, words.end()), words));
  EXPECT_TRUE(ones.match(Starts{}, words.end()).empty());
}

TEST(NamedRule, RuleWithoutBodyIsAnErrorNamingIt) {
  ParserNode<int> missing("heading_hundreds");
  ParserNode<int> root("root");
  root = lit("set") >> missing;
  // Passes only if the action throws std::logic_error whose message contains "<heading_hundreds>".
  const auto expectNamed = [](auto&& action) {
    try {
      action();
      ADD_FAILURE() << "no error";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find("<heading_hundreds>"), std::string::npos) << e.what();
    }
  };
  // Matching, writing the document and collecting literals each reach the missing body and must
  // fail naming it.
  expectNamed([&] { root.match(Words{"set", "one"}); });
  expectNamed([&] { documentOf(root); });
  expectNamed([&] { root.getLiterals(); });
}

TEST(NamedRule, NeverWritesAnEmptyDefinition) {
  ParserNode<int> silent("silent");
  silent = attr(3);
  ParserNode<int> root("root");
  // silent writes no text, so its definition would be empty, and writing the document throws
  // naming it.
  root = lit("x", 1) | silent;
  try {
    documentOf(root);
    ADD_FAILURE() << "an empty definition was written";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("<silent>"), std::string::npos) << e.what();
  }
}

TEST(NamedRule, AssigningAnEmptyExpressionIsAnErrorNamingTheRule) {
  ParserNode<int> rule("percentage");
  ParserRef<int> nothing;
  try {
    // Assigning an empty handle throws at once, naming the rule.
    rule = nothing;
    ADD_FAILURE() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_NE(std::string(e.what()).find("<percentage>"), std::string::npos) << e.what();
  }
}

TEST(RuleHandle, LiteralsOfTheWholeGraph) {
  ParserNode<std::nullptr_t> word("word"), root("root");
  word = lit("a") | lit("b");
  // word is reached twice and "a" comes both from word and directly; the set holds each literal
  // once.
  root = word >> lit("a") >> opt(word) >> endOfInput();
  EXPECT_EQ(root.getLiterals(), (std::unordered_set<std::string>{"a", "b"}));
  ParserNode<int> none("none");
  // Neither a value nor endOfInput contributes literals.
  none = attr(1) >> endOfInput();
  EXPECT_TRUE(none.getLiterals().empty());
}

TEST(RuleHandle, EmptyWordListMatchesOnlyRulesThatConsumeNothing) {
  ParserNode<int> word("word"), nothing("nothing");
  word = lit("one", 1);
  // nothing consumes either zero words or the word "feet".
  nothing = attr(0) >> opt(lit("feet"));
  // An empty list gives word no word to read.
  EXPECT_TRUE(word.match(Words{}).empty());
  EXPECT_EQ(nothing.match(Words{}), (std::vector<int>{0}));
  // A prefix match counts unless the rule ends with the end of input.
  EXPECT_EQ(word.match(Words{"one", "two"}), (std::vector<int>{1}));
}

TEST(RuleHandle, MatchKeepsEveryParseInResultOrder) {
  // Two readings with the same value at different ends: nothing merges them.
  ParserNode<int> rule("rule");
  rule = lit("one", 1) >> opt(lit("one"));
  // One reading ends after the first "one" and one after the second; both carry 1 and both are
  // kept.
  EXPECT_EQ(rule.match(Words{"one", "one"}), (std::vector<int>{1, 1}));
}
