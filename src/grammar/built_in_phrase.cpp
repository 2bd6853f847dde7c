/*
 * Tells whether a phrase is also a built-in command's phrase. Each word is looked up, ignoring
 * case, among the grammar's literals, and the grammar's own spellings are then run through the
 * full parser. The grammar is built once, as a function-local static without custom commands, and
 * its log output is thrown away.
 */
#include "grammar/built_in_phrase.h"

#include <cctype>
#include <exception>
#include <sstream>
#include <unordered_map>

#include "commands/string_split.h"
#include "grammar/parser.h"

namespace {

std::string lowerCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct BuiltInGrammar {
  BuiltInGrammar() : parser({}, discarded) {
    // try_emplace keeps the first spelling met when two literals differ only in case.
    for (auto const& literal : parser.full_parser.getLiterals()) literals.try_emplace(lowerCase(literal), literal);
  }
  // Declared before parser, so this stream is constructed before the parser's constructor writes
  // its log to it.
  std::ostringstream discarded;
  Parser const parser;
  // Each word of the grammar by its lower-case spelling ("qnh" -> "QNH").
  std::unordered_map<std::string, std::string> literals;
};

BuiltInGrammar const& builtInGrammar() {
  static BuiltInGrammar const grammar;
  return grammar;
}

}  // namespace

std::string builtInCommandFor(std::string const& phrase) {
  try {
    auto const& grammar = builtInGrammar();
    Words words;
    for (auto const& word : string_split(phrase, ' ')) {
      auto const found = grammar.literals.find(lowerCase(word));
      // One unknown word means no built-in phrase can match, so the parser is not run at all.
      if (found == grammar.literals.end()) return {};
      words.push_back(found->second);
    }
    auto const commands = grammar.parser.full_parser.match(words);
    // Only the first match counts, and a null first command also gives the empty text.
    return commands.empty() || !commands.front() ? std::string() : commands.front()->to_string();
  } catch (std::exception const&) {
    // Only a note for the pilot: without it the phrase is still used.
    return {};
  }
}
