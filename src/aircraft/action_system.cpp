/*
 * Wraps each profile action in a Commandable, keeping profile order, and fires each once per run.
 */
#include "aircraft/action_system.h"

ActionSystem::ActionSystem(ActionProfile const& profile) {
  commands.reserve(profile.commands.size());
  for (auto const& action : profile.commands) commands.emplace_back(action);
}

void ActionSystem::run() const {
  for (auto const& action : commands) action.commandOnce();
}
