// Value conversion nodes: FunctionNode maps each value of its child through a function
// (arithmetic, enumeration conversion, command creation); SwapTuple2Node turns a pair
// said in the other order around. Neither consumes words or adds JSGF text.
#pragma once
#include <functional>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "parser/base_parser.h"

template <typename In, typename Out>
class FunctionNode : public BaseParser<Out> {
 public:
  FunctionNode(std::shared_ptr<BaseParser<In>> child, std::function<Out(In)> function)
      : child(std::move(child)), function(std::move(function)) {
    if (!this->child) throw std::logic_error("parser: value conversion of an empty expression");
  }

  using BaseParser<Out>::match;
  // One result per child result, in the child's order and at the same end; the function
  // runs for every one (each parse gets its own new command).
  ResultList<Out> match(const Starts& starts, Position end) const override {
    ResultList<In> inputs = child->match(starts, end);
    ResultList<Out> results;
    results.reserve(inputs.size());
    for (auto& [value, valueEnd] : inputs) results.emplace_back(function(std::move(value)), valueEnd);
    return results;
  }

  void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                 std::ostream& expr, bool) const override {
    child->writeJSGF(rules, written, expr, false);
  }
  bool shouldWriteJSGF() const override { return child->shouldWriteJSGF(); }
  void getLiterals(std::unordered_set<std::string>& literals) const override {
    child->getLiterals(literals);
  }

  const std::shared_ptr<BaseParser<In>> child;
  const std::function<Out(In)> function;
};

template <typename A, typename B>
class SwapTuple2Node : public BaseParser<std::tuple<A, B>> {
 public:
  explicit SwapTuple2Node(std::shared_ptr<BaseParser<std::tuple<B, A>>> child)
      : child(std::move(child)) {
    if (!this->child) throw std::logic_error("parser: swap of an empty expression");
  }

  using BaseParser<std::tuple<A, B>>::match;
  ResultList<std::tuple<A, B>> match(const Starts& starts, Position end) const override {
    ResultList<std::tuple<B, A>> inputs = child->match(starts, end);
    ResultList<std::tuple<A, B>> results;
    results.reserve(inputs.size());
    for (auto& [value, valueEnd] : inputs) {
      auto& [b, a] = value;
      results.emplace_back(std::tuple<A, B>(std::move(a), std::move(b)), valueEnd);
    }
    return results;
  }

  void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                 std::ostream& expr, bool) const override {
    child->writeJSGF(rules, written, expr, false);
  }
  bool shouldWriteJSGF() const override { return child->shouldWriteJSGF(); }
  void getLiterals(std::unordered_set<std::string>& literals) const override {
    child->getLiterals(literals);
  }

  const std::shared_ptr<BaseParser<std::tuple<B, A>>> child;
};
