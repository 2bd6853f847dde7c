/*
 * Keeps the first of any commands whose to_string texts match, in their order, and drops null
 * entries.
 */
#include "commands/distinct_commands.h"

#include <string>
#include <unordered_set>

std::vector<std::unique_ptr<Command const>> distinctCommands(std::vector<std::unique_ptr<Command const>> commands) {
  std::vector<std::unique_ptr<Command const>> distinct;
  std::unordered_set<std::string> seen;
  for (auto& command : commands) {
    // insert returns false for a text already seen, so later duplicates are not moved.
    if (command && seen.insert(command->to_string()).second) distinct.push_back(std::move(command));
  }
  return distinct;
}
