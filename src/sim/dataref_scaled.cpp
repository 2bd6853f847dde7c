#include "sim/dataref_scaled.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

DatarefScaled::DatarefScaled(std::string const& name, int multiplier) : multiplier(multiplier) {
  // A bad element index is the same for every form: its error is the one to report.
  try {
    int_ref.emplace(name);
    return;
  } catch (DatarefIndexError const& error) {
    throw std::invalid_argument(error.what());
  } catch (DatarefError const&) {
  }
  try {
    float_ref.emplace(name);
    return;
  } catch (DatarefIndexError const& error) {
    throw std::invalid_argument(error.what());
  } catch (DatarefError const&) {
  }
  try {
    double_ref.emplace(name);
  } catch (DatarefError const& error) {
    throw std::invalid_argument(error.what());
  }
}

int DatarefScaled::get() const {
  // The product wraps like a 32-bit multiplication instead of overflowing.
  if (int_ref) return static_cast<int>(static_cast<std::int64_t>(int_ref->get()) * multiplier);
  if (float_ref) return static_cast<int>(std::lrintf(float_ref->get() * static_cast<float>(multiplier)));
  if (double_ref) return static_cast<int>(std::lrint(double_ref->get() * static_cast<double>(multiplier)));
  return -1;
}
