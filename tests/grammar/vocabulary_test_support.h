// One vocabulary built for all grammar tests, and readings of a rule as
// (value, words consumed) from the first word of a phrase.
#pragma once
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "grammar/parser_aviation.h"

inline const ParserAviation& vocabulary() {
  static const ParserAviation v;
  return v;
}

inline Words wordsOf(const std::string& phrase) {
  Words words;
  std::istringstream in(phrase);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

template <typename T>
std::vector<std::pair<T, int>> readings(const ParserNode<T>& rule, const std::string& phrase) {
  const Words words = wordsOf(phrase);
  std::vector<std::pair<T, int>> out;
  for (auto& [value, end] : rule.match(Starts{words.begin()}, words.end())) {
    out.emplace_back(std::move(value), static_cast<int>(end - words.begin()));
  }
  return out;
}

// The values of the readings that use every word of the phrase.
template <typename T>
std::vector<T> wholePhrase(const ParserNode<T>& rule, const std::string& phrase) {
  const int count = static_cast<int>(wordsOf(phrase).size());
  std::vector<T> out;
  for (auto& [value, used] : readings(rule, phrase)) {
    if (used == count) out.push_back(std::move(value));
  }
  return out;
}

// A row of a table: the rule (by member), the phrase and what it must give.
template <typename T, typename Expected>
struct RuleCase {
  ParserNode<T> ParserAviation::*rule;
  const char* ruleName;
  std::string phrase;
  Expected expected;
};

using Readings = std::vector<std::pair<int, int>>;
using IntCase = RuleCase<int, Readings>;

// Every reading, as (value, words consumed), in the order the rule gives them.
inline void expectReadings(const std::vector<IntCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(readings(vocabulary().*c.rule, c.phrase), c.expected) << c.ruleName << ": " << c.phrase;
  }
}
