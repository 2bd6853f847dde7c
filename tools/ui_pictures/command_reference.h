// What the "Commands" picture lists: the grammar's categories, each with phrase patterns and
// examples. A pattern's <slot> stands for a value and [words] may be left out; every slot has
// values so that each pattern can be tried on the parser like spoken phrases.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace aerolocution::tools {

struct ReferenceCategory {
  std::string title;
  std::string rule;  // the parser's rule for the category; empty when only the root rule has it
  std::vector<std::string> patterns;
  std::vector<std::string> examples;
};

const std::vector<ReferenceCategory>& commandReference();
// Slot ("<heading>") -> words spoken for it; every one is tried in every pattern.
const std::map<std::string, std::vector<std::string>>& slotValues();
// The slots whose values the picture lists, for the pilot to choose from.
const std::vector<std::string>& listedSlots();
// Every phrase a pattern stands for: each slot filled with each of its values, each optional
// group left in and left out. Empty when a slot has no values or a bracket is unbalanced.
std::vector<std::string> phrasesOf(const std::string& pattern);

}  // namespace aerolocution::tools
