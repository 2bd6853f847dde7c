// One command grammar built for all command-grammar tests, and the commands that a
// rule makes of a whole phrase, as their text forms in execution order.
#pragma once
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "grammar/parser.h"

using Texts = std::vector<std::string>;
using Records = std::vector<std::shared_ptr<CustomCommandRecord>>;

inline const Parser& grammar() {
  static const Parser parser(Records{}, std::cerr);
  return parser;
}

inline Words wordsOf(const std::string& phrase) {
  Words words;
  std::istringstream in(phrase);
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

inline Texts textsOf(const std::vector<Parser::CommandPtr>& commands) {
  Texts texts;
  for (const auto& command : commands) texts.push_back(command ? command->to_string() : "null command");
  return texts;
}

// What the root rule makes of the words: the commands of every complete parse.
inline Texts rootCommands(const Parser& parser, const std::string& phrase) {
  return textsOf(parser.full_parser.match(wordsOf(phrase)));
}

// The commands of the parses of rule that use every word of the phrase.
inline Texts wholePhraseCommands(const ParserNode<Parser::CommandPtr>& rule, const std::string& phrase) {
  const Words words = wordsOf(phrase);
  std::vector<Parser::CommandPtr> commands;
  for (auto& [command, end] : rule.match(Starts{words.begin()}, words.end())) {
    if (end == words.end()) commands.push_back(std::move(command));
  }
  return textsOf(commands);
}

struct PhraseCase {
  std::string phrase;
  Texts commands;  // every command, in order; empty when the phrase must not parse
};

// Each phrase gives its commands through the category rule and, with and without a
// leading "copilot", through the root rule.
inline void expectCategoryAndRoot(const ParserNode<Parser::CommandPtr>& category, const std::vector<PhraseCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(wholePhraseCommands(category, c.phrase), c.commands) << category.name() << ": " << c.phrase;
    EXPECT_EQ(rootCommands(grammar(), c.phrase), c.commands) << "root: " << c.phrase;
    EXPECT_EQ(rootCommands(grammar(), "copilot " + c.phrase), c.commands) << "root: copilot " << c.phrase;
  }
}

inline void expectRoot(const std::vector<PhraseCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(rootCommands(grammar(), c.phrase), c.commands) << c.phrase;
  }
}
