// Function words, on/off, left/right and the verbs.
#include <gtest/gtest.h>

#include "vocabulary_test_support.h"

// Pairs a ParserAviation member pointer with its name, so a failure message names the rule.
#define RULE(member) &ParserAviation::member, #member

TEST(BasicVocabulary, OnOffAndLeftRightValues) {
  using OnOffCase = RuleCase<on_off_t, std::vector<on_off_t>>;
  // Suffixed forms such as "off_3" and "on_2" map to the same value as the plain word; matching is
  // case-sensitive ("On" fails), and "turn" with no on/off word yields nothing.
  const std::vector<OnOffCase> onOff{
      {RULE(onoffverb), "turn on", {on_off_t::On}},
      {RULE(onoffverb), "turn off_3", {on_off_t::Off}},
      {RULE(onoffverb), "engage", {on_off_t::On}},
      {RULE(onoffverb), "enable", {on_off_t::On}},
      {RULE(onoffverb), "select", {on_off_t::On}},
      {RULE(onoffverb), "disengage", {on_off_t::Off}},
      {RULE(onoffverb), "disable", {on_off_t::Off}},
      {RULE(onoffverb), "deselect", {on_off_t::Off}},
      {RULE(onoffverb), "turn", {}},
      {RULE(onoff), "on_2", {on_off_t::On}},
      {RULE(onoff), "on", {on_off_t::On}},
      {RULE(onoff), "off_2", {on_off_t::Off}},
      {RULE(onoff), "On", {}},
  };
  for (const auto& c : onOff) {
    EXPECT_EQ(wholePhrase(vocabulary().*c.rule, c.phrase), c.expected) << c.ruleName << ": " << c.phrase;
  }
  using SideCase = RuleCase<left_right_type, std::vector<left_right_type>>;
  const std::vector<SideCase> sides{
      {RULE(left_right), "port", {left_right_type::Left}},
      {RULE(left_right), "left", {left_right_type::Left}},
      {RULE(left_right), "starboard", {left_right_type::Right}},
      {RULE(left_right), "right", {left_right_type::Right}},
      {RULE(left_right), "Left", {}},
  };
  for (const auto& c : sides) {
    EXPECT_EQ(wholePhrase(vocabulary().*c.rule, c.phrase), c.expected) << c.ruleName << ": " << c.phrase;
  }
  // The enumerations travel as these numbers.
  EXPECT_EQ(static_cast<int>(on_off_t::Off), 1);
  EXPECT_EQ(static_cast<int>(left_right_type::Right), 1);
}

TEST(BasicVocabulary, WordRulesAcceptTheirWordsOnly) {
  using WordCase = RuleCase<std::nullptr_t, bool>;
  // true means exactly one whole reading is expected and false means none; "select" is accepted by
  // several verb rules, "deselect" only by offverb, and "on_3" is refused by on although "off_3"
  // is accepted by off.
  const std::vector<WordCase> cases{
      {RULE(onverb), "select", true},           {RULE(put_bring_set_select), "select", true},
      {RULE(set_turn_select), "select", true},  {RULE(put_bring_set_select), "set", true},
      {RULE(set_turn_select), "set", true},     {RULE(set_turn_select), "turn", true},
      {RULE(offverb), "deselect", true},        {RULE(onverb), "deselect", false},
      {RULE(put_bring_set_select), "deselect", false}, {RULE(set_turn_select), "deselect", false},
      {RULE(for_), "for", true},                {RULE(a_word), "a", true},
      {RULE(a_word), "an", false},              {RULE(degrees), "degree", true},
      {RULE(degrees), "degrees", true},         {RULE(andw), "and_2", true},
      {RULE(the), "the_3", true},               {RULE(to), "to_3", true},
      {RULE(point), "decimal", true},           {RULE(point), "dot", true},
      {RULE(switch_word), "flip", true},        {RULE(off), "off_3", true},
      {RULE(on), "on_3", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(wholePhrase(vocabulary().*c.rule, c.phrase).size(), c.expected ? 1u : 0u)
        << c.ruleName << ": " << c.phrase;
  }
  // The rule reports its name without the trailing underscore of the member.
  EXPECT_EQ(vocabulary().for_.name(), "for");
}
