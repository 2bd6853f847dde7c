// The rule handle: a named rule that grammars declare first and give a body later;
// expressions that use it hold the named rule itself, so they see the body in place
// when they are matched or written.
#pragma once
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <type_traits>
#include <unordered_set>
#include <utility>

#include "parser/function_node.h"
#include "parser/named_node.h"
#include "parser/parser_ref.h"

template <typename T>
class ParserNode {
 public:
  explicit ParserNode(std::string name) : node(std::make_shared<NamedNode<T>>(std::move(name))) {}
  // A copy names the same rule.
  ParserNode(const ParserNode&) = default;
  virtual ~ParserNode() = default;

  // Gives the rule its body (or replaces it); every expression that already uses the
  // rule sees the new body.
  ParserNode& operator=(const ParserRef<T>& body) {
    std::static_pointer_cast<NamedNode<T>>(node)->setBody(body.node);
    return *this;
  }
  // rule = other_rule makes the other rule this rule's body, as in the grammar notation.
  ParserNode& operator=(const ParserNode& other) {
    if (this != &other) *this = ParserRef<T>(other.node);
    return *this;
  }

  const std::string& name() const { return std::static_pointer_cast<NamedNode<T>>(node)->name; }

  virtual ResultList<T> match(const Starts& starts, Position end) const { return node->match(starts, end); }
  virtual std::vector<T> match(const Words& words) const { return node->match(words); }
  virtual void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                         std::ostream& expr, bool isPublic) const {
    node->writeJSGF(rules, written, expr, isPublic);
  }

  // The whole JSGF document with this rule as its one public rule, defined last.
  virtual void writeJSGF(std::ostream& out) const {
    out << "#JSGF V1.0;\n";
    out << "grammar aerolocution;\n\n";
    std::unordered_set<std::string> written;
    std::ostringstream expr;
    node->writeJSGF(out, written, expr, true);
  }

  // Every literal word of the rule's graph, once each.
  virtual std::unordered_set<std::string> getLiterals() const {
    std::unordered_set<std::string> literals;
    node->getLiterals(literals);
    return literals;
  }

  // A value conversion of the rule: each of its values goes through f.
  template <typename F>
  auto operator[](F f) const {
    return ParserRef<T>(node)[std::move(f)];
  }

  const std::shared_ptr<BaseParser<T>> node;
};

template <typename T>
ParserRef<T>::ParserRef(const ParserNode<T>& rule) : node(rule.node) {}
