/*
 * Moves and reads the flaps through the simulator, with every notch count held by detentCount.
 * getSetting turns the flap ratio dataref into a notch, and the set methods press the up or down
 * command once per notch of difference. Degree conversions go through getSettings, which prefers
 * the profile's table to the aircraft's.
 */
#include "aircraft/flaps_system.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sim/logging.h"

namespace {
void press(Commandref const& command, int times) {
  for (int i = 0; i < times; ++i) XPLMCommandOnce(command.ref);
}
}  // namespace

FlapsSystem::FlapsSystem(FlapsProfile const& profile)
    : flapRatio("sim/cockpit2/controls/flap_ratio"),
      detents("sim/aircraft/controls/acf_flap_detents"),
      flapAngles("sim/aircraft/controls/acf_flap_dn"),
      vfe("sim/aircraft/view/acf_Vfe"),
      flapsUp("sim/flight_controls/flaps_up"),
      flapsDown("sim/flight_controls/flaps_down"),
      settings(profile.getFlapsSettings()),
      readbackType(profile.response.value_or(flaps_readback_type::Relative)) {
  xplog_debug << "Flaps system has " << detentCount() + 1 << " settings.\n";
}

int FlapsSystem::detentCount() const {
  // A simulator reporting a billion detents must not make one command press a billion times.
  return std::clamp(detents.get(), 0, FlapsProfile::kMaxSettings - 1);
}

int FlapsSystem::getSetting() const {
  float ratio = flapRatio.get();
  if (!(ratio > 0.0f)) ratio = 0.0f;  // also not a number
  if (ratio > 1.0f) ratio = 1.0f;
  // Example with 3 detents: ratio 0.4 gives 1.2, notch 1. Ratio 0.5 gives 1.5, which rounds half
  // to even under the default rounding mode, notch 2.
  return static_cast<int>(std::lrintf(ratio * static_cast<float>(detentCount())));
}

std::vector<int> FlapsSystem::getSettings() const {
  if (settings) return *settings;
  std::vector<float> angles = flapAngles.get();
  while (!angles.empty() && static_cast<long>(angles.size()) > static_cast<long>(detentCount()) + 1) angles.pop_back();
  std::vector<int> table;
  table.reserve(angles.size());
  for (float angle : angles) table.push_back(static_cast<int>(std::lrintf(angle)));
  return table;
}

int FlapsSystem::settingFromDegrees(int degrees) const {
  std::vector<int> const table = getSettings();
  int best = 0;
  for (int notch = 1; notch < static_cast<int>(table.size()); ++notch)
    if (std::abs(degrees - table[notch]) < std::abs(degrees - table[best])) best = notch;
  return best;
}

int FlapsSystem::degreesFromSetting(int notch) const {
  xplog_debug << "degreesFromSetting(): " << notch << "\n";
  std::vector<int> const table = getSettings();
  if (table.empty()) return 0;
  return table[static_cast<std::size_t>(std::clamp(notch, 0, static_cast<int>(table.size()) - 1))];
}

void FlapsSystem::setSetting(int notch) {
  notch = std::clamp(notch, 0, detentCount());
  // The difference is taken from the current reading, so asking again for the notch already set
  // presses nothing.
  int const current = getSetting();
  if (current < notch) press(flapsDown, notch - current);
  if (current > notch) press(flapsUp, current - notch);
}

void FlapsSystem::setDegrees(int degrees) { setSetting(settingFromDegrees(degrees)); }

void FlapsSystem::setIncrement(up_down_t direction) {
  if (direction == up_down_t::Down) press(flapsDown, 1);
  if (direction == up_down_t::Up) press(flapsUp, 1);
}

void FlapsSystem::setFull(up_down_t direction) {
  if (direction == up_down_t::Down) press(flapsDown, detentCount() + 2 - getSetting());
  // Going up presses as many times as the current notch, enough to reach notch 0.
  if (direction == up_down_t::Up) press(flapsUp, getSetting());
}

// Rounded to the nearest whole value.
int FlapsSystem::getVfe() const { return static_cast<int>(std::lrintf(vfe.get())); }
