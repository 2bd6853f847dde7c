// The data-access area of the plug-in interface.
#include "xplm/XPLMDataAccess.h"

#include <cstring>
#include <sstream>
#include <string>

#include "headless_host.h"

using aerolocution::host::DatarefTable;
using aerolocution::host::HeadlessHost;

namespace {
// Every entry point reaches the table through the current host instead of keeping its own pointer.
DatarefTable& table() { return HeadlessHost::current().datarefs(); }

// Seven significant digits, so 0.1f, widened to double, logs as "0.1" rather than a long
// expansion.
std::string number(double v) {
  std::ostringstream out;
  out.precision(7);
  out << v;
  return out.str();
}

template <class T>
std::string elements(const T* values, int offset, int count) {
  // An array write logs as, for example, "[2..] 1 2.5 3", the start offset followed by the values;
  // null values leave only the prefix.
  std::string text = "[" + std::to_string(offset) + "..] ";
  for (int i = 0; values != nullptr && i < count; ++i) text += (i ? " " : "") + number(values[i]);
  return text;
}

std::string bytesText(const void* value, int length) {
  if (value == nullptr || length <= 0) return "";
  const auto* text = static_cast<const char*>(value);
  // The logged text stops at the first zero byte or at length, whichever comes first.
  return std::string(text, strnlen(text, static_cast<size_t>(length)));
}

// A plug-in's write goes into the call log beside the command calls, so a script sees
// their order; a write the host refuses is not logged.
void logWrite(const aerolocution::host::Dataref& d, int type, const std::string& value) {
  // type is tested as a bit against the dataref's type mask, so writing a float to an int-only
  // dataref leaves no log entry.
  if (d.alive && d.writable && (d.types & type) != 0) HeadlessHost::current().commands().recordWrite(d.name, value);
}
}  // namespace

XPLMDataRef XPLMFindDataRef(const char* inDataRefName) {
  if (inDataRefName == nullptr) return nullptr;
  // find gives 0 for an unknown name, which becomes a null handle.
  const int id = table().find(inDataRefName);
  return id == 0 ? nullptr : DatarefTable::handle(id);
}

int XPLMCanWriteDataRef(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  // A dataref can still be found after it has stopped being alive, so both flags are tested.
  return d && d->alive && d->writable ? 1 : 0;
}

int XPLMIsDataRefGood(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  return d && d->alive ? 1 : 0;
}

XPLMDataTypeID XPLMGetDataRefTypes(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  return d && d->alive ? d->types : xplmType_Unknown;
}

int XPLMGetDatai(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  // A null or unknown handle reads as 0.
  return d ? table().getInt(*d) : 0;
}

void XPLMSetDatai(XPLMDataRef inDataRef, int inValue) {
  auto* d = table().get(inDataRef);
  if (d == nullptr) return;
  // The log entry is made before the table applies the write.
  logWrite(*d, xplmType_Int, std::to_string(inValue));
  table().setInt(*d, inValue);
}

float XPLMGetDataf(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  return d ? table().getFloat(*d) : 0.0f;
}

void XPLMSetDataf(XPLMDataRef inDataRef, float inValue) {
  auto* d = table().get(inDataRef);
  if (d == nullptr) return;
  // The float is logged through number, so with seven significant digits.
  logWrite(*d, xplmType_Float, number(inValue));
  table().setFloat(*d, inValue);
}

double XPLMGetDatad(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  return d ? table().getDouble(*d) : 0.0;
}

void XPLMSetDatad(XPLMDataRef inDataRef, double inValue) {
  auto* d = table().get(inDataRef);
  if (d == nullptr) return;
  logWrite(*d, xplmType_Double, number(inValue));
  table().setDouble(*d, inValue);
}

int XPLMGetDatavi(XPLMDataRef inDataRef, int* outValues, int inOffset, int inMax) {
  auto* d = table().get(inDataRef);
  return d ? table().getInts(*d, outValues, inOffset, inMax) : 0;
}

