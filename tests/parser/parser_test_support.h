// Helpers for the parser tests: results as (value, word index) pairs, and a node that
// returns scripted results so the combining nodes can be checked on their own.
#pragma once
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "parser/combinators.h"

template <typename T>
std::vector<std::pair<T, int>> indexed(ResultList<T>&& results, const Words& words) {
  std::vector<std::pair<T, int>> out;
  for (auto& [value, end] : results) out.emplace_back(std::move(value), static_cast<int>(end - words.begin()));
  return out;
}

inline Starts startsAt(const Words& words, std::initializer_list<int> indexes) {
  Starts starts;
  for (int i : indexes) starts.push_back(words.begin() + i);
  return starts;
}

// Answers each start index with its scripted (value, end index) entries; counts calls.
template <typename T>
class ScriptedParser : public BaseParser<T> {
 public:
  ScriptedParser(const Words& words, std::map<int, std::vector<std::pair<T, int>>> script,
                 std::string text = "s")
      : words(words), script(std::move(script)), text(std::move(text)) {}

  using BaseParser<T>::match;
  ResultList<T> match(const Starts& starts, Position) const override {
    ++calls;
    ResultList<T> results;
    for (Position s : starts) {
      auto found = script.find(static_cast<int>(s - words.begin()));
      if (found == script.end()) continue;
      for (const auto& [value, endIndex] : found->second) results.emplace_back(value, words.begin() + endIndex);
    }
    return results;
  }
  void writeJSGF(std::ostream&, std::unordered_set<std::string>&, std::ostream& expr, bool) const override {
    expr << text;
  }
  bool shouldWriteJSGF() const override { return !text.empty(); }
  void getLiterals(std::unordered_set<std::string>&) const override {}

  const Words& words;
  std::map<int, std::vector<std::pair<T, int>>> script;
  std::string text;
  mutable int calls = 0;
};

// The expression text a node writes, and the rule definitions it causes.
template <typename Handle>
std::pair<std::string, std::string> jsgfOf(const Handle& handle) {
  std::ostringstream rules, expr;
  std::unordered_set<std::string> written;
  handle.node->writeJSGF(rules, written, expr, false);
  return {expr.str(), rules.str()};
}

template <typename Handle>
std::string documentOf(const Handle& rule) {
  std::ostringstream out;
  rule.writeJSGF(out);
  return out.str();
}
