/*
 * Keeps a map from id to PluginRecord, holding three built-in records with no library and one
 * record for each plug-in loaded from a file. Each loaded plug-in goes through the simulator's
 * lifecycle: dlopen, XPluginStart, XPluginEnable, messages, XPluginDisable, XPluginStop and
 * dlclose. Every call into plug-in code is bracketed by a PluginCallScope for that plug-in's id on
 * the host's context. After a failed start or a stop, the host is asked to drop whatever the
 * plug-in still had registered, and those leftovers are logged and returned. Records without a
 * library are skipped by enable, disable, unload and send, so the built-in records only supply
 * names and ids.
 */
#include "plugin_loader.h"

#include <dlfcn.h>

#include <cstring>

#include <filesystem>

#include "headless_host.h"

namespace aerolocution::host {
namespace {

// Size of each name, signature and description buffer handed to XPluginStart; terminated keeps at
// most 255 characters, so text that fills the whole buffer without a terminator is still read
// within bounds.
constexpr size_t kInfoBuffer = 256;

template <class F>
F symbol(void* library, const char* name) {
  // Casts whatever dlsym finds to the entry point's function type; a missing symbol gives a null
  // pointer, which load checks.
  return reinterpret_cast<F>(dlsym(library, name));
}

std::string terminated(const char* buffer) { return std::string(buffer, strnlen(buffer, kInfoBuffer - 1)); }

}  // namespace

PluginLoader::PluginLoader(HeadlessHost& host) : host_(host) {
  records_[kSimulatorId] = {kSimulatorId, "X-Plane", "xplanesdk.sim", "The simulator", ""};
  records_[kInProcessPluginId] = {kInProcessPluginId, "In-process plug-in", "aerolocution.host.inprocess",
                                  "Plug-in code linked into this process", ""};
  records_[kTestDriverId] = {kTestDriverId, "Test driver", "aerolocution.host.testdriver",
                             "Another plug-in, driven by tests", ""};
  // Only the in-process and test-driver records count as started and enabled; the simulator record
  // is neither.
  records_[kInProcessPluginId].started = records_[kInProcessPluginId].enabled = true;
  records_[kTestDriverId].started = records_[kTestDriverId].enabled = true;
}

PluginLoader::~PluginLoader() { unloadAll(); }

LoadResult PluginLoader::load(const std::string& path) {
  LoadResult result;
  std::error_code ec;
  // The error_code overload makes a path that cannot be examined count as no file instead of
  // throwing.
  if (!std::filesystem::is_regular_file(path, ec)) {
    result.error = "no plug-in file at \"" + path + "\"";
    return result;
  }
  // RTLD_NOW resolves every symbol at load, so unresolved dependencies fail here rather than at a
  // later call, and RTLD_LOCAL keeps one plug-in's XPlugin symbols out of the lookups for another.
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) {
    const char* why = dlerror();
    result.error = std::string("cannot load \"") + path + "\": " + (why ? why : "unknown error");
    return result;
  }
  PluginRecord record;
  // Ids only grow: a plug-in that fails to start still uses one up, and a reloaded plug-in gets a
  // new id.
  record.id = next_id_++;
  record.path = std::filesystem::absolute(path, ec).lexically_normal().string();
  record.library = library;
  record.start = symbol<decltype(record.start)>(library, "XPluginStart");
  record.stop = symbol<decltype(record.stop)>(library, "XPluginStop");
  record.enable = symbol<decltype(record.enable)>(library, "XPluginEnable");
  record.disable = symbol<decltype(record.disable)>(library, "XPluginDisable");
  record.receive = symbol<decltype(record.receive)>(library, "XPluginReceiveMessage");
  if (!record.start || !record.stop || !record.enable || !record.disable || !record.receive) {
    dlclose(library);
    result.error = "\"" + path + "\" lacks one of the five plug-in entry points";
    return result;
  }
  // A plug-in that can be given a sound system gets the host's virtual microphone and
  // speaker before it starts, unless it is to open the machine's own devices.
  if (auto set_audio = symbol<void (*)(void*)>(library, "AerolocutionSetAudioBackend")) {
    set_audio(host_.options().virtual_audio ? static_cast<audio::AudioBackend*>(&host_.audio()) : nullptr);
  }
  PluginRecord& stored = records_[record.id] = record;
  const int id = stored.id;