void XPLMSetDatavi(XPLMDataRef inDataRef, int* inValues, int inoffset, int inCount) {
  auto* d = table().get(inDataRef);
  if (d == nullptr) return;
  // Array writes are logged with their offset, so partial writes can be told apart.
  logWrite(*d, xplmType_IntArray, elements(inValues, inoffset, inCount));
  table().setInts(*d, inValues, inoffset, inCount);
}

int XPLMGetDatavf(XPLMDataRef inDataRef, float* outValues, int inOffset, int inMax) {
  auto* d = table().get(inDataRef);
  return d ? table().getFloats(*d, outValues, inOffset, inMax) : 0;
}

void XPLMSetDatavf(XPLMDataRef inDataRef, float* inValues, int inoffset, int inCount) {
  auto* d = table().get(inDataRef);
  if (d == nullptr) return;
  logWrite(*d, xplmType_FloatArray, elements(inValues, inoffset, inCount));
  table().setFloats(*d, inValues, inoffset, inCount);
}

int XPLMGetDatab(XPLMDataRef inDataRef, void* outValue, int inOffset, int inMaxBytes) {
  auto* d = table().get(inDataRef);
  return d ? table().getBytes(*d, outValue, inOffset, inMaxBytes) : 0;
}

void XPLMSetDatab(XPLMDataRef inDataRef, void* inValue, int inOffset, int inLength) {
  auto* d = table().get(inDataRef);
  if (d == nullptr) return;
  // Byte writes are logged as quoted text.
  logWrite(*d, xplmType_Data, "\"" + bytesText(inValue, inLength) + "\"");
  table().setBytes(*d, inValue, inOffset, inLength);
}

XPLMDataRef XPLMRegisterDataAccessor(const char* inDataName, XPLMDataTypeID inDataType, int inIsWritable,
                                     XPLMGetDatai_f inReadInt, XPLMSetDatai_f inWriteInt,
                                     XPLMGetDataf_f inReadFloat, XPLMSetDataf_f inWriteFloat,
                                     XPLMGetDatad_f inReadDouble, XPLMSetDatad_f inWriteDouble,
                                     XPLMGetDatavi_f inReadIntArray, XPLMSetDatavi_f inWriteIntArray,
                                     XPLMGetDatavf_f inReadFloatArray, XPLMSetDatavf_f inWriteFloatArray,
                                     XPLMGetDatab_f inReadData, XPLMSetDatab_f inWriteData, void* inReadRefcon,
                                     void* inWriteRefcon) {
  // A null or empty name registers nothing and returns a null handle.
  if (inDataName == nullptr || *inDataName == '\0') return nullptr;
  auto& host = HeadlessHost::current();
  const aerolocution::host::DatarefAccessors accessors{
      inReadInt,      inWriteInt,      inReadFloat,      inWriteFloat,      inReadDouble, inWriteDouble,
      inReadIntArray, inWriteIntArray, inReadFloatArray, inWriteFloatArray, inReadData,   inWriteData,
      inReadRefcon,   inWriteRefcon};
  bool duplicate = false;
  // The owner is recorded as the plug-in whose code is running now.
  const int id = host.datarefs().registerAccessor(inDataName, inDataType, inIsWritable != 0, accessors,
                                                  host.context().current(), &duplicate);
  // A duplicate only produces this message; the handle for whatever id registerAccessor returned
  // is still handed back.
  if (duplicate)
    host.debugString((std::string("Host: dataref \"") + inDataName +
                      "\" is already registered; the first registration keeps the name\n")
                         .c_str());
  return DatarefTable::handle(id);
}

void XPLMUnregisterDataAccessor(XPLMDataRef inDataRef) {
  const auto id = reinterpret_cast<intptr_t>(inDataRef);
  // Handles are ids cast to pointers, and only ids from 1 to size are passed on, so null or
  // foreign handles are ignored.
  if (id >= 1 && id <= table().size()) table().unregister(static_cast<int>(id));
}
