// The recognizer's JSGF compiler (sphinxbase) accepts the vocabulary's grammar text and
// turns it into a finite-state grammar that knows every word of it.
#include <gtest/gtest.h>

#include <sphinxbase/err.h>
#include <sphinxbase/fsg_model.h>
#include <sphinxbase/jsgf.h>
#include <sphinxbase/logmath.h>

#include "vocabulary_root.h"

TEST(VocabularySphinxbase, GrammarParsesAndBuildsAFiniteStateGrammar) {
  err_set_logfp(nullptr);  // keep the library's progress lines out of the test log
  const ParserAviation v;
  const ParserNode<std::nullptr_t> root = vocabularyRoot(v);
  std::ostringstream out;
  root.writeJSGF(out);
  const std::string text = out.str();

  jsgf_t* grammar = jsgf_parse_string(text.c_str(), nullptr);
  ASSERT_NE(grammar, nullptr) << text;
  jsgf_rule_t* rule = jsgf_get_public_rule(grammar);
  ASSERT_NE(rule, nullptr);
  EXPECT_STREQ(jsgf_rule_name(rule), "<aerolocution.vocabulary>");

  logmath_t* logmath = logmath_init(1.0001, 0, 0);
  fsg_model_t* fsg = jsgf_build_fsg(grammar, rule, logmath, 7.5);
  ASSERT_NE(fsg, nullptr);
  EXPECT_GT(fsg_model_n_state(fsg), 1);
  for (const std::string& word : root.getLiterals()) {
    EXPECT_GE(fsg_model_word_id(fsg, word.c_str()), 0) << word;
  }
  EXPECT_LT(fsg_model_word_id(fsg, "eighths"), 0);

  fsg_model_free(fsg);
  logmath_free(logmath);
  jsgf_grammar_free(grammar);
}
