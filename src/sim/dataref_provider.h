// Publishes one value of the plug-in as a simulator dataref: every read asks the getter,
// every write (only when a setter is given) hands the value to the setter.
#pragma once
#include <functional>
#include <string>

#include "xplm/XPLMDataAccess.h"

template <class T>
class DatarefProvider {
 public:
  // Registers the dataref at once; without a setter it is read-only. The host keeps this
  // object's address, so it is built in place and never moves.
  DatarefProvider(std::string name, std::function<T()> getter, std::function<void(T)> setter = {});
  ~DatarefProvider();
  DatarefProvider(DatarefProvider const&) = delete;
  DatarefProvider& operator=(DatarefProvider const&) = delete;

  static int read_bool(void* reference);
  static void write_bool(void* reference, int value);
  static float read_float(void* reference);
  static void write_float(void* reference, float value);
  static int read_string(void* reference, void* out, int offset, int maxLength);
  static void write_string(void* reference, void* in, int offset, int length);

 private:
  XPLMDataRef handle = nullptr;
  std::function<T()> getter;
  std::function<void(T)> setter;
};

extern template class DatarefProvider<bool>;
extern template class DatarefProvider<float>;
extern template class DatarefProvider<std::string>;
