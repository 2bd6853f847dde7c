// The aircraft-systems rules as the recognizer receives them: every member rule writes
// a grammar, and the rules whose written form matters read as they should.
#include <gtest/gtest.h>

#include <sstream>

#include "systems_grammar_support.h"

namespace {
// Writes a rule's JSGF text into a string so the tests can search it.
template <typename T>
std::string document(const ParserNode<T>& rule) {
  std::ostringstream out;
  rule.writeJSGF(out);
  return out.str();
}
}  // namespace

// Each command category and each switch category writes itself as a public rule under its own
// name.
TEST(SystemsJsgf, EveryMemberRuleWritesItsGrammar) {
  const Parser& g = grammar();
  for (const auto* rule : {&g.command_electrical, &g.command_engine, &g.command_fuel, &g.command_mechanical,
                           &g.command_systems}) {
    EXPECT_NE(document(*rule).find("public <" + rule->name() + "> = "), std::string::npos) << rule->name();
  }
  for (const auto* rule : {&g.switch_electrical, &g.switch_fuel, &g.switch_ice, &g.switch_mechanical}) {
    EXPECT_NE(document(*rule).find("public <" + rule->name() + "> = "), std::string::npos) << rule->name();
  }
}

// Each definition must appear verbatim, closing newline included, in the engine category's text;
// names such as <to> and <on> are written there as rule references rather than words.
TEST(SystemsJsgf, ValuesWithoutWordsDropOut) {
  const std::string engine = document(grammar().command_engine);
  for (const char* definition : {
           "<toforon> = (<to>|<for>|<on>);\n",
           "<magnetos> = ([(<the>|both)] magnetos);\n",
           "<mag_state> = ((<on>|both)|<left>|<right>|<off>);\n",
           "<enginestartstop_verb> = (<engine_start_verb>|<engine_stop_verb>|(turn <onoff>));\n",
           "<start> = (start_2|start_3|start_4|start_5|start);\n",
       }) {
    EXPECT_NE(engine.find(definition), std::string::npos) << definition << engine;
  }
  // An engine that may go unnamed is an optional engine name.
  EXPECT_NE(engine.find("[<engine_name>]"), std::string::npos);
}

// getLiterals holds the exact words a rule can hear: upper-case NAV but not nav, and suffixed
// forms such as beacon_2. It has no singular "flap", which fits "flap two" giving no command.
TEST(SystemsJsgf, PronunciationVariantsAndExactCaseAreWordsOfTheGrammar) {
  const auto electrical = grammar().switch_electrical.getLiterals();
  EXPECT_TRUE(electrical.contains("NAV"));
  EXPECT_FALSE(electrical.contains("nav"));
  EXPECT_TRUE(electrical.contains("anticollision_2"));
  EXPECT_TRUE(electrical.contains("beacon_2"));
  EXPECT_TRUE(grammar().command_mechanical.getLiterals().contains("arm_2"));
  EXPECT_TRUE(grammar().switch_fuel.getLiterals().contains("fuel_2"));
  EXPECT_TRUE(grammar().switch_ice.getLiterals().contains("tube_2"));
  EXPECT_FALSE(grammar().command_mechanical.getLiterals().contains("flap"));
}
