// A one-shot control (the autopilot synchronisation buttons): a list of actions run in order.
#pragma once
#include <vector>

#include "aircraft/action_profile.h"
#include "sim/commandable.h"

class ActionSystem {
 public:
  explicit ActionSystem(ActionProfile const& profile);

  // Runs every action once, first to last.
  void run() const;

  std::vector<Commandable> commands;
};
