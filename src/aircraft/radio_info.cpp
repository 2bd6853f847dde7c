/*
 * Works out, from the set of command names a cockpit fires, what it can do with one COM, NAV or
 * ADF radio. Each capability holds when any name built from the matching pattern list, with its
 * frequency word and radio number filled in, is in the cockpit's set. COM tuning is checked
 * against both the 8.33 kHz list and the other list, while NAV and ADF choose their tuning and
 * swap lists by the adf flag.
 */
#include "aircraft/radio_info.h"

#include <algorithm>

#include "aircraft/avionics_command_lists.h"

namespace {

// Whether the cockpit fires any of the patterns expanded for one frequency and radio.
bool firesAny(std::span<const std::string_view> patterns, std::string_view frequency, std::string_view radio,
              const CommandNameSet& cockpitCommands) {
  // Fills the frequency word ("actv", "stby", or empty for the swap lists) and the radio number
  // ("1" or "2") into each pattern; sorting and removing duplicates leaves each built name once
  // before the intersection test.
  auto names = needleSubstitute(makeCommandNameSet(patterns), frequency, radio);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return flatSetIntersects(names, cockpitCommands);
}

}  // namespace

ComInfo findComInfo(const CommandNameSet& cockpitCommands, bool com1) {
  using namespace avionics_commands;
  const std::string_view radio = com1 ? "1" : "2";
  auto fires = [&](std::span<const std::string_view> patterns, std::string_view frequency) {
    return firesAny(patterns, frequency, radio, cockpitCommands);
  };
  ComInfo info;
  info.activeTunable = fires(default_com_commands_833, "actv") || fires(default_com_commands_non833, "actv");
  info.standbyTunable = fires(default_com_commands_833, "stby") || fires(default_com_commands_non833, "stby");
  info.hasFlipCommand = fires(default_com_transfer_commands, "");
  // Either frequency suffices, so a COM radio whose only 8.33 kHz commands tune its standby
  // frequency still counts.
  info.has833Commands = fires(default_com_commands_833, "actv") || fires(default_com_commands_833, "stby");
  return info;
}

NavAdfInfo findNavAdfInfo(const CommandNameSet& cockpitCommands, bool adf, bool radio1) {
  using namespace avionics_commands;
  const std::string_view radio = radio1 ? "1" : "2";
  std::span<const std::string_view> tuning = adf ? std::span<const std::string_view>(default_adf_commands)
                                                 : std::span<const std::string_view>(default_nav_commands);
  std::span<const std::string_view> flip = adf ? std::span<const std::string_view>(default_adf_transfer_commands)
                                               : std::span<const std::string_view>(default_nav_transfer_commands);
  NavAdfInfo info;
  info.activeTunable = firesAny(tuning, "actv", radio, cockpitCommands);
  info.standbyTunable = firesAny(tuning, "stby", radio, cockpitCommands);
  info.hasFlipCommand = firesAny(flip, "", radio, cockpitCommands);
  return info;
}
