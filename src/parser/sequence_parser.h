// The sequence node: its left child, then its right child from wherever the left one
// stopped, with the two values joined by ResultFromTwoInputs.
#pragma once
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "parser/base_parser.h"
#include "parser/result_from_two_inputs.h"

template <typename A, typename B>
class SequenceParserCommon : public BaseParser<typename ResultFromTwoInputs<A, B>::type> {
 public:
  SequenceParserCommon(std::shared_ptr<BaseParser<A>> left, std::shared_ptr<BaseParser<B>> right)
      : left(std::move(left)), right(std::move(right)) {}

  // Both sides in parentheses with one blank between; a side that writes nothing drops
  // out together with the parentheses.
  void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                 std::ostream& expr, bool) const override {
    const bool leftWrites = left->shouldWriteJSGF();
    const bool rightWrites = right->shouldWriteJSGF();
    if (leftWrites && rightWrites) {
      expr << "(";
      left->writeJSGF(rules, written, expr, false);
      expr << " ";
      right->writeJSGF(rules, written, expr, false);
      expr << ")";
      return;
    }
    if (leftWrites) left->writeJSGF(rules, written, expr, false);
    if (rightWrites) right->writeJSGF(rules, written, expr, false);
  }

  bool shouldWriteJSGF() const override {
    return left->shouldWriteJSGF() || right->shouldWriteJSGF();
  }

  void getLiterals(std::unordered_set<std::string>& literals) const override {
    left->getLiterals(literals);
    right->getLiterals(literals);
  }

  const std::shared_ptr<BaseParser<A>> left;
  const std::shared_ptr<BaseParser<B>> right;
};

template <typename A, typename B>
class SequenceParser : public SequenceParserCommon<A, B> {
 public:
  using R = typename ResultFromTwoInputs<A, B>::type;
  using SequenceParserCommon<A, B>::SequenceParserCommon;

  using BaseParser<R>::match;
  // Ordered by start, then by the left result, then by the right result.
  ResultList<R> match(const Starts& starts, Position end) const override {
    ResultList<R> results;
    Starts one(1);
    for (Position s : starts) {
      one[0] = s;
      ResultList<A> lefts = this->left->match(one, end);
      for (auto& [a, leftEnd] : lefts) {
        one[0] = leftEnd;
        ResultList<B> rights = this->right->match(one, end);
        bool handedOn = false;
        for (auto& [b, rightEnd] : rights) {
          results.emplace_back(ResultFromTwoInputs<A, B>::join(takeLeft(a, handedOn), std::move(b)),
                               rightEnd);
        }
      }
    }
    return results;
  }

 private:
  // A copyable left value reaches every continuation; a move-only one (a command) can
  // be handed on once only, and a second continuation would otherwise get null.
  static A takeLeft(A& a, bool& handedOn) {
    if constexpr (std::is_copy_constructible_v<A>) {
      return a;
    } else {
      if (handedOn) {
        throw std::logic_error(
            "parser: a move-only value on the left of a sequence has several continuations");
      }
      handedOn = true;
      return std::move(a);
    }
  }
};
