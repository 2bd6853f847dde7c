// A number dataref, or one element of an array dataref when the name ends in "[index]".
#pragma once
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "sim/dataref.h"

// T is int, bool (an int or int-array dataref, nonzero is true) or float.
template <class T>
class DatarefOrElement {
  static_assert(std::is_same_v<T, int> || std::is_same_v<T, bool> || std::is_same_v<T, float>);

 public:
  // Errors of the inner handle carry the name without its index.
  explicit DatarefOrElement(std::string const& name) {
    auto [base, element] = splitDRNameIfArray(name);
    index = element;
    if (index == -1) {
      scalar.emplace(base);
    } else {
      array.emplace(base);
      checkElementIndex(base, array->ref, Dataref<std::vector<T>>::required_type, index);
    }
  }

  // An element outside the array (one that went away since) is left to the host, which reads nothing (0).
  T get() const {
    if (scalar) return scalar->get();
    if constexpr (std::is_same_v<T, float>) {
      float value = 0;
      XPLMGetDatavf(array->ref, &value, index, 1);
      return value;
    } else {
      int value = 0;
      XPLMGetDatavi(array->ref, &value, index, 1);
      return static_cast<T>(std::is_same_v<T, bool> ? value != 0 : value);
    }
  }

  std::optional<Dataref<T>> scalar;
  std::optional<Dataref<std::vector<T>>> array;
  int index = -1;
};
