#include "sim/dataref.h"

std::pair<std::string, int> splitDRNameIfArray(std::string const& name) {
  auto const open = name.find('[');
  if (open == std::string::npos) return {name, -1};
  // Everything between '[' and the last character, which is taken to be the ']'.
  auto const length = name.size() >= open + 2 ? name.size() - open - 2 : 0;
  return {name.substr(0, open), std::stoi(name.substr(open + 1, length))};
}
