// The optional node: accepts whatever its child accepts, and also nothing at all.
#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <utility>

#include "parser/base_parser.h"

template <typename T>
class OptionalParser;

template <>
class OptionalParser<std::nullptr_t> : public BaseParser<std::nullptr_t> {
 public:
  explicit OptionalParser(std::shared_ptr<BaseParser<std::nullptr_t>> child)
      : child(std::move(child)) {
    if (!this->child) throw std::logic_error("parser: optional part without a body");
  }

  using BaseParser<std::nullptr_t>::match;
  // The child's readings first, then the empty reading at every start.
  ResultList<std::nullptr_t> match(const Starts& starts, Position end) const override {
    ResultList<std::nullptr_t> results = child->match(starts, end);
    results.reserve(results.size() + starts.size());
    for (Position s : starts) results.emplace_back(nullptr, s);
    return results;
  }

  void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                 std::ostream& expr, bool) const override {
    expr << "[";
    child->writeJSGF(rules, written, expr, false);
    expr << "]";
  }
  bool shouldWriteJSGF() const override { return child->shouldWriteJSGF(); }
  void getLiterals(std::unordered_set<std::string>& literals) const override {
    child->getLiterals(literals);
  }

  const std::shared_ptr<BaseParser<std::nullptr_t>> child;
};
