// The expression handle: holds any rule node (or nothing), and is what the combinator
// operators take and return.
#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "parser/base_parser.h"
#include "parser/function_node.h"

template <typename T>
class ParserNode;

template <typename T>
class ParserRef {
 public:
  // An empty handle: the neutral start for growing an alternative or a run of words.
  ParserRef() = default;
  ParserRef(std::shared_ptr<BaseParser<T>> node) : node(std::move(node)) {}
  template <typename Node>
    requires std::is_base_of_v<BaseParser<T>, Node>
  ParserRef(std::shared_ptr<Node> node) : node(std::move(node)) {}
  ParserRef(const ParserNode<T>& rule);

  bool empty() const { return node == nullptr; }

  // A value conversion of the whole expression: each of its values goes through f.
  template <typename F>
  auto operator[](F f) const {
    using Out = std::decay_t<std::invoke_result_t<F&, T>>;
    return ParserRef<Out>(std::make_shared<FunctionNode<T, Out>>(node, std::function<Out(T)>(std::move(f))));
  }

  std::shared_ptr<BaseParser<T>> node;
};
