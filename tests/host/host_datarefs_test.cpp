// The host's dataref table through the plug-in interface: lookups, types, bounds, accessors.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "host/headless_host.h"
#include "xplm/XPLMDataAccess.h"
#include "xplm/XPLMUtilities.h"

namespace aerolocution::host {
namespace {

constexpr const char* kDeployRatio = "sim/flightmodel2/gear/deploy_ratio";
constexpr const char* kBarometer = "sim/cockpit2/gauges/actuators/barometer_setting_in_hg_pilot";
constexpr const char* kGearHandle = "sim/cockpit2/controls/gear_handle_down";

// A null name, an unknown name or a handle the host never gave out all return null or 0 on reads
// and change nothing on writes. Commands sent on such handles are not logged.
TEST(HostDatarefs, UnknownNamesAndForeignHandlesAreNullAndHarmless) {
  HeadlessHost host;
  EXPECT_EQ(XPLMFindDataRef("sim/no/such/dataref"), nullptr);
  EXPECT_EQ(XPLMFindDataRef(nullptr), nullptr);
  EXPECT_EQ(XPLMFindCommand("sim/no/such/command"), nullptr);
  EXPECT_EQ(XPLMFindCommand(nullptr), nullptr);
  for (XPLMDataRef bad : {static_cast<XPLMDataRef>(nullptr), reinterpret_cast<XPLMDataRef>(0x7fff1234)}) {
    EXPECT_EQ(XPLMGetDatai(bad), 0);
    EXPECT_EQ(XPLMGetDataf(bad), 0.0f);
    EXPECT_EQ(XPLMGetDatavf(bad, nullptr, 0, 0), 0);
    EXPECT_EQ(XPLMGetDataRefTypes(bad), xplmType_Unknown);
    XPLMSetDatai(bad, 1);
    XPLMSetDatavi(bad, nullptr, 0, 1);
  }
  XPLMCommandOnce(nullptr);
  XPLMCommandBegin(reinterpret_cast<XPLMCommandRef>(0x7fff1234));
  EXPECT_TRUE(host.commandLog().empty());
}

// A read through a type the dataref lacks gives 0, and a write through it is ignored. The
// barometer stays 29.92 after the int and double writes. The gear handle stays 1 after a float
// write. Element 0 of the deploy array stays 1.0 after an int-array write.
TEST(HostDatarefs, AccessOfTheWrongTypeReadsZeroAndChangesNothing) {
  HeadlessHost host;
  XPLMDataRef baro = XPLMFindDataRef(kBarometer);
  XPLMDataRef handle = XPLMFindDataRef(kGearHandle);
  XPLMDataRef deploy = XPLMFindDataRef(kDeployRatio);
  EXPECT_EQ(XPLMGetDataRefTypes(baro), xplmType_Float);
  EXPECT_EQ(XPLMGetDatai(baro), 0);
  EXPECT_EQ(XPLMGetDatad(baro), 0.0);
  XPLMSetDatai(baro, 30);
  XPLMSetDatad(baro, 30.0);
  EXPECT_FLOAT_EQ(XPLMGetDataf(baro), 29.92f);
  EXPECT_EQ(XPLMGetDataf(handle), 0.0f);
  XPLMSetDataf(handle, 0.0f);
  EXPECT_EQ(XPLMGetDatai(handle), 1);
  EXPECT_EQ(XPLMGetDatavi(deploy, nullptr, 0, 0), 0);  // a float array has no int form
  EXPECT_EQ(XPLMGetDataf(deploy), 0.0f);
  int ints[2] = {5, 5};
  XPLMSetDatavi(deploy, ints, 0, 2);
  EXPECT_EQ(host.readFloats(kDeployRatio)->at(0), 1.0f);
}

// A null buffer asks for the size, which is 10 for any offset. A copy is capped by the end of the
// array: offset 8 with max 5 copies 2. A negative offset or max, an offset at or past the end, a
// zero max, or the largest int offset copies 0.
TEST(HostDatarefs, ArrayAccessIsBoundsChecked) {
  HeadlessHost host;
  XPLMDataRef deploy = XPLMFindDataRef(kDeployRatio);
  float out[12] = {};
  EXPECT_EQ(XPLMGetDatavf(deploy, nullptr, 0, 0), 10);
  EXPECT_EQ(XPLMGetDatavf(deploy, nullptr, 5, 1), 10);  // the size, whatever the offset
  struct Case {
    int offset, max, copied;
  };
  for (const Case& c : {Case{0, 12, 10}, Case{8, 5, 2}, Case{9, 1, 1}, Case{-1, 3, 0}, Case{10, 1, 0},
                        Case{0, 0, 0}, Case{0, -4, 0}, Case{2147483647, 1, 0}})
    EXPECT_EQ(XPLMGetDatavf(deploy, out, c.offset, c.max), c.copied) << c.offset << " " << c.max;

  // A write that is not wholly inside the array is refused entirely. That covers a negative
  // offset, one element past the end, a start at the end, a huge offset and a null buffer. Only
  // the last write, one element at offset 9, lands.
  const std::vector<float> before = *host.readFloats(kDeployRatio);
  float two[2] = {0.5f, 0.5f};
  XPLMSetDatavf(deploy, two, -1, 1);
  XPLMSetDatavf(deploy, two, 9, 2);  // one element past the end: the whole write is refused
  XPLMSetDatavf(deploy, two, 10, 1);
  XPLMSetDatavf(deploy, two, 2147483647, 2);
  XPLMSetDatavf(deploy, nullptr, 0, 1);
  EXPECT_EQ(*host.readFloats(kDeployRatio), before);
  XPLMSetDatavf(deploy, two, 9, 1);
  EXPECT_EQ(host.readFloats(kDeployRatio)->at(9), 0.5f);
  EXPECT_EQ(host.readFloats(kDeployRatio)->at(8), before[8]);
}

// Type bits combine, so int, float and double give 7, and float with float array gives 10. A float
// write is read back as double 2.5 and as int 2. The scalar and the array of one dataref are
// stored apart, so setting the scalar to 4 leaves the array as {0, 6, 0}.
TEST(HostDatarefs, TestDefinedDatarefsMayCarrySeveralTypes) {
  HeadlessHost host;
  host.defineDataref("test/int_float_double", xplmType_Int | xplmType_Float | xplmType_Double);
  host.defineDataref("test/float_and_array", xplmType_Float | xplmType_FloatArray, 3);
  host.defineDataref("test/text", xplmType_Data);
  XPLMDataRef multi = XPLMFindDataRef("test/int_float_double");
  EXPECT_EQ(XPLMGetDataRefTypes(multi), 7);
  XPLMSetDataf(multi, 2.5f);
  EXPECT_EQ(XPLMGetDatad(multi), 2.5);
  EXPECT_EQ(XPLMGetDatai(multi), 2);
  XPLMDataRef both = XPLMFindDataRef("test/float_and_array");
  EXPECT_EQ(XPLMGetDataRefTypes(both), 10);
  XPLMSetDataf(both, 4.0f);
  float element = 6.0f;
  XPLMSetDatavf(both, &element, 1, 1);
  EXPECT_EQ(XPLMGetDataf(both), 4.0f);
  EXPECT_EQ(host.readFloats("test/float_and_array"), (std::vector<float>{0, 6, 0}));
  host.writeBytes("test/text", "abc");
  char text[8] = {};
  XPLMDataRef data = XPLMFindDataRef("test/text");
  // For bytes, a null buffer gives the stored length 3. Offset 1 with max 8 copies 2 bytes ("bc"),
  // a negative offset copies 0, and a write starting past the stored length is refused.
  EXPECT_EQ(XPLMGetDatab(data, nullptr, 0, 0), 3);
  EXPECT_EQ(XPLMGetDatab(data, text, 1, 8), 2);
  EXPECT_STREQ(text, "bc");
  EXPECT_EQ(XPLMGetDatab(data, text, -1, 8), 0);
  XPLMSetDatab(data, text, 7, 1);  // past the end of the stored bytes: refused
  EXPECT_EQ(host.readBytes("test/text"), "abc");
}

// Shared with the accessor callbacks, so the test can see whether a write reached the accessor.
int stored = 3;
int readStored(void*) { return stored; }
void writeStored(void*, int v) { stored = v; }
int readOther(void*) { return 99; }

// Both registrations are writable int accessors with the same write callback. The second
// registration of the name is logged as already registered. Lookups and writes by name go to the
// first, while the second handle still reaches its own reader. After both are removed, the name is
// gone and the first handle reads 0 and forwards no write.
TEST(HostDatarefs, AccessorsRouteByNameAndFirstRegistrationKeepsIt) {
  HeadlessHost host;
  stored = 3;
  auto reg = [](const char* name, XPLMGetDatai_f read, int writable) {
    return XPLMRegisterDataAccessor(name, xplmType_Int, writable, read, writeStored, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
  };
  XPLMDataRef first = reg("test/accessor", readStored, 1);
  XPLMDataRef second = reg("test/accessor", readOther, 1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(XPLMFindDataRef("test/accessor"), first);
  EXPECT_EQ(XPLMGetDatai(second), 99);  // reachable through its own handle only
  EXPECT_NE(host.log().find("already registered"), std::string::npos);
  host.writeInt("test/accessor", 8);
  EXPECT_EQ(stored, 8);
  EXPECT_EQ(host.registeredBy(kInProcessPluginId).size(), 2u);

  XPLMUnregisterDataAccessor(second);
  XPLMUnregisterDataAccessor(first);
  EXPECT_EQ(XPLMFindDataRef("test/accessor"), nullptr);
  EXPECT_EQ(XPLMIsDataRefGood(first), 0);
  EXPECT_EQ(XPLMGetDatai(first), 0);  // a stale handle reads nothing
  XPLMSetDatai(first, 1);
  EXPECT_EQ(stored, 8);
  EXPECT_TRUE(host.registeredBy(kInProcessPluginId).empty());
}

// Counts every call into the byte accessors, so the test can tell whether the host called them at
// all.
int text_calls = 0;
// A null buffer returns the size, 3; otherwise it copies and returns at most max bytes of "abc".
int readText(void*, void* out, int, int max) {
  ++text_calls;
  if (out == nullptr) return 3;
  std::memcpy(out, "abc", static_cast<size_t>(std::min(max, 3)));
  return std::min(max, 3);
}
void writeText(void*, void*, int, int) { ++text_calls; }

// A negative offset or length, or a null buffer on a write, is rejected before either accessor
// runs. A size query with a null buffer still reaches the reader even with offset -1, which brings
// the call count to exactly 2.
TEST(HostDatarefs, AccessorsNeverSeeNegativeOffsetsOrLengths) {
  HeadlessHost host;
  text_calls = 0;
  XPLMDataRef text = XPLMRegisterDataAccessor("test/text", xplmType_Data, 1, nullptr, nullptr, nullptr, nullptr,
                                              nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, readText,
                                              writeText, nullptr, nullptr);
  char buffer[8];
  EXPECT_EQ(XPLMGetDatab(text, buffer, -1, 8), 0);
  EXPECT_EQ(XPLMGetDatab(text, buffer, 0, -1), 0);
  XPLMSetDatab(text, buffer, 0, -5);
  XPLMSetDatab(text, nullptr, 0, 2);
  EXPECT_EQ(text_calls, 0);
  EXPECT_EQ(XPLMGetDatab(text, nullptr, -1, 0), 3);  // the size query always reaches it
  EXPECT_EQ(XPLMGetDatab(text, buffer, 0, 8), 3);
  EXPECT_EQ(text_calls, 2);
  XPLMUnregisterDataAccessor(text);
}

}  // namespace
}  // namespace aerolocution::host
