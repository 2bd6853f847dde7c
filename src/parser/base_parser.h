// The abstract rule node: matches word lists into values of type T and writes
// itself into a JSGF grammar.
#pragma once
#include <ostream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "parser/parse_types.h"

template <typename T>
class BaseParser {
 public:
  virtual ~BaseParser() = default;

  // Every parse from every start, as (value, end position).
  virtual ResultList<T> match(const Starts& starts, Position end) const = 0;

  // The values of all parses that begin at the first word, in result order. A parse
  // that stops before the last word counts too.
  virtual std::vector<T> match(const Words& words) const {
    const Starts starts{words.begin()};
    ResultList<T> results = match(starts, words.end());
    std::vector<T> values;
    values.reserve(results.size());
    for (auto& entry : results) values.push_back(std::move(std::get<0>(entry)));
    return values;
  }

  // Writes this node's expression to expr and the definitions of the named rules it
  // reaches, each once, to rules. Nodes that consume no word write nothing.
  virtual void writeJSGF(std::ostream& rules, std::unordered_set<std::string>& written,
                         std::ostream& expr, bool isPublic) const {
    (void)rules, (void)written, (void)expr, (void)isPublic;
  }

  // Whether writeJSGF writes anything.
  virtual bool shouldWriteJSGF() const = 0;

  // Adds every literal word below this node.
  virtual void getLiterals(std::unordered_set<std::string>& literals) const = 0;
};
