// An integer view of a number dataref (or array element) times a fixed factor, e.g. a
// frequency in Hz or an altimeter setting in hundredths of inHg.
#pragma once
#include <optional>
#include <string>

#include "sim/dataref.h"
#include "sim/dataref_or_element.h"

class DatarefScaled {
 public:
  // Binds the first form the dataref offers: int, then float, then double. When none
  // fits, throws std::invalid_argument with the last error's text.
  DatarefScaled(std::string const& name, int multiplier);
  // The value times the multiplier, rounded to the nearest integer (halves to even).
  int get() const;

  std::optional<DatarefOrElement<int>> int_ref;
  std::optional<DatarefOrElement<float>> float_ref;
  std::optional<Dataref<double>> double_ref;
  int multiplier;
};
