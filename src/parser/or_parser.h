// The alternative node: the parses of both sides in one list, ordered by end position,
// with runs of equal entries collapsed to their first.
#pragma once
#include <algorithm>
#include <iterator>
#include <memory>
#include <utility>

#include "parser/alternative_results.h"
#include "parser/base_parser.h"

template <typename T>
class OrParser : public BaseParser<T> {
 public:
  OrParser(std::shared_ptr<BaseParser<T>> left, std::shared_ptr<BaseParser<T>> right)
      : left(std::move(left)), right(std::move(right)) {}

  using BaseParser<T>::match;
  ResultList<T> match(const Starts& starts, Position end) const override {
    ResultList<T> results = left->match(starts, end);
    ResultList<T> rightResults = right->match(starts, end);
    results.reserve(results.size() + rightResults.size());
    std::move(rightResults.begin(), rightResults.end(), std::back_inserter(results));
    rightResults.clear();

    orderAlternativeResults(results);
    return results;
  }

  void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                 std::ostream& expr, bool) const override {
    write(rules, written, expr, false, true);
  }

  // Either side writes: the alternative writes. The right side is asked only when the
  // left one writes nothing.
  bool shouldWriteJSGF() const override {
    return left->shouldWriteJSGF() || right->shouldWriteJSGF();
  }

  void getLiterals(std::unordered_set<std::string>& literals) const override {
    left->getLiterals(literals);
    right->getLiterals(literals);
  }

  // The expression without its enclosing parentheses, so that a left-nested chain
  // a | b | c is written as one list (a|b|c).
  virtual void writeJSGFUnwrapped(std::ostream& rules, std::unordered_set<std::string>& written,
                                  std::ostream& expr, bool isPublic) const {
    write(rules, written, expr, isPublic, false);
  }

  const std::shared_ptr<BaseParser<T>> left;
  const std::shared_ptr<BaseParser<T>> right;

 private:
  void write(std::ostream& rules, std::unordered_set<std::string>& written, std::ostream& expr,
             bool sidesPublic, bool wrapped) const {
    const bool leftWrites = left->shouldWriteJSGF();
    const bool rightWrites = right->shouldWriteJSGF();
    if (leftWrites && rightWrites) {
      if (wrapped) expr << "(";
      if (const auto* chain = dynamic_cast<const OrParser<T>*>(left.get())) {
        chain->writeJSGFUnwrapped(rules, written, expr, sidesPublic);
      } else {
        left->writeJSGF(rules, written, expr, sidesPublic);
      }
      expr << "|";
      right->writeJSGF(rules, written, expr, sidesPublic);
      if (wrapped) expr << ")";
      return;
    }
    // One side consumes no word: the other side becomes optional.
    expr << "[";
    if (leftWrites) left->writeJSGF(rules, written, expr, sidesPublic);
    if (rightWrites) right->writeJSGF(rules, written, expr, sidesPublic);
    expr << "]";
  }
};