  char name[kInfoBuffer] = {};
  char signature[kInfoBuffer] = {};
  char description[kInfoBuffer] = {};
  int started = 0;
  {
    PluginCallScope scope(host_.context(), id);
    // The plug-in's own code runs until the closing brace; afterwards the record is fetched again
    // by id rather than through a reference held across that call.
    started = records_[id].start(name, signature, description);
  }
  PluginRecord& started_record = records_[id];
  started_record.name = terminated(name);
  started_record.signature = terminated(signature);
  started_record.description = terminated(description);
  // The name the plug-in wrote is already stored, so the error and the leftovers log can name it
  // before the record is erased.
  if (!started) {
    result.leftovers = removeEverythingOf(started_record);
    result.error = "plug-in \"" + started_record.name + "\" failed to start";
    dlclose(started_record.library);
    records_.erase(id);
    return result;
  }
  started_record.started = true;
  // A started plug-in is enabled at once; if XPluginEnable returns 0 the load still succeeds, with
  // the plug-in left disabled.
  enable(id);
  result.id = id;
  return result;
}

bool PluginLoader::enable(int id) {
  PluginRecord* r = get(id);
  if (!r || !r->library || !r->started) return false;
  // Enabling an enabled plug-in does not call it again.
  if (r->enabled) return true;
  int ok = 0;
  {
    PluginCallScope scope(host_.context(), id);
    ok = r->enable();
  }
  // The record is found again by id, so a record erased while the plug-in ran is not written to;
  // the return value still reports the plug-in's answer.
  if (PluginRecord* again = get(id)) again->enabled = ok != 0;
  return ok != 0;
}

void PluginLoader::disable(int id) {
  PluginRecord* r = get(id);
  if (!r || !r->library || !r->enabled) return;
  // Cleared before the call, so a disable reached again from inside XPluginDisable returns early
  // instead of calling it twice.
  r->enabled = false;
  PluginCallScope scope(host_.context(), id);
  r->disable();
}

std::vector<std::string> PluginLoader::removeEverythingOf(PluginRecord& record) {
  auto left = host_.removeEverythingOf(record.id);
  if (!left.empty()) {
    std::string line = "Plugin \"" + record.name + "\" left registered:";
    for (const auto& item : left) line += " " + item + ";";
    host_.debugString((line + "\n").c_str());
  }
  return left;
}

std::vector<std::string> PluginLoader::unload(int id) {
  PluginRecord* r = get(id);
  if (!r || !r->library) return {};
  // Disable runs first so the plug-in sees XPluginDisable before XPluginStop; an already disabled
  // plug-in is not disabled again.
  disable(id);
  {
    PluginCallScope scope(host_.context(), id);
    records_[id].stop();
  }
  // Nothing of the plug-in may be called after its stop.
  auto left = removeEverythingOf(records_[id]);
  dlclose(records_[id].library);
  records_.erase(id);
  return left;
}

void PluginLoader::unloadAll() {
  const auto loaded = loadedIds();
  // Latest id first: ids grow with each load, so plug-ins are unloaded in the reverse of the order
  // they were loaded.
  for (auto it = loaded.rbegin(); it != loaded.rend(); ++it) unload(*it);
}

void PluginLoader::reloadAll() {
  std::vector<std::string> paths;
  // Paths are copied before unloading erases the records; they are loaded again in ascending id
  // order, the order of their earlier loads.
  for (int id : loadedIds()) paths.push_back(records_[id].path);
  unloadAll();
  for (const auto& path : paths) {
    LoadResult result = load(path);
    if (!result) host_.debugString(("Reload: " + result.error + "\n").c_str());
  }
}

void PluginLoader::send(int to, int from, int message, void* param) {
  PluginRecord* r = get(to);
  if (!r || !r->library || !r->enabled) return;
  PluginCallScope scope(host_.context(), to);
  r->receive(from, message, param);
}

void PluginLoader::broadcast(int from, int message, void* param) {
  // Every loaded plug-in, the sender included, gets the message if it is enabled; the built-in
  // records are not in loadedIds.
  for (int id : loadedIds()) send(id, from, message, param);
}

PluginRecord* PluginLoader::get(int id) {
  auto it = records_.find(id);
  return it == records_.end() ? nullptr : &it->second;
}

std::vector<int> PluginLoader::ids() const {
  std::vector<int> all;
  for (const auto& [id, record] : records_) all.push_back(id);
  return all;
}

std::vector<int> PluginLoader::loadedIds() const {
  std::vector<int> loaded;
  for (const auto& [id, record] : records_)
    if (record.library) loaded.push_back(id);
  return loaded;
}

}  // namespace aerolocution::host
