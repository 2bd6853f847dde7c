// The word node: accepts exactly one word, equal to its literal, and yields a fixed value.
#pragma once
#include <stdexcept>
#include <string>
#include <utility>

#include "parser/base_parser.h"

template <typename T>
class LitParser : public BaseParser<T> {
 public:
  LitParser(std::string word, T value) : literal(std::move(word)), value(std::move(value)) {
    // An empty word would leave an empty expression in the grammar text.
    if (literal.empty()) throw std::logic_error("parser: a word node needs a word");
  }

  using BaseParser<T>::match;
  ResultList<T> match(const Starts& starts, Position end) const override {
    ResultList<T> results;
    for (Position s : starts) {
      if (s != end && *s == literal) results.emplace_back(value, s + 1);
    }
    return results;
  }

  void writeJSGF(std::ostream&, std::unordered_set<std::string>&, std::ostream& expr,
                 bool) const override {
    expr << literal;
  }
  bool shouldWriteJSGF() const override { return true; }
  void getLiterals(std::unordered_set<std::string>& literals) const override {
    literals.insert(literal);
  }

  const std::string literal;
  const T value;
};
