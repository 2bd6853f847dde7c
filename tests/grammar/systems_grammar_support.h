// One command grammar for the aircraft-systems phrase tests, and what its rules make of
// a whole phrase: command texts in execution order, or switch values.
#pragma once
#include <iostream>
#include <string>
#include <vector>

#include "grammar/parser.h"
#include "vocabulary_test_support.h"

inline const Parser& grammar() {
  static const Parser parser({}, std::cerr);
  return parser;
}

// A phrase and every command it must give, as to_string texts, in order.
struct PhraseCase {
  std::string phrase;
  std::vector<std::string> commands;
};

// The commands of the parses of rule that use every word of the phrase.
inline std::vector<std::string> commandTexts(const ParserNode<Parser::CommandPtr>& rule, const std::string& phrase) {
  std::vector<std::string> texts;
  for (const auto& command : wholePhrase(rule, phrase)) texts.push_back(command->to_string());
  return texts;
}

// What the root rule makes of the words: the commands of every complete parse.
inline std::vector<std::string> rootCommandTexts(const std::string& phrase) {
  std::vector<std::string> texts;
  for (const auto& command : grammar().full_parser.match(wordsOf(phrase))) texts.push_back(command->to_string());
  return texts;
}

// The category rule gives the commands, and so does the whole grammar: no other
// category takes the phrase too.
inline void expectCommands(const ParserNode<Parser::CommandPtr>& rule, const std::vector<PhraseCase>& cases) {
  for (const auto& c : cases) {
    EXPECT_EQ(commandTexts(rule, c.phrase), c.commands) << rule.name() << ": " << c.phrase;
    EXPECT_EQ(rootCommandTexts(c.phrase), c.commands) << "full_parser: " << c.phrase;
  }
}

// A switch name and the values it must give.
struct SwitchCase {
  std::string phrase;
  std::vector<simple_switch_t> switches;
};

inline void expectSwitches(const ParserNode<simple_switch_t>& rule, const std::vector<SwitchCase>& cases) {
  for (const auto& c : cases) EXPECT_EQ(wholePhrase(rule, c.phrase), c.switches) << rule.name() << ": " << c.phrase;
}
