#include "sim/dataref.h"

std::pair<std::string, int> splitDRNameIfArray(std::string const& name) {
  auto const open = name.find('[');
  if (open == std::string::npos) return {name, -1};
  // Everything between '[' and the last character, which is taken to be the ']'.
  auto const length = name.size() >= open + 2 ? name.size() - open - 2 : 0;
  int const index = std::stoi(name.substr(open + 1, length));
  // -1 would read as "no index"; any negative one would write before the array.
  if (index < 0) throw DatarefIndexError(name, "Element index of dataref " + name + " is negative");
  return {name.substr(0, open), index};
}

void checkElementIndex(std::string const& name, XPLMDataRef ref, int types, int index) {
  bool const floatArray = (types & xplmType_FloatArray) != 0;
  bool const intArray = (types & xplmType_IntArray) != 0;
  if (index < 0) {
    if ((types & (xplmType_Int | xplmType_Float | xplmType_Double)) == 0 && (floatArray || intArray))
      throw DatarefIndexError(name, "Dataref " + name + " is an array: name one element, as " + name + "[0]");
    return;
  }
  if (!floatArray && !intArray) return;  // a plain number: the index is not used
  int const count = floatArray ? XPLMGetDatavf(ref, nullptr, 0, 0) : XPLMGetDatavi(ref, nullptr, 0, 0);
  if (index >= count)
    throw DatarefIndexError(name, "Element " + std::to_string(index) + " of dataref " + name + " is past its " +
                                      std::to_string(count) + " elements");
}
