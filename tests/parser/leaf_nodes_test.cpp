// Word, value, end-of-input and optional nodes.
#include <gtest/gtest.h>

#include "commands/custom_command_record.h"
#include "parser_test_support.h"

using Entries = std::vector<std::pair<std::nullptr_t, int>>;

TEST(WordNode, MatchesExactlyItsWord) {
  const auto flaps = lit("flaps", 7);
  struct Case { std::string word; bool matches; };
  // Matching is exact: case, a shorter word, a trailing space, the empty word and a longer word
  // all fail.
  for (const Case& c : {Case{"flaps", true}, Case{"Flaps", false}, Case{"flap", false},
                        Case{"flaps ", false}, Case{"", false}, Case{"flapss", false}}) {
    const Words words{c.word, "down"};
    auto results = indexed(flaps.node->match(startsAt(words, {0}), words.end()), words);
    if (c.matches) {
      // One word consumed, so the reading ends at index 1.
      EXPECT_EQ(results, (std::vector<std::pair<int, int>>{{7, 1}})) << c.word;
    } else {
      EXPECT_TRUE(results.empty()) << "'" << c.word << "'";
    }
  }
}

TEST(WordNode, TriesEveryStartInOrderAndNothingAtTheEnd) {
  const Words words{"on", "off", "on"};
  const auto on = lit("on", 1);
  // Results follow the order of the starts: 2 → 3, 1 ("off") fails, 0 twice gives the same reading
  // twice, and 3 is the end with no word to read.
  EXPECT_EQ(indexed(on.node->match(startsAt(words, {2, 1, 0, 0, 3}), words.end()), words),
            (std::vector<std::pair<int, int>>{{1, 3}, {1, 1}, {1, 1}}));
  // No starts, no results.
  EXPECT_TRUE(on.node->match(Starts{}, words.end()).empty());
}

TEST(ValueNode, YieldsItsValueAtEveryStartIncludingTheEnd) {
  const Words words{"a", "b"};
  const auto unit = attr(std::string("feet"));
  // The value consumes nothing, so each reading ends where it began, including at the end (index
  // 2).
  auto results = indexed(unit.node->match(startsAt(words, {0, 2}), words.end()), words);
  EXPECT_EQ(results, (std::vector<std::pair<std::string, int>>{{"feet", 0}, {"feet", 2}}));
  EXPECT_TRUE(unit.node->match(Starts{}, words.end()).empty());
}

TEST(ValueNode, EveryResultHoldsItsOwnShareOfARecord) {
  auto record = std::make_shared<CustomCommandRecord>();
  const auto node = attr(record);
  // The local handle plus the copy held inside the node.
  EXPECT_EQ(record.use_count(), 2);
  const Words words{"x"};
  auto results = node.node->match(startsAt(words, {0, 0, 1}), words.end());
  // Three starts give three results, each holding its own copy: 2 + 3 = 5.
  EXPECT_EQ(record.use_count(), 5);
  EXPECT_EQ(std::get<0>(results[0]).get(), record.get());
  results.clear();
  // Clearing the results releases their three copies.
  EXPECT_EQ(record.use_count(), 2);
}

TEST(EndOfInputNode, MatchesOnlyAtTheEnd) {
  const Words words{"one", "two"};
  const auto eoi = endOfInput();
  EXPECT_TRUE(eoi.node->match(startsAt(words, {0, 1}), words.end()).empty());
  // Only start 2, the end, matches; each start before the end is dropped.
  EXPECT_EQ(indexed(eoi.node->match(startsAt(words, {0, 2, 1}), words.end()), words), (Entries{{nullptr, 2}}));
  const Words none;
  // In an empty list the only start is already the end.
  EXPECT_EQ(eoi.node->match(none).size(), 1u);
}

TEST(OptionalNode, ChildReadingsFirstThenTheEmptyReadingAtEveryStart) {
  const Words words{"fifty", "percent", "percent"};
  const auto percent = opt(lit("percent"));
  // From 1 the child reading (end 2) comes before the empty reading (end 1).
  EXPECT_EQ(indexed(percent.node->match(startsAt(words, {1}), words.end()), words), (Entries{{nullptr, 2}, {nullptr, 1}}));
  // At 0 "fifty" fails the child and at 3 there is no word, so only the empty readings remain.
  EXPECT_EQ(indexed(percent.node->match(startsAt(words, {0, 3}), words.end()), words), (Entries{{nullptr, 0}, {nullptr, 3}}));
  // All child readings for every start come first (ends 2, 3), then the empty reading for each
  // start (ends 1, 2).
  EXPECT_EQ(indexed(percent.node->match(startsAt(words, {1, 2}), words.end()), words),
            (Entries{{nullptr, 2}, {nullptr, 3}, {nullptr, 1}, {nullptr, 2}}));
}

TEST(OptionalNode, OverAChildThatMatchesEmptyYieldsTheEmptyReadingTwice) {
  const Words words{"x"};
  const auto twice = opt(opt(lit("y")));
  // The inner opt already yields an empty reading at 0, and the outer opt adds its own, so the
  // same reading appears twice.
  EXPECT_EQ(indexed(twice.node->match(startsAt(words, {0}), words.end()), words), (Entries{{nullptr, 0}, {nullptr, 0}}));
}

TEST(LeafNodes, JsgfTextAndLiterals) {
  EXPECT_EQ(jsgfOf(lit("percent")).first, "percent");
  EXPECT_EQ(jsgfOf(opt(lit("percent"))).first, "[percent]");
  EXPECT_EQ(jsgfOf(attr(3)).first, "");
  EXPECT_EQ(jsgfOf(endOfInput()).first, "");
  EXPECT_TRUE(lit("x").node->shouldWriteJSGF());
  EXPECT_FALSE(attr(3).node->shouldWriteJSGF());
  EXPECT_FALSE(endOfInput().node->shouldWriteJSGF());
  // An optional around a child that writes nothing writes nothing either.
  EXPECT_FALSE(opt(attr(nullptr)).node->shouldWriteJSGF());

  // The set starts with "percent", so adding it again and adding nothing from attr or endOfInput
  // leaves it unchanged.
  std::unordered_set<std::string> literals{"percent"};
  opt(lit("percent")).node->getLiterals(literals);
  attr(1).node->getLiterals(literals);
  endOfInput().node->getLiterals(literals);
  EXPECT_EQ(literals, (std::unordered_set<std::string>{"percent"}));
}

TEST(OptionalNode, RefusesAnEmptyChild) {
  EXPECT_THROW(opt(ParserRef<std::nullptr_t>()), std::logic_error);
}

TEST(WordNode, RefusesAnEmptyWord) {
  EXPECT_THROW(lit(""), std::logic_error);
  EXPECT_THROW(lit("", 1), std::logic_error);
}
