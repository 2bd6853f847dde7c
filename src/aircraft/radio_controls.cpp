/*
 * Ties a radio's name to its position in the simulator's radio-selection dataref, found once in
 * the constructor. Each active or standby tuning request and each swap goes through select()
 * first, so the selection names this radio before its knob job starts or its swap command fires.
 */
#include "aircraft/radio_controls.h"

#include <array>
#include <string>
#include <utility>

namespace {
// A name outside the table yields -1, which select() skips.
int modeIndexOf(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, int>, 6> indices{
      {{"nav1", 0}, {"nav2", 1}, {"com1", 2}, {"com2", 3}, {"adf1", 4}, {"adf2", 5}}};
  for (auto const& [radio, index] : indices)
    if (name == radio) return index;
  return -1;
}
}  // namespace

RadioControls::RadioControls(std::string_view name, ScalarControlProfile activeProfile,
                             ScalarControlProfile standbyProfile, CommandExecutionContext& jobs)
    : active(activeProfile, jobs),
      standby(standbyProfile, jobs),
      radioSelection("sim/cockpit2/radios/actuators/nav_com_adf_mode"),
      flip("sim/radios/" + std::string(name) + "_standy_flip"),
      modeIndex(modeIndexOf(name)) {}

void RadioControls::select() const {
  if (modeIndex != -1) radioSelection.set(modeIndex);
}

void RadioControls::setActive(int hertz) {
  select();
  active.set(hertz);
}

void RadioControls::setStandby(int hertz) {
  select();
  standby.set(hertz);
}

void RadioControls::flipFrequencies() const {
  select();
  XPLMCommandOnce(flip.ref);
}
