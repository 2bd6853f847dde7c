// Alternatives: order by end position, adjacent repeats dropped, JSGF lists.
#include <gtest/gtest.h>

#include "commands/fraction.h"
#include "commands/fraction_or_percentage.h"
#include "parser_test_support.h"

namespace {

// Scripted parsers answer by word index; each result is a value with the index where its match
// ends.
const Words kFiveWords{"w0", "w1", "w2", "w3", "w4"};

template <typename T>
using Script = std::map<int, std::vector<std::pair<T, int>>>;

template <typename T>
std::vector<std::pair<T, int>> orResults(Script<T> left, Script<T> right, std::initializer_list<int> starts = {0}) {
  auto node = std::make_shared<OrParser<T>>(std::make_shared<ScriptedParser<T>>(kFiveWords, std::move(left)),
                                            std::make_shared<ScriptedParser<T>>(kFiveWords, std::move(right)));
  return indexed(node->match(startsAt(kFiveWords, starts), kFiveWords.end()), kFiveWords);
}

using IntEntries = std::vector<std::pair<int, int>>;

}  // namespace

TEST(Alternative, OrdersByEndAndDropsAdjacentRepeats) {
  struct Case { const char* what; Script<int> left, right; IntEntries expected; };
  // Example "one side empty": (4,3), (4,3), (9,1) comes out as (9,1), (4,3), sorted by end with
  // the adjacent repeat dropped; in "repeat not adjacent" (6,2) sits between the two (5,2), so all
  // three stay.
  const std::vector<Case> cases{
      {"both empty", {}, {}, {}},
      {"one side empty", {{0, {{4, 3}, {4, 3}, {9, 1}}}}, {}, {{9, 1}, {4, 3}}},
      {"end order", {{0, {{1, 3}}}}, {{0, {{2, 1}}}}, {{2, 1}, {1, 3}}},
      {"same end, different values: left first", {{0, {{5, 2}}}}, {{0, {{7, 2}}}}, {{5, 2}, {7, 2}}},
      {"same value and end", {{0, {{5, 2}}}}, {{0, {{5, 2}}}}, {{5, 2}}},
      {"repeat not adjacent", {{0, {{5, 2}, {6, 2}}}}, {{0, {{5, 2}}}}, {{5, 2}, {6, 2}, {5, 2}}},
      {"same value, different ends", {{0, {{5, 1}}}}, {{0, {{5, 2}}}}, {{5, 1}, {5, 2}}},
  };
  for (const Case& c : cases) EXPECT_EQ(orResults(c.left, c.right), c.expected) << c.what;
}

TEST(Alternative, RepeatsFromDifferentStartsCollapse) {
  // Start 0 on the left and start 1 on the right both give (5,3), and only one is kept.
  EXPECT_EQ(orResults<int>({{0, {{5, 3}}}}, {{1, {{5, 3}}}}, {0, 1}), (IntEntries{{5, 3}}));
}

TEST(Alternative, NoValueEntriesAreRepeatsByEndAlone) {
  using E = std::vector<std::pair<std::nullptr_t, int>>;
  // With no value to compare, the right side's end-2 entry repeats the left's and is dropped.
  EXPECT_EQ(orResults<std::nullptr_t>({{0, {{nullptr, 1}, {nullptr, 2}}}}, {{0, {{nullptr, 2}}}}),
            (E{{nullptr, 1}, {nullptr, 2}}));
}

TEST(Alternative, LongListsKeepLeftBeforeRightAtEqualEnds) {
  Script<int> left{{0, {}}}, right{{0, {}}};
  IntEntries expected;
  // Ends alternate 2 and 3, so the expected order is the left's and then the right's end-2 values,
  // then the same for end 3.
  for (int v = 0; v < 10; ++v) left[0].push_back({v, 2 + v % 2});
  for (int v = 10; v < 20; ++v) right[0].push_back({v, 2 + v % 2});
  for (int end : {2, 3})
    for (int v = 0; v < 20; ++v)
      if (2 + v % 2 == end) expected.push_back({v, end});
  EXPECT_EQ(orResults(left, right), expected);
}

TEST(Alternative, FractionsAndAmountsCompareByTheirOwnEquality) {
  // 1/2 and 2/4 both stay, so Fraction equality does not reduce; the two 50 percent amounts
  // collapse to one though their fraction fields differ.
  EXPECT_EQ(orResults<Fraction>({{0, {{{1, 2}, 2}}}}, {{0, {{{2, 4}, 2}}}}).size(), 2u);
  const FractionOrPercentage half{1, 2, 0, true}, fifty{0, 0, 50, false}, fiftyOther{3, 4, 50, false};
  EXPECT_EQ(orResults<FractionOrPercentage>({{0, {{half, 2}}}}, {{0, {{fifty, 2}}}}).size(), 2u);
  EXPECT_EQ(orResults<FractionOrPercentage>({{0, {{fifty, 2}}}}, {{0, {{fiftyOther, 2}}}}).size(), 1u);
}

