// The value node: consumes no word and yields a fixed value wherever it is tried, to
// attach a value (a unit, a mode, a custom-command record) to a phrase.
#pragma once
#include <utility>

#include "parser/base_parser.h"

template <typename T>
class AttrParser : public BaseParser<T> {
 public:
  explicit AttrParser(T value) : value(std::move(value)) {}

  using BaseParser<T>::match;
  ResultList<T> match(const Starts& starts, Position) const override {
    ResultList<T> results;
    results.reserve(starts.size());
    for (Position s : starts) results.emplace_back(value, s);
    return results;
  }

  bool shouldWriteJSGF() const override { return false; }
  void getLiterals(std::unordered_set<std::string>&) const override {}

  const T value;
};
