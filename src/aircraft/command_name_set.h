// Sorted sets of simulator command names and the tests that detection makes with them:
// does a cockpit fire any command of a list, with radio lists expanded per radio first.
#pragma once
#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Sorted and without repeats; views onto names that outlive the set.
using CommandNameSet = std::vector<std::string_view>;

// A sorted set of the given names (views onto them).
template <typename Name>
CommandNameSet makeCommandNameSet(std::span<const Name> names) {
  CommandNameSet set(names.begin(), names.end());
  std::sort(set.begin(), set.end());
  set.erase(std::unique(set.begin(), set.end()), set.end());
  return set;
}

// Whether two sorted sets share an element: one ordered walk, stopping at the first match.
template <typename Name>
bool flatSetIntersects(const std::vector<Name>& first, const CommandNameSet& second) {
  if (second.empty()) return false;
  auto a = first.begin();
  auto b = second.begin();
  while (a != first.end() && b != second.end()) {
    std::string_view left(*a);
    if (left == *b) return true;
    if (left < *b) {
      ++a;
    } else {
      ++b;
    }
  }
  return false;
}

// Whether the cockpit fires at least one command of the list.
bool findCommandsInCommandsList(std::span<const std::string_view> list, const CommandNameSet& cockpitCommands);

// Expands name patterns, in the set's order: the first "%" becomes percent, then the first
// "#" becomes hash.
std::vector<std::string> needleSubstitute(const CommandNameSet& patterns, std::string_view percent,
                                          std::string_view hash);
