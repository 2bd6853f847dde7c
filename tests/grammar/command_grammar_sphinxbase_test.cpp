// The recognizer's JSGF compiler (sphinxbase) accepts the whole command grammar, with
// custom phrases, and turns it into a finite-state grammar that knows all its words.
#include <gtest/gtest.h>

#include <iostream>

#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>
#include <sphinxbase/logmath.h>

#include "command_grammar_support.h"

TEST(CommandGrammarSphinxbase, FullGrammarWithCustomPhrasesBuildsAFiniteStateGrammar) {
  err_set_logfp(nullptr);  // keep the library's progress lines out of the test log
  const Records records{
      std::make_shared<CustomCommandRecord>(CustomCommandRecord{"FLAPS CHECK", "sim/flaps/check"}),
      std::make_shared<CustomCommandRecord>(CustomCommandRecord{"O'HARE TOWER-2 V1.5", "sim/tower"}),
      std::make_shared<CustomCommandRecord>(CustomCommandRecord{"FLAPS CHECK", "sim/again"}),
      std::make_shared<CustomCommandRecord>(CustomCommandRecord{"pause", "my/pause"}),
      // JSGF keywords and lone punctuation are plain words inside a rule.
      std::make_shared<CustomCommandRecord>(CustomCommandRecord{"public grammar import - . 'S", "odd/words"}),
  };
  const Parser parser(records, std::cerr);
  const std::string text = parser.getJsgf();

  jsgf_t* grammar = jsgf_parse_string(text.c_str(), nullptr);
  ASSERT_NE(grammar, nullptr) << text;
  jsgf_rule_t* rule = jsgf_get_public_rule(grammar);
  ASSERT_NE(rule, nullptr);
  EXPECT_STREQ(jsgf_rule_name(rule), "<aerolocution.full_parser>");

  logmath_t* logmath = logmath_init(1.0001, 0, 0);
  fsg_model_t* fsg = jsgf_build_fsg(grammar, rule, logmath, 7.5);
  ASSERT_NE(fsg, nullptr);
  EXPECT_GT(fsg_model_n_state(fsg), 1);
  const auto literals = parser.full_parser.getLiterals();
  for (const char* word : {"copilot", "FLAPS", "O'HARE", "TOWER-2", "V1.5", "public", "-", "'S", "squawk", "HUD_2", "markers_2"}) {
    EXPECT_TRUE(literals.contains(word)) << word;
  }
  for (const std::string& word : literals) {
    EXPECT_GE(fsg_model_word_id(fsg, word.c_str()), 0) << word;
  }

  fsg_model_free(fsg);
  logmath_free(logmath);
  jsgf_grammar_free(grammar);
}
