// The utilities area of the plug-in interface: versions, log, paths and commands.
#include "xplm/XPLMUtilities.h"

#include "headless_host.h"
#include "output_buffer.h"

using aerolocution::host::copyToBuffer;
using aerolocution::host::HeadlessHost;

namespace {
// Capacity passed to copyToBuffer for the path outputs: the interface takes no buffer size, so the
// caller's buffer must hold at least this many bytes.
constexpr size_t kPathBuffer = 512;
}

// Each output pointer may be null and is then skipped; the versions come from the host's options,
// while the host ID is always xplm_Host_XPlane.
void XPLMGetVersions(int* outXPlaneVersion, int* outXPLMVersion, XPLMHostApplicationID* outHostID) {
  const auto& options = HeadlessHost::current().options();
  if (outXPlaneVersion) *outXPlaneVersion = options.xplane_version;
  if (outXPLMVersion) *outXPLMVersion = options.xplm_version;
  if (outHostID) *outHostID = xplm_Host_XPlane;
}

void XPLMDebugString(const char* inString) { HeadlessHost::current().debugString(inString); }

void XPLMGetSystemPath(char* outSystemPath) {
  copyToBuffer(outSystemPath, HeadlessHost::current().systemPath(), kPathBuffer);
}

void XPLMGetPrefsPath(char* outPrefsPath) {
  copyToBuffer(outPrefsPath, HeadlessHost::current().prefsPath(), kPathBuffer);
}

XPLMCommandRef XPLMFindCommand(const char* inName) {
  if (inName == nullptr) return nullptr;
  // find signals an unknown name with 0, which becomes a null reference; any other ID is turned
  // into a handle by CommandTable::handle.
  const int id = HeadlessHost::current().commands().find(inName);
  return id == 0 ? nullptr : aerolocution::host::CommandTable::handle(id);
}

void XPLMCommandBegin(XPLMCommandRef inCommand) {
  auto& commands = HeadlessHost::current().commands();
  // A reference that get does not resolve is ignored; the same holds for end and once below.
  if (auto* c = commands.get(inCommand)) commands.begin(*c);
}

void XPLMCommandEnd(XPLMCommandRef inCommand) {
  auto& commands = HeadlessHost::current().commands();
  if (auto* c = commands.get(inCommand)) commands.end(*c);
}

void XPLMCommandOnce(XPLMCommandRef inCommand) {
  auto& commands = HeadlessHost::current().commands();
  if (auto* c = commands.get(inCommand)) commands.once(*c);
}

XPLMCommandRef XPLMCreateCommand(const char* inName, const char* inDescription) {
  auto& host = HeadlessHost::current();
  auto& commands = host.commands();
  // A null or empty name, or a table whose refuse_create is set, yields a null reference and
  // defines nothing.
  if (inName == nullptr || *inName == '\0' || commands.refuse_create) return nullptr;
  // A null description is stored as an empty string; the empty braces pass a default-constructed
  // third argument, and the context's current value is recorded with the command.
  const int id = commands.define(inName, inDescription ? inDescription : "", {}, host.context().current());
  return aerolocution::host::CommandTable::handle(id);
}

void XPLMRegisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler, int inBefore,
                                void* inRefcon) {
  auto& host = HeadlessHost::current();
  // The handler is added only when the reference resolves, and the host context's current value is
  // passed along with it.
  if (auto* c = host.commands().get(inComand))
    host.commands().addHandler(*c, inHandler, inBefore, inRefcon, host.context().current());
}

void XPLMUnregisterCommandHandler(XPLMCommandRef inComand, XPLMCommandCallback_f inHandler, int inBefore,
                                  void* inRefcon) {
  auto& commands = HeadlessHost::current().commands();
  // Handler, inBefore and inRefcon are passed as given, so removal depends on the same values used
  // at registration.
  if (auto* c = commands.get(inComand)) commands.removeHandler(*c, inHandler, inBefore, inRefcon);
}
