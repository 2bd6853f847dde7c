// A dataref of any number type, or one element of a number array, read as float.
#pragma once
#include <string>

#include "xplm/XPLMDataAccess.h"

class DatarefFloatConvertable {
 public:
  // Throws DatarefMissingError or DatarefTypeError with the full name, index included.
  explicit DatarefFloatConvertable(std::string const& name);
  // A dataref with a scalar form is read as that scalar, even when the name has an index.
  float get() const;

  int index = -1;
  int types = 0;
  XPLMDataRef ref = nullptr;
};
