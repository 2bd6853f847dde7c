// The end-of-input node: consumes no word and matches only at the end of the word
// list, so a root that ends with it delivers complete parses only.
#pragma once
#include <cstddef>

#include "parser/base_parser.h"

class EOINode : public BaseParser<std::nullptr_t> {
 public:
  using BaseParser<std::nullptr_t>::match;
  ResultList<std::nullptr_t> match(const Starts& starts, Position end) const override {
    ResultList<std::nullptr_t> results;
    for (Position s : starts) {
      if (s == end) results.emplace_back(nullptr, s);
    }
    return results;
  }

  bool shouldWriteJSGF() const override { return false; }
  void getLiterals(std::unordered_set<std::string>&) const override {}
};
