// Typed handles on the simulator's datarefs: the name is looked up and its type tested
// once, at construction (which throws a DatarefError when either fails); reads and
// writes then go straight to the host.
#pragma once
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "sim/dataref_errors.h"
#include "xplm/XPLMDataAccess.h"

// The types a dataref may have to be read or written as a number.
inline constexpr int kNumberTypes = xplmType_Int | xplmType_Float | xplmType_FloatArray | xplmType_IntArray;

// Splits "name[3]" into ("name", 3) and "name" into ("name", -1). Index text without
// digits throws std::invalid_argument, one beyond int's range std::out_of_range, a
// negative index DatarefIndexError.
std::pair<std::string, int> splitDRNameIfArray(std::string const& name);

// Throws DatarefIndexError when `index` (-1: none) cannot be used on the dataref: a plain
// name on a dataref that is only an array, or an element past the array's end.
void checkElementIndex(std::string const& name, XPLMDataRef ref, int types, int index);

// T is float, int, bool, double, std::vector<float>, std::vector<int>, std::vector<bool>
// (elements read through DatarefOrElement) or std::string (found and type-tested only).
template <class T>
class Dataref {
  static constexpr bool is_int_array = std::is_same_v<T, std::vector<int>> || std::is_same_v<T, std::vector<bool>>;
  static constexpr bool is_float_array = std::is_same_v<T, std::vector<float>>;

 public:
  // The type bit a dataref must carry to be bound as T.
  static constexpr int required_type = std::is_same_v<T, float>    ? xplmType_Float
                                       : std::is_same_v<T, double> ? xplmType_Double
                                       : is_float_array            ? xplmType_FloatArray
                                       : is_int_array              ? xplmType_IntArray
                                       : std::is_same_v<T, std::string> ? xplmType_Data
                                                                        : xplmType_Int;
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float> ||
                    std::is_same_v<T, double> || is_int_array || is_float_array ||
                    std::is_same_v<T, std::string>,
                "no dataref form for this type");

  explicit Dataref(std::string const& name) {
    ref = XPLMFindDataRef(name.c_str());
    if (!ref) throw DatarefMissingError(name);
    int const types = XPLMGetDataRefTypes(ref);
    if (!(types & required_type)) throw DatarefTypeError(name, types);
    if constexpr (is_float_array) count = XPLMGetDatavf(ref, nullptr, 0, 0);
    if constexpr (is_int_array) count = XPLMGetDatavi(ref, nullptr, 0, 0);
  }

  // The value; for the arrays all `count` elements, or none when the array changed size.
  T get() const
    requires(!std::is_same_v<T, std::vector<bool>> && !std::is_same_v<T, std::string>)
  {
    if constexpr (std::is_same_v<T, float>) {
      return XPLMGetDataf(ref);
    } else if constexpr (std::is_same_v<T, int>) {
      return XPLMGetDatai(ref);
    } else if constexpr (std::is_same_v<T, bool>) {
      return XPLMGetDatai(ref) != 0;
    } else if constexpr (std::is_same_v<T, double>) {
      return XPLMGetDatad(ref);
    } else {
      T values(static_cast<std::size_t>(count > 0 ? count : 0));
      int read;
      if constexpr (is_float_array)
        read = XPLMGetDatavf(ref, values.data(), 0, count);
      else
        read = XPLMGetDatavi(ref, values.data(), 0, count);
      if (read != count) values.clear();
      return values;
    }
  }

  void set(T value) const
    requires(std::is_same_v<T, float> || std::is_same_v<T, int>)
  {
    if constexpr (std::is_same_v<T, float>)
      XPLMSetDataf(ref, value);
    else
      XPLMSetDatai(ref, value);
  }

  int count = 1;  // for the arrays: the element count at construction
  XPLMDataRef ref = nullptr;
};
