// Every phrase that the recognizer can hear from a category (read back from the
// finite-state grammar that sphinxbase builds from the category's JSGF text) parses
// into exactly one command: the grammar text and the parser agree.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>
#include <sphinxbase/logmath.h>

#include "command_grammar_support.h"

namespace {

// The distinct word lists from the start to the final state of the rule's finite-state
// grammar. The command grammars have no loops, so the walk ends.
std::set<std::string> phrasesOf(const ParserNode<Parser::CommandPtr>& rule) {
  err_set_logfp(nullptr);
  std::ostringstream text;
  rule.writeJSGF(text);
  jsgf_t* grammar = jsgf_parse_string(text.str().c_str(), nullptr);
  if (!grammar) return {};
  logmath_t* logmath = logmath_init(1.0001, 0, 0);
  fsg_model_t* fsg = jsgf_build_fsg(grammar, jsgf_get_public_rule(grammar), logmath, 7.5);
  std::set<std::string> phrases;
  std::function<void(int, const std::string&)> walk = [&](int state, const std::string& words) {
    if (state == fsg_model_final_state(fsg)) phrases.insert(words);
    for (fsg_arciter_t* arc = fsg_model_arcs(fsg, state); arc; arc = fsg_arciter_next(arc)) {
      const fsg_link_t* link = fsg_arciter_get(arc);
      const int word = fsg_link_wid(link);
      const std::string next =
          word < 0 ? words : (words.empty() ? "" : words + " ") + fsg_model_word_str(fsg, word);
      walk(fsg_link_to_state(link), next);
    }
  };
  walk(fsg_model_start_state(fsg), "");
  fsg_model_free(fsg);
  logmath_free(logmath);
  jsgf_grammar_free(grammar);
  return phrases;
}

void expectOneCommandEach(const ParserNode<Parser::CommandPtr>& rule, const std::set<std::string>& phrases) {
  for (const std::string& phrase : phrases) {
    EXPECT_EQ(wholePhraseCommands(rule, phrase).size(), 1u) << rule.name() << ": " << phrase;
  }
}

// How many of the phrases make a command of this kind.
std::size_t countOfKind(const ParserNode<Parser::CommandPtr>& rule, const std::set<std::string>& phrases,
                        const std::string& kind) {
  std::size_t count = 0;
  for (const std::string& phrase : phrases) {
    const Texts texts = wholePhraseCommands(rule, phrase);
    if (!texts.empty() && texts.front().starts_with(kind)) ++count;
  }
  return count;
}

}  // namespace

TEST(EveryPhrase, AutopilotPhrasesEachMakeOneCommand) {
  const auto& rule = grammar().command_autopilot;
  const std::set<std::string> phrases = phrasesOf(rule);
  EXPECT_EQ(phrases.size(), 2546u);
  EXPECT_EQ(countOfKind(rule, phrases, "SetAPMode("), 2170u);
  EXPECT_EQ(countOfKind(rule, phrases, "Autopilot("), 128u);
  EXPECT_EQ(countOfKind(rule, phrases, "Autothrottle("), 124u);
  EXPECT_EQ(countOfKind(rule, phrases, "FlightDirector("), 124u);
  expectOneCommandEach(rule, phrases);
}

TEST(EveryPhrase, AudioPanelPhrasesEachMakeOneCommand) {
  const std::set<std::string> phrases = phrasesOf(grammar().command_audio);
  EXPECT_EQ(phrases.size(), 50u);
  expectOneCommandEach(grammar().command_audio, phrases);
}

TEST(EveryPhrase, SimulatorPhrasesEachMakeOneCommand) {
  const std::set<std::string> phrases = phrasesOf(grammar().command_sim);
  EXPECT_GT(phrases.size(), 100u);
  EXPECT_TRUE(phrases.contains("view HUD_2"));
  expectOneCommandEach(grammar().command_sim, phrases);
}
