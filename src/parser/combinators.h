// The language in which grammars are written: | (alternative), >> (sequence) and []
// (value conversion, a member of both handles), with the leaf makers beside them.
// Include this one header to write a grammar.
#pragma once
#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "parser/alternative_list_parser.h"
#include "parser/attr_parser.h"
#include "parser/base_parser.h"
#include "parser/eoi_node.h"
#include "parser/function_node.h"
#include "parser/lit_parser.h"
#include "parser/named_node.h"
#include "parser/optional_parser.h"
#include "parser/or_parser.h"
#include "parser/parser_node.h"
#include "parser/parser_ref.h"
#include "parser/sequence_parser.h"

namespace parser_detail {

// How an operand is named in an error: its rule name, or "an expression".
template <typename T>
std::string describe(const std::shared_ptr<BaseParser<T>>& node) {
  if (const auto* rule = dynamic_cast<const NamedNode<T>*>(node.get())) return "<" + rule->name + ">";
  return "an expression";
}

template <typename T>
ParserRef<T> alternative(const std::shared_ptr<BaseParser<T>>& left,
                         const std::shared_ptr<BaseParser<T>>& right) {
  if (!left) return ParserRef<T>(right);
  if (!right) throw std::logic_error("parser: empty right operand of '|' after " + describe(left));
  return ParserRef<T>(std::make_shared<OrParser<T>>(left, right));
}

template <typename A, typename B>
ParserRef<typename ResultFromTwoInputs<A, B>::type> sequence(const std::shared_ptr<BaseParser<A>>& left,
                                                             const std::shared_ptr<BaseParser<B>>& right) {
  if (!left) {
    // An empty run of words is the neutral start of a phrase built word by word.
    if constexpr (std::is_same_v<A, std::nullptr_t>) {
      if (right) return ParserRef<B>(right);
    }
    throw std::logic_error("parser: empty left operand of '>>' before " +
                           (right ? describe(right) : std::string("an empty expression")));
  }
  if (!right) throw std::logic_error("parser: empty right operand of '>>' after " + describe(left));
  return ParserRef<typename ResultFromTwoInputs<A, B>::type>(std::make_shared<SequenceParser<A, B>>(left, right));
}

}  // namespace parser_detail

template <typename T>
ParserRef<T> operator|(const ParserRef<T>& left, const ParserRef<T>& right) {
  return parser_detail::alternative(left.node, right.node);
}
template <typename T>
ParserRef<T> operator|(const ParserRef<T>& left, const ParserNode<T>& right) {
  return parser_detail::alternative(left.node, right.node);
}
template <typename T>
ParserRef<T> operator|(const ParserNode<T>& left, const ParserRef<T>& right) {
  return parser_detail::alternative(left.node, right.node);
}
template <typename T>
ParserRef<T> operator|(const ParserNode<T>& left, const ParserNode<T>& right) {
  return parser_detail::alternative(left.node, right.node);
}

template <typename A, typename B>
auto operator>>(const ParserRef<A>& left, const ParserRef<B>& right) {
  return parser_detail::sequence(left.node, right.node);
}
template <typename A, typename B>
auto operator>>(const ParserRef<A>& left, const ParserNode<B>& right) {
  return parser_detail::sequence(left.node, right.node);
}
template <typename A, typename B>
auto operator>>(const ParserNode<A>& left, const ParserRef<B>& right) {
  return parser_detail::sequence(left.node, right.node);
}
template <typename A, typename B>
auto operator>>(const ParserNode<A>& left, const ParserNode<B>& right) {
  return parser_detail::sequence(left.node, right.node);
}

// The alternative of every part as one node: for lists built in a loop, where a chain
// of '|' would nest once per part. No parts give an empty handle, one part itself.
template <typename T>
ParserRef<T> anyOf(const std::vector<ParserRef<T>>& parts) {
  if (parts.empty()) return ParserRef<T>();
  if (parts.size() == 1) return parts.front();
  std::vector<std::shared_ptr<BaseParser<T>>> nodes;
  nodes.reserve(parts.size());
  for (const auto& part : parts) nodes.push_back(part.node);
  return ParserRef<T>(std::make_shared<AlternativeListParser<T>>(std::move(nodes)));
}

// A word that yields no value.
inline ParserRef<std::nullptr_t> lit(std::string word) {
  return ParserRef<std::nullptr_t>(std::make_shared<LitParser<std::nullptr_t>>(std::move(word), nullptr));
}
// A word that yields value.
template <typename T>
ParserRef<T> lit(std::string word, T value) {
  return ParserRef<T>(std::make_shared<LitParser<T>>(std::move(word), std::move(value)));
}
// A value attached without a spoken word.
template <typename T>
ParserRef<T> attr(T value) {
  return ParserRef<T>(std::make_shared<AttrParser<T>>(std::move(value)));
}
// An optional part: the part, or nothing.
inline ParserRef<std::nullptr_t> opt(const ParserRef<std::nullptr_t>& part) {
  return ParserRef<std::nullptr_t>(std::make_shared<OptionalParser<std::nullptr_t>>(part.node));
}
inline ParserRef<std::nullptr_t> opt(const ParserNode<std::nullptr_t>& part) {
  return opt(ParserRef<std::nullptr_t>(part));
}
// The end of the word list.
inline ParserRef<std::nullptr_t> endOfInput() {
  return ParserRef<std::nullptr_t>(std::make_shared<EOINode>());
}
// A pair said in the other order (B before A), turned around.
template <typename A, typename B>
ParserRef<std::tuple<A, B>> swapTuple(const ParserRef<std::tuple<B, A>>& reversed) {
  return ParserRef<std::tuple<A, B>>(std::make_shared<SwapTuple2Node<A, B>>(reversed.node));
}
