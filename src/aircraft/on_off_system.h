// A two-state control (a light, a switch, an autopilot mode): a status dataref that tells
// its state and the actions that switch it on and off.
#pragma once
#include <vector>

#include "aircraft/on_off_profile.h"
#include "commands/enumerations.h"
#include "sim/commandable.h"
#include "sim/dataref_scaled.h"

class OnOffSystem {
 public:
  // Binds the status dataref, then the on actions, then the off actions.
  explicit OnOffSystem(OnOffProfile const& profile);

  // On when the status reads nonzero.
  on_off_t state() const;
  // Runs every on (or off) action, first to last, whatever the present state; any other
  // value does nothing.
  void set(on_off_t requested) const;

  std::vector<Commandable> on;
  std::vector<Commandable> off;
  DatarefScaled status;
};
