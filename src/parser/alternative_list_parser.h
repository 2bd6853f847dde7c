// The alternative of many parts in one node: what `a | b | c ...` gives, without one
// nesting level per part, so that a list of thousands (the user's own phrases) costs
// neither stack depth nor repeated work when it is matched or written.
#pragma once
#include <algorithm>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

#include "parser/alternative_results.h"
#include "parser/base_parser.h"

template <typename T>
class AlternativeListParser : public BaseParser<T> {
 public:
  explicit AlternativeListParser(std::vector<std::shared_ptr<BaseParser<T>>> parts) : parts(std::move(parts)) {
    for (const auto& part : this->parts) {
      if (!part) throw std::logic_error("parser: empty part in a list of alternatives");
    }
  }

  using BaseParser<T>::match;
  // The parts' parses in part order, then stably ordered by end position, as the
  // left-nested chain of the same parts would give them.
  ResultList<T> match(const Starts& starts, Position end) const override {
    ResultList<T> results;
    for (const auto& part : parts) {
      ResultList<T> partResults = part->match(starts, end);
      std::move(partResults.begin(), partResults.end(), std::back_inserter(results));
    }
    orderAlternativeResults(results);
    return results;
  }

  // (a|b|c); a single writing part without parentheses; brackets when a part
  // consumes no word, since the whole may then be skipped.
  void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written, std::ostream& expr,
                 bool) const override {
    std::vector<const BaseParser<T>*> writers;
    for (const auto& part : parts) {
      if (part->shouldWriteJSGF()) writers.push_back(part.get());
    }
    const bool optional = writers.size() < parts.size();
    const bool grouped = !optional && writers.size() > 1;
    if (optional) expr << "[";
    if (grouped) expr << "(";
    for (std::size_t i = 0; i < writers.size(); ++i) {
      if (i > 0) expr << "|";
      writers[i]->writeJSGF(rules, written, expr, false);
    }
    if (grouped) expr << ")";
    if (optional) expr << "]";
  }

  bool shouldWriteJSGF() const override {
    return std::any_of(parts.begin(), parts.end(), [](const auto& part) { return part->shouldWriteJSGF(); });
  }

  void getLiterals(std::unordered_set<std::string>& literals) const override {
    for (const auto& part : parts) part->getLiterals(literals);
  }

  const std::vector<std::shared_ptr<BaseParser<T>>> parts;
};
