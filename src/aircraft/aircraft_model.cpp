/*
 * Loads an aircraft by parsing its aircraft file and then reading each listed object file within a
 * shared byte budget. It then gathers every manipulator command name from the objects into one set
 * of views. That set is checked against fixed avionics command lists to set the capability flags
 * and the radio infos. Because the set views the objects' name lists, objects must stay unchanged
 * while the set is in use.
 */
#include "aircraft/aircraft_model.h"

#include <iostream>

#include "aircraft/avionics_command_lists.h"
#include "aircraft/line_reader.h"

namespace {

// Every command the cockpit's manipulators fire, as views onto the objects' lists.
CommandNameSet cockpitCommandSet(const std::vector<Object8File>& objects) {
  // Counting first lets a single reserve hold every name, so the appends below never reallocate.
  std::size_t count = 0;
  for (const auto& object : objects) count += object.commandNames.size();
  std::vector<std::string_view> names;
  names.reserve(count);
  for (const auto& object : objects) names.insert(names.end(), object.commandNames.begin(), object.commandNames.end());
  return makeCommandNameSet(std::span<const std::string_view>(names));
}

}  // namespace

bool AircraftModel::parse(const std::filesystem::path& acfPath, std::uint64_t maxObjectBytes) {
  if (!file.parse(acfPath)) return false;

  // The budget shrinks by each file's size, taken before reading: with 1000 bytes and files of 600
  // and 500, the second is refused and reading stops there.
  std::uint64_t budget = maxObjectBytes;
  for (const auto& objectPath : file.objectFiles) {
    std::error_code error;
    const auto size = std::filesystem::file_size(objectPath, error);
    // A file whose size cannot be read is neither checked nor charged here; its read is still
    // capped by the remaining budget.
    if (!error && size > budget) {
      std::cerr << "The cockpit objects of this aircraft exceed " << maxObjectBytes << " bytes; "
                << quotedPath(objectPath) << " and the objects after it are not read" << std::endl;
      break;
    }
    const std::uint64_t allowed = budget;  // also caps a file that grows while it is read
    if (!error) budget -= size;
    objects.emplace_back();
    // A failed object read fails the whole parse before any flag is set; the half-filled object
    // stays in objects.
    if (!objects.back().parse(objectPath, allowed)) {
      std::cerr << "Error parsing object file " << quotedPath(objectPath) << std::endl;
      return false;
    }
  }

  // The set views the objects' names: the objects list is not changed while it is used.
  const CommandNameSet commands = cockpitCommandSet(objects);
  using namespace avionics_commands;
  hasG1000N1 = findCommandsInCommandsList(g1000_n1_commands, commands);
  hasG1000N2 = findCommandsInCommandsList(g1000_n2_commands, commands);
  hasG1000N3 = findCommandsInCommandsList(g1000_n3_commands, commands);
  hasG430N1 = findCommandsInCommandsList(g430_n1_commands, commands);
  hasG430N2 = findCommandsInCommandsList(g430_n2_commands, commands);
  hasFMS1 = findCommandsInCommandsList(fms1_commands, commands);
  hasFMS2 = findCommandsInCommandsList(fms2_commands, commands);
  hasAPUCommands = findCommandsInCommandsList(apu_commands, commands);
  hasSpeedBrakeCommands = findCommandsInCommandsList(speed_brakes_commands, commands);
  hasThrustReverserCommands = findCommandsInCommandsList(thrust_reverser_commands, commands);
  hasTransponderDigits = findCommandsInCommandsList(default_transponder_digit_commands, commands);
  hasTransponder2Knob = findCommandsInCommandsList(default_transponder_2knob_commands, commands);
  hasTransponder4Knob = findCommandsInCommandsList(default_transponder_4knob_commands, commands);

  // The boolean selects the first or the second radio; in findNavAdfInfo the first boolean picks
  // ADF rather than NAV, as the assignments show.
  com1 = findComInfo(commands, true);
  com2 = findComInfo(commands, false);
  nav1 = findNavAdfInfo(commands, false, true);
  nav2 = findNavAdfInfo(commands, false, false);
  adf1 = findNavAdfInfo(commands, true, true);
  adf2 = findNavAdfInfo(commands, true, false);
  return true;
}
