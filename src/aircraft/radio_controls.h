// One radio (COM, NAV or ADF): its active and standby frequencies, each reached by turning
// the radio's own tuning knobs, and the command that swaps them. Before each tuning request
// and each swap the radio selects itself in the simulator's shared radio-selection dataref.
#pragma once
#include <string_view>

#include "aircraft/scalar_control_profile.h"
#include "aircraft/scalar_system.h"
#include "sim/commandref.h"
#include "sim/dataref.h"

class RadioControls {
 public:
  // `name` is "com1", "com2", "nav1", "nav2", "adf1" or "adf2"; any other name selects nothing.
  RadioControls(std::string_view name, ScalarControlProfile activeProfile, ScalarControlProfile standbyProfile,
                CommandExecutionContext& jobs);

  // Writes this radio's index to the radio selection, when it has one.
  void select() const;
  void setActive(int hertz);
  void setStandby(int hertz);
  void flipFrequencies() const;

  LinearScalarSystem active;
  LinearScalarSystem standby;
  Dataref<int> radioSelection;
  Commandref flip;
  int modeIndex;
};
