/*
 * Supplies the host's version query and debug output for the tests, backed by a version the tests
 * can set and a log string.
 */
#include "test_host.h"

#include "xplm/XPLMUtilities.h"

namespace {
// Constant-initialised, so it is ready before any static constructor asks for it.
int simulatorVersion = 10500;

// A function-local static is built on first use, even when a static constructor logs first.
std::string& logText() {
  static std::string text;
  return text;
}
}  // namespace

void setTestHostVersion(int version) { simulatorVersion = version; }
const std::string& testHostLog() { return logText(); }

XPLM_API void XPLMGetVersions(int* outXPlaneVersion, int* outXPLMVersion,
                              XPLMHostApplicationID* outHostID) {
  if (outXPlaneVersion != nullptr) *outXPlaneVersion = simulatorVersion;
  if (outXPLMVersion != nullptr) *outXPLMVersion = 400;
  if (outHostID != nullptr) *outHostID = xplm_Host_XPlane;
}

XPLM_API void XPLMDebugString(const char* inString) {
  if (inString != nullptr) logText() += inString;
}
