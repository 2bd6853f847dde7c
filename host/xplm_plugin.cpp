// The plug-in area of the plug-in interface: identity, other plug-ins, messages, features.
#include "xplm/XPLMPlugin.h"

#include <cstring>

#include "headless_host.h"
#include "output_buffer.h"

using aerolocution::host::copyToBuffer;
using aerolocution::host::HeadlessHost;

namespace {
// Each info buffer is filled with at most 256 bytes.
constexpr size_t kInfoBuffer = 256;
// Only these names count as features, and XPLMEnableFeature ignores any other.
const char* const kKnownFeatures[] = {"XPLM_USE_NATIVE_PATHS", "XPLM_USE_NATIVE_WIDGET_WINDOWS",
                                      "XPLM_WANTS_DATAREF_NOTIFICATIONS"};
}  // namespace

// The id is that of the plug-in whose code the host is running now.
XPLMPluginID XPLMGetMyID(void) { return HeadlessHost::current().context().current(); }

int XPLMCountPlugins(void) { return static_cast<int>(HeadlessHost::current().plugins().ids().size()); }

XPLMPluginID XPLMGetNthPlugin(int inIndex) {
  // An index outside the list gives XPLM_NO_PLUGIN_ID.
  const auto ids = HeadlessHost::current().plugins().ids();
  if (inIndex < 0 || inIndex >= static_cast<int>(ids.size())) return XPLM_NO_PLUGIN_ID;
  return ids[static_cast<size_t>(inIndex)];
}

XPLMPluginID XPLMFindPluginByPath(const char* inPath) {
  if (inPath == nullptr) return XPLM_NO_PLUGIN_ID;
  auto& plugins = HeadlessHost::current().plugins();
  for (int id : plugins.ids())
    if (!plugins.get(id)->path.empty() && plugins.get(id)->path == inPath) return id;
  return XPLM_NO_PLUGIN_ID;
}

XPLMPluginID XPLMFindPluginBySignature(const char* inSignature) {
  if (inSignature == nullptr) return XPLM_NO_PLUGIN_ID;
  auto& plugins = HeadlessHost::current().plugins();
  for (int id : plugins.ids())
    if (plugins.get(id)->signature == inSignature) return id;
  return XPLM_NO_PLUGIN_ID;
}

void XPLMGetPluginInfo(XPLMPluginID inPlugin, char* outName, char* outFilePath, char* outSignature,
                       char* outDescription) {
  auto* record = HeadlessHost::current().plugins().get(inPlugin);
  // An unknown plug-in fills the buffers from a default-constructed record.
  const aerolocution::host::PluginRecord empty;
  const auto& r = record ? *record : empty;
  copyToBuffer(outName, r.name, kInfoBuffer);
  copyToBuffer(outFilePath, r.path, kInfoBuffer);
  copyToBuffer(outSignature, r.signature, kInfoBuffer);
  copyToBuffer(outDescription, r.description, kInfoBuffer);
}

int XPLMIsPluginEnabled(XPLMPluginID inPluginID) {
  auto* record = HeadlessHost::current().plugins().get(inPluginID);
  return record && record->enabled ? 1 : 0;
}

int XPLMEnablePlugin(XPLMPluginID inPluginID) {
  return HeadlessHost::current().plugins().enable(inPluginID) ? 1 : 0;
}

void XPLMDisablePlugin(XPLMPluginID inPluginID) { HeadlessHost::current().plugins().disable(inPluginID); }

void XPLMReloadPlugins(void) { HeadlessHost::current().requestReload(); }

void XPLMSendMessageToPlugin(XPLMPluginID inPlugin, int inMessage, void* inParam) {
  auto& host = HeadlessHost::current();
  const int from = host.context().current();
  // XPLM_NO_PLUGIN_ID as the target broadcasts the message; either way the running plug-in is
  // named as the sender.
  if (inPlugin == XPLM_NO_PLUGIN_ID) host.plugins().broadcast(from, inMessage, inParam);
  else host.plugins().send(inPlugin, from, inMessage, inParam);
}

int XPLMHasFeature(const char* inFeature) {
  // A null name is not a feature.
  if (inFeature == nullptr) return 0;
  for (const char* known : kKnownFeatures)
    if (std::strcmp(known, inFeature) == 0) return 1;
  return 0;
}

int XPLMIsFeatureEnabled(const char* inFeature) {
  // A null name reads as disabled.
  return inFeature && HeadlessHost::current().featureEnabled(inFeature) ? 1 : 0;
}

void XPLMEnableFeature(const char* inFeature, int inEnable) {
  // A feature not in the known list is left unchanged.
  if (XPLMHasFeature(inFeature)) HeadlessHost::current().setFeature(inFeature, inEnable != 0);
}
