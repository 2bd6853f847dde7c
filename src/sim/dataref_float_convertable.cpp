/*
 * Binds a number dataref, or one element of a number array, by name and reads it as float. The
 * host read call is chosen from the type bits stored at construction.
 */
#include "sim/dataref_float_convertable.h"

#include "sim/dataref.h"

DatarefFloatConvertable::DatarefFloatConvertable(std::string const& name) {
  auto const [base, element] = splitDRNameIfArray(name);
  index = element;
  ref = XPLMFindDataRef(base.c_str());
  // The error carries the full name, index included.
  if (!ref) throw DatarefMissingError(name);
  types = XPLMGetDataRefTypes(ref);
  if (!(types & kNumberTypes)) throw DatarefTypeError(name, types);
  checkElementIndex(name, ref, types, index);
}

float DatarefFloatConvertable::get() const {
  // The checks run from scalar to array, so a dataref with both a float and a float-array form is
  // read as the scalar even when an index was given.
  if (types & xplmType_Float) return XPLMGetDataf(ref);
  if (types & xplmType_FloatArray) {
    float value = 0;
    XPLMGetDatavf(ref, &value, index, 1);
    return value;
  }
  if (types & xplmType_Int) return static_cast<float>(XPLMGetDatai(ref));
  int value = 0;
  XPLMGetDatavi(ref, &value, index, 1);
  return static_cast<float>(value);
}
