// The named rule: transparent for matching, and the one node that writes JSGF rule
// definitions, each name once, every rule after the rules its body uses.
#pragma once
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

#include "parser/base_parser.h"

template <typename T>
class NamedNode : public BaseParser<T> {
 public:
  explicit NamedNode(std::string name) : name(std::move(name)) {}

  ResultList<T> match(const Starts& starts, Position end) const override {
    return body().match(starts, end);
  }
  std::vector<T> match(const Words& words) const override { return body().match(words); }

  void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                 std::ostream& expr, bool isPublic) const override {
    expr << "<" << name << ">";
    if (written.contains(name)) return;
    const BaseParser<T>& b = body();
    // An empty definition would make the recognizer refuse the whole grammar.
    if (!b.shouldWriteJSGF()) {
      throw std::logic_error("parser: rule <" + name + "> consumes no word and cannot be written");
    }
    std::ostringstream definition;
    if (isPublic) definition << "public ";
    definition << "<" << name << "> = ";
    b.writeJSGF(rules, written, definition, false);
    definition << ";\n";
    rules << definition.str();
    written.insert(name);
  }

  bool shouldWriteJSGF() const override { return true; }

  void getLiterals(std::unordered_set<std::string>& literals) const override {
    body().getLiterals(literals);
  }

  // Only the rule handle sets the body, while the grammar is being built.
  void setBody(std::shared_ptr<BaseParser<T>> body) {
    if (!body) throw std::logic_error("parser: rule <" + name + "> given an empty body");
    child = std::move(body);
  }

  const std::string name;
  std::shared_ptr<BaseParser<T>> child;

 private:
  const BaseParser<T>& body() const {
    if (!child) throw std::logic_error("parser: rule <" + name + "> has no body");
    return *child;
  }
};
