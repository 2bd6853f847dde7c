// The table of simulator names the plug-in binds: the host defines each of them.
#pragma once
#include <vector>

namespace aerolocution::host {

struct SimulatorDatarefName {
  const char* name;
  int types;       // exactly one type bit
  int array_size;  // 0 for scalars
};

const std::vector<SimulatorDatarefName>& simulatorDatarefNames();
const std::vector<const char*>& simulatorCommandNames();

}  // namespace aerolocution::host
