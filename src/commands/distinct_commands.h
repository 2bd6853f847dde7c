// One utterance can parse into the same command several times ("flaps up all the way"); it
// must run and be answered once. Different readings (squawk 70 and 700) all stay, in order.
#pragma once
#include <memory>
#include <vector>

#include "commands/command.h"

// The commands in order, each one whose text equals an earlier one's left out.
std::vector<std::unique_ptr<Command const>> distinctCommands(std::vector<std::unique_ptr<Command const>> commands);
