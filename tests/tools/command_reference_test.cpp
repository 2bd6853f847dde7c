// The command reference of the "Commands" picture against the grammar: every phrase it
// teaches is one the parser accepts, in the category it is listed under, and every category
// of the grammar is listed.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "command_grammar_support.h"
#include "command_reference.h"

namespace {

using aerolocution::tools::commandReference;
using aerolocution::tools::phrasesOf;

// Maps each rule name a reference category may give to that rule of the grammar; the map is built
// on the first call and shared by later ones.
const std::map<std::string, const ParserNode<Parser::CommandPtr>*>& categoryRules() {
  static const std::map<std::string, const ParserNode<Parser::CommandPtr>*> rules = {
      {"command_audio", &grammar().command_audio},         {"command_autopilot", &grammar().command_autopilot},
      {"command_electrical", &grammar().command_electrical}, {"command_engine", &grammar().command_engine},
      {"command_fuel", &grammar().command_fuel},           {"command_mechanical", &grammar().command_mechanical},
      {"command_radio", &grammar().command_radio},         {"command_sim", &grammar().command_sim},
      {"command_systems", &grammar().command_systems},
  };
  return rules;
}

TEST(CommandReference, PatternsStandForEveryValueWithAndWithoutTheOptionalWords) {
  EXPECT_EQ(phrasesOf("gear <up or down>"), (Texts{"gear up", "gear down"}));
  // Each pair of square brackets doubles the phrases, with the earlier optional word changing
  // slowest: two optional words give these four, in this order.
  EXPECT_EQ(phrasesOf("[set] speed <speed> [knots]"),
            (Texts{"set speed two five zero knots", "set speed two five zero", "speed two five zero knots",
                   "speed two five zero"}));
  EXPECT_EQ(phrasesOf("course [on <com radio>]"), (Texts{"course on COM1", "course on COM2", "course"}));
  // An unknown slot name or an unbalanced bracket yields no phrases at all, so the reference
  // cannot teach a half-expanded pattern.
  for (const char* malformed : {"gear <no such slot>", "flaps [up", "flaps up]", "gear <up or down"})
    EXPECT_TRUE(phrasesOf(malformed).empty()) << malformed;
}

TEST(CommandReference, EveryPhraseItTeachesParsesInItsCategory) {
  for (const auto& category : commandReference()) {
    SCOPED_TRACE(category.title);
    const ParserNode<Parser::CommandPtr>* rule = nullptr;
    // A category with an empty rule belongs only to the root rule, so its phrases are checked
    // against the whole grammar alone.
    if (!category.rule.empty()) {
      // Asserting first keeps `at` from throwing on a rule name the grammar lacks.
      ASSERT_EQ(categoryRules().count(category.rule), 1u) << category.rule;
      rule = categoryRules().at(category.rule);
    }
    // Written examples are checked along with every phrase the patterns expand to.
    Texts phrases = category.examples;
    for (const auto& pattern : category.patterns) {
      const Texts expanded = phrasesOf(pattern);
      EXPECT_FALSE(expanded.empty()) << pattern;
      phrases.insert(phrases.end(), expanded.begin(), expanded.end());
    }
    for (const auto& phrase : phrases) {
      EXPECT_FALSE(rootCommands(grammar(), phrase).empty()) << phrase;
      if (rule) {
        // A phrase must also parse under its own category's rule, not merely somewhere in the
        // grammar.
        EXPECT_FALSE(wholePhraseCommands(*rule, phrase).empty()) << category.rule << ": " << phrase;
      }
    }
  }
}

TEST(CommandReference, ListsEveryCategoryOfTheGrammar) {
  std::set<std::string> listed;
  for (const auto& category : commandReference()) {
    listed.insert(category.rule);
    EXPECT_FALSE(category.patterns.empty()) << category.title;
    EXPECT_FALSE(category.examples.empty()) << category.title;
  }
  // The set holds each listed rule name once, so a count of 1 means the category is listed.
  for (const auto& [name, rule] : categoryRules()) EXPECT_EQ(listed.count(name), 1u) << name;
  // The categories of the root rule that have no rule of their own: each one is listed.
  for (const char* title : {"Heading, course and altitude", "Speed and vertical speed", "Switches",
                            "Altimeter"}) {
    bool found = false;
    // Searches by title, since these categories have no rule name to match on.
    for (const auto& category : commandReference()) found = found || category.title == title;
    EXPECT_TRUE(found) << title;
  }
}

}  // namespace
