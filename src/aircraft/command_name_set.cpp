/*
 * Checks a command list against the cockpit's command names, and expands the "%" and "#"
 * placeholders in command patterns.
 */
#include "aircraft/command_name_set.h"

bool findCommandsInCommandsList(std::span<const std::string_view> list, const CommandNameSet& cockpitCommands) {
  return flatSetIntersects(makeCommandNameSet(list), cockpitCommands);
}

std::vector<std::string> needleSubstitute(const CommandNameSet& patterns, std::string_view percent,
                                          std::string_view hash) {
  std::vector<std::string> names;
  names.reserve(patterns.size());
  for (std::string_view pattern : patterns) {
    std::string name(pattern);
    // Only the first occurrence of each placeholder is replaced.
    if (auto at = name.find('%'); at != std::string::npos) name.replace(at, 1, percent);
    if (auto at = name.find('#'); at != std::string::npos) name.replace(at, 1, hash);
    names.push_back(std::move(name));
  }
  return names;
}
