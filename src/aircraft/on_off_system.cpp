/*
 * Binds a two-state control's status dataref and its on and off actions once. It then reads the
 * state from the status and switches it by running the chosen list.
 */
#include "aircraft/on_off_system.h"

OnOffSystem::OnOffSystem(OnOffProfile const& profile) : status(profile.status, 1) {
  on.reserve(profile.on.size());
  for (auto const& action : profile.on) on.emplace_back(action);
  off.reserve(profile.off.size());
  for (auto const& action : profile.off) off.emplace_back(action);
}

on_off_t OnOffSystem::state() const { return status.get() != 0 ? on_off_t::On : on_off_t::Off; }

void OnOffSystem::set(on_off_t requested) const {
  std::vector<Commandable> const* actions = requested == on_off_t::On    ? &on
                                            : requested == on_off_t::Off ? &off
                                                                         : nullptr;
  // Values other than On and Off have no list.
  if (!actions) return;
  for (auto const& action : *actions) action.commandOnce();
}
