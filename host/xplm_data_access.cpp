// The data-access area of the plug-in interface.
#include "xplm/XPLMDataAccess.h"

#include "headless_host.h"

using aerolocution::host::DatarefTable;
using aerolocution::host::HeadlessHost;

namespace {
DatarefTable& table() { return HeadlessHost::current().datarefs(); }
}  // namespace

XPLMDataRef XPLMFindDataRef(const char* inDataRefName) {
  if (inDataRefName == nullptr) return nullptr;
  const int id = table().find(inDataRefName);
  return id == 0 ? nullptr : DatarefTable::handle(id);
}

int XPLMCanWriteDataRef(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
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
  return d ? table().getInt(*d) : 0;
}

void XPLMSetDatai(XPLMDataRef inDataRef, int inValue) {
  if (auto* d = table().get(inDataRef)) table().setInt(*d, inValue);
}

float XPLMGetDataf(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  return d ? table().getFloat(*d) : 0.0f;
}

void XPLMSetDataf(XPLMDataRef inDataRef, float inValue) {
  if (auto* d = table().get(inDataRef)) table().setFloat(*d, inValue);
}

double XPLMGetDatad(XPLMDataRef inDataRef) {
  auto* d = table().get(inDataRef);
  return d ? table().getDouble(*d) : 0.0;
}

void XPLMSetDatad(XPLMDataRef inDataRef, double inValue) {
  if (auto* d = table().get(inDataRef)) table().setDouble(*d, inValue);
}

int XPLMGetDatavi(XPLMDataRef inDataRef, int* outValues, int inOffset, int inMax) {
  auto* d = table().get(inDataRef);
  return d ? table().getInts(*d, outValues, inOffset, inMax) : 0;
}

void XPLMSetDatavi(XPLMDataRef inDataRef, int* inValues, int inoffset, int inCount) {
  if (auto* d = table().get(inDataRef)) table().setInts(*d, inValues, inoffset, inCount);
}

int XPLMGetDatavf(XPLMDataRef inDataRef, float* outValues, int inOffset, int inMax) {
  auto* d = table().get(inDataRef);
  return d ? table().getFloats(*d, outValues, inOffset, inMax) : 0;
}

void XPLMSetDatavf(XPLMDataRef inDataRef, float* inValues, int inoffset, int inCount) {
  if (auto* d = table().get(inDataRef)) table().setFloats(*d, inValues, inoffset, inCount);
}

int XPLMGetDatab(XPLMDataRef inDataRef, void* outValue, int inOffset, int inMaxBytes) {
  auto* d = table().get(inDataRef);
  return d ? table().getBytes(*d, outValue, inOffset, inMaxBytes) : 0;
}

void XPLMSetDatab(XPLMDataRef inDataRef, void* inValue, int inOffset, int inLength) {
  if (auto* d = table().get(inDataRef)) table().setBytes(*d, inValue, inOffset, inLength);
}

XPLMDataRef XPLMRegisterDataAccessor(const char* inDataName, XPLMDataTypeID inDataType, int inIsWritable,
                                     XPLMGetDatai_f inReadInt, XPLMSetDatai_f inWriteInt,
                                     XPLMGetDataf_f inReadFloat, XPLMSetDataf_f inWriteFloat,
                                     XPLMGetDatad_f inReadDouble, XPLMSetDatad_f inWriteDouble,
                                     XPLMGetDatavi_f inReadIntArray, XPLMSetDatavi_f inWriteIntArray,
                                     XPLMGetDatavf_f inReadFloatArray, XPLMSetDatavf_f inWriteFloatArray,
                                     XPLMGetDatab_f inReadData, XPLMSetDatab_f inWriteData, void* inReadRefcon,
                                     void* inWriteRefcon) {
  if (inDataName == nullptr || *inDataName == '\0') return nullptr;
  auto& host = HeadlessHost::current();
  const aerolocution::host::DatarefAccessors accessors{
      inReadInt,      inWriteInt,      inReadFloat,      inWriteFloat,      inReadDouble, inWriteDouble,
      inReadIntArray, inWriteIntArray, inReadFloatArray, inWriteFloatArray, inReadData,   inWriteData,
      inReadRefcon,   inWriteRefcon};
  bool duplicate = false;
  const int id = host.datarefs().registerAccessor(inDataName, inDataType, inIsWritable != 0, accessors,
                                                  host.context().current(), &duplicate);
  if (duplicate)
    host.debugString((std::string("Host: dataref \"") + inDataName +
                      "\" is already registered; the first registration keeps the name\n")
                         .c_str());
  return DatarefTable::handle(id);
}

void XPLMUnregisterDataAccessor(XPLMDataRef inDataRef) {
  const auto id = reinterpret_cast<intptr_t>(inDataRef);
  if (id >= 1 && id <= table().size()) table().unregister(static_cast<int>(id));
}