TEST(Alternative, JsgfForms) {
  const auto a = lit("a"), b = lit("b"), c = lit("c"), d = lit("d");
  // attr(nullptr) turns an alternative with it into an optional: a|v is written "[a]".
  const auto v = attr(nullptr);
  EXPECT_EQ(jsgfOf(a | b).first, "(a|b)");
  EXPECT_EQ(jsgfOf(a | b | c | d).first, "(a|b|c|d)");
  EXPECT_EQ(jsgfOf(a | (b | c)).first, "(a|(b|c))");
  EXPECT_EQ(jsgfOf(a | v).first, "[a]");
  EXPECT_EQ(jsgfOf(v | a).first, "[a]");
  EXPECT_EQ(jsgfOf((a | v) | c).first, "([a]|c)");
  EXPECT_EQ(jsgfOf(v | (a | b)).first, "[(a|b)]");
  // Two empty sides give "[]", and such a node reports that it should not be written at all.
  EXPECT_EQ(jsgfOf(v | v).first, "[]");
  EXPECT_FALSE((v | v).node->shouldWriteJSGF());
  EXPECT_TRUE((v | a).node->shouldWriteJSGF());
  // A conversion node is not an alternative: the inner list keeps its parentheses.
  const auto converted = (a | b)[std::function<std::nullptr_t(std::nullptr_t)>([](std::nullptr_t) { return nullptr; })];
  EXPECT_EQ(jsgfOf(converted | c).first, "((a|b)|c)");
}

TEST(Alternative, NamedRulesBelowAreNeverPublic) {
  // The named rule x is written as its own rule line, without "public", even though the top call
  // passes true.
  ParserNode<std::nullptr_t> x("x");
  x = lit("word");
  const auto alt = lit("a") | x;
  std::ostringstream rules, expr;
  std::unordered_set<std::string> written;
  alt.node->writeJSGF(rules, written, expr, true);
  EXPECT_EQ(expr.str(), "(a|<x>)");
  EXPECT_EQ(rules.str(), "<x> = word;\n");
}

TEST(Alternative, LiteralsOfBothSides) {
  std::unordered_set<std::string> literals;
  (lit("a") | lit("b") | lit("a")).node->getLiterals(literals);
  EXPECT_EQ(literals, (std::unordered_set<std::string>{"a", "b"}));
}

namespace {

// The same scripted parts joined by a chain of '|' and by one list node.
std::pair<IntEntries, IntEntries> chainAndList(const std::vector<Script<int>>& scripts, std::initializer_list<int> starts) {
  // The first part starts the chain and each later one is added with '|', while anyOf gets all
  // parts at once.
  std::vector<ParserRef<int>> parts;
  ParserRef<int> chain;
  for (const auto& script : scripts) {
    parts.emplace_back(std::make_shared<ScriptedParser<int>>(kFiveWords, script));
    chain = chain.empty() ? parts.back() : chain | parts.back();
  }
  const auto list = anyOf(parts);
  return {indexed(chain.node->match(startsAt(kFiveWords, starts), kFiveWords.end()), kFiveWords),
          indexed(list.node->match(startsAt(kFiveWords, starts), kFiveWords.end()), kFiveWords)};
}

}  // namespace

TEST(AlternativeList, MatchesExactlyLikeTheChainOfTheSameParts) {
  // Parts start at 0 or 1 and one script is empty, so both starts and a part that never matches
  // are compared.
  const std::vector<std::vector<Script<int>>> cases{
      {{{0, {{1, 3}}}}, {{0, {{2, 1}}}}, {{0, {{3, 2}, {4, 1}}}}},
      {{{0, {{5, 2}}}}, {{0, {{5, 2}}}}, {{0, {{5, 2}, {6, 2}}}}, {{1, {{5, 2}}}}},
      {{{0, {{9, 4}}}}, {}, {{1, {{8, 4}, {7, 3}}}}, {{0, {{6, 3}}}}},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const auto [chain, list] = chainAndList(cases[i], {0, 1});
    EXPECT_EQ(list, chain) << "case " << i;
  }
}

TEST(AlternativeList, JsgfFormsAndLiterals) {
  const auto a = lit("a"), b = lit("b"), c = lit("c");
  const auto v = attr(nullptr);
  // An empty list gives an empty ref, a single part is returned as its own node, and a list
  // holding an empty ref throws logic_error.
  EXPECT_TRUE(anyOf<std::nullptr_t>({}).empty());
  EXPECT_EQ(anyOf<std::nullptr_t>({a}).node, a.node);
  EXPECT_EQ(jsgfOf(anyOf<std::nullptr_t>({a, b, c})).first, "(a|b|c)");
  EXPECT_EQ(jsgfOf(anyOf<std::nullptr_t>({a, v, b})).first, "[a|b]");
  EXPECT_FALSE(anyOf<std::nullptr_t>({v, v}).node->shouldWriteJSGF());
  std::unordered_set<std::string> literals;
  anyOf<std::nullptr_t>({a, b, a}).node->getLiterals(literals);
  EXPECT_EQ(literals, (std::unordered_set<std::string>{"a", "b"}));
  EXPECT_THROW(anyOf<std::nullptr_t>({a, ParserRef<std::nullptr_t>()}), std::logic_error);
}
