// Loads plug-ins the way the simulator does: dlopen of the .xpl, then start, enable,
// messages, disable, stop and unload; and reports what a plug-in left registered.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "plugin_context.h"

namespace aerolocution::host {

class HeadlessHost;

struct PluginRecord {
  int id = 0;
  std::string name;
  std::string signature;
  std::string description;
  std::string path;
  void* library = nullptr;  // null for the records of the simulator, in-process code and tests
  bool started = false;
  bool enabled = false;
  int (*start)(char*, char*, char*) = nullptr;
  void (*stop)() = nullptr;
  int (*enable)() = nullptr;
  void (*disable)() = nullptr;
  void (*receive)(int, int, void*) = nullptr;
};

struct LoadResult {
  int id = 0;         // 0 when the plug-in did not load or start
  std::string error;  // why not
  std::vector<std::string> leftovers;  // what a failed start left registered (now removed)
  explicit operator bool() const { return id != 0; }
};

class PluginLoader {
 public:
  explicit PluginLoader(HeadlessHost& host);
  ~PluginLoader();

  LoadResult load(const std::string& path);
  // Disables, stops and unloads; returns what the plug-in left registered (removed now).
  std::vector<std::string> unload(int id);
  void unloadAll();
  // Unloads every loaded plug-in and loads the same files again.
  void reloadAll();

  bool enable(int id);
  void disable(int id);
  void send(int to, int from, int message, void* param);
  void broadcast(int from, int message, void* param);

  PluginRecord* get(int id);
  std::vector<int> ids() const;           // every known id, in order
  std::vector<int> loadedIds() const;     // plug-ins loaded from files
  void setInProcessPath(const std::string& path) { records_[kInProcessPluginId].path = path; }

 private:
  std::vector<std::string> removeEverythingOf(PluginRecord& record);

  HeadlessHost& host_;
  std::map<int, PluginRecord> records_;
  int next_id_ = kFirstLoadedPluginId;
};

}  // namespace aerolocution::host
