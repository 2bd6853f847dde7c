// The vocabulary's rules as JSGF text.
#include <gtest/gtest.h>

#include "vocabulary_root.h"

// Each expected line is looked up with a newline before it and its own newline at the end. The
// match must therefore be a whole line, so a rule such as "<the>" cannot be found inside a longer
// rule name or after "public ".
TEST(VocabularyJsgf, RuleDefinitions) {
  const std::string document = vocabularyDocument(vocabulary());
  for (const char* line : {
           "<onoff> = (<on>|<off>);\n",
           "<onverb> = (engage|enable|select|(turn <on>));\n",
           "<the> = (the_3|the_2|the);\n",
           "<to> = (to_2|to_3|to);\n",
           "<for> = for;\n",
           "<digit_optional> = [<digit>];\n",
           "<fraction_one> = [(<one>|<a_word>)];\n",
           "<three> = (three|tree);\n",
           "<fraction_2> = ((<fraction_one> <half>)|(<two> <halves>));\n",
           "<percentage> = (((<onew> <hundredw>)|<teens_digit>|(<tens_digit> <digit_optional>)|<digit>) [percent]);\n",
           "<com_radio> = (COM1|COM2);\n",
           "<baro_pressure_std> = (standard [pressure]);\n",
           "<apu> = ([<the>] apu);\n",
           "<heading_hundreds> = (([(<one>|<two>|<three>)] <hundredw>) [<andw>]);\n",
           "<vhf_com_khz_tens> = [(<digit> [(<zero>|<five>)])];\n",
           "<alt_thousand_hundred> = ((<alt_leading_digits> <thousandw>) [(<digit> <hundredw>)]);\n",
       }) {
    EXPECT_NE(document.find(std::string("\n") + line), std::string::npos) << line;
  }
}

// After the three header lines, each line must be one rule definition. Each name may be defined
// only once. Every "<name>" its body uses must have been defined on an earlier line and must not
// be the rule itself. Only the root rule, "vocabulary", may be public, and it must come last.
TEST(VocabularyJsgf, EveryRuleDefinedOnceBeforeItsUseAndTheRootLast) {
  const std::string document = vocabularyDocument(vocabulary());
  std::istringstream lines(document);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "#JSGF V1.0;");
  std::getline(lines, line);
  EXPECT_EQ(line, "grammar aerolocution;");
  std::getline(lines, line);
  EXPECT_EQ(line, "");
  std::unordered_set<std::string> defined;
  std::string last;
  while (std::getline(lines, line)) {
    const bool isPublic = line.starts_with("public ");
    const std::string body = isPublic ? line.substr(7) : line;
    const auto nameEnd = body.find("> = ");
    ASSERT_TRUE(body.starts_with("<") && nameEnd != std::string::npos) << line;
    const std::string name = body.substr(1, nameEnd - 1);
    EXPECT_TRUE(defined.insert(name).second) << "defined twice: " << name;
    // Every reference in the body names a rule defined above it.
    const std::string expression = body.substr(nameEnd + 4);
    EXPECT_FALSE(expression == ";" || expression.empty()) << line;
    // Each '<' starts a reference that runs up to the next '>'. Searching again from at + 1 finds
    // every reference in the body, including repeated ones.
    for (auto at = expression.find('<'); at != std::string::npos; at = expression.find('<', at + 1)) {
      const std::string used = expression.substr(at + 1, expression.find('>', at) - at - 1);
      EXPECT_TRUE(defined.contains(used) && used != name) << used << " used before defined in " << line;
    }
    EXPECT_EQ(isPublic, name == "vocabulary") << line;
    last = name;
  }
  EXPECT_EQ(last, "vocabulary");
  // 74 members and the 34 rules the layers keep inside them, plus the root.
  EXPECT_EQ(defined.size(), 74u + 16u + 18u + 1u);
}
