// The host's dataref table: values the simulator owns and accessors that plug-ins register.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "plugin_context.h"
#include "xplm/XPLMDataAccess.h"

namespace aerolocution::host {

struct DatarefAccessors {
  XPLMGetDatai_f read_int = nullptr;
  XPLMSetDatai_f write_int = nullptr;
  XPLMGetDataf_f read_float = nullptr;
  XPLMSetDataf_f write_float = nullptr;
  XPLMGetDatad_f read_double = nullptr;
  XPLMSetDatad_f write_double = nullptr;
  XPLMGetDatavi_f read_int_array = nullptr;
  XPLMSetDatavi_f write_int_array = nullptr;
  XPLMGetDatavf_f read_float_array = nullptr;
  XPLMSetDatavf_f write_float_array = nullptr;
  XPLMGetDatab_f read_data = nullptr;
  XPLMSetDatab_f write_data = nullptr;
  void* read_refcon = nullptr;
  void* write_refcon = nullptr;
};

struct Dataref {
  std::string name;
  int types = 0;
  bool writable = true;
  bool alive = true;          // false once its accessors were unregistered
  bool by_accessor = false;
  int owner = kSimulatorId;
  DatarefAccessors accessors;
  // Storage of a host-owned dataref: one scalar serves the int, float and double forms.
  double scalar = 0.0;
  std::vector<int> ints;
  std::vector<float> floats;
  std::string bytes;
  // Lets the simulated aircraft react to a write from a plug-in.
  std::function<void()> on_write;
};

class DatarefTable {
 public:
  explicit DatarefTable(PluginContext& context) : context_(context) {}

  // Defines a host-owned dataref; array types get array_size elements. Returns its id.
  int define(const std::string& name, int types, int array_size = 0);
  // Returns the new id; a name that is already taken keeps its first owner and the new
  // dataref is reachable only through the returned handle.
  int registerAccessor(const std::string& name, int types, bool writable,
                       const DatarefAccessors& accessors, int owner, bool* duplicate);
  void unregister(int id);
  std::vector<std::string> accessorsOwnedBy(int owner) const;
  std::vector<std::string> removeAccessorsOwnedBy(int owner);

  int find(const std::string& name) const;  // 0 when unknown or dead
  Dataref* get(XPLMDataRef ref);              // null for anything the host did not hand out
  Dataref& at(int id) { return entries_[static_cast<size_t>(id - 1)]; }
  const Dataref& at(int id) const { return entries_[static_cast<size_t>(id - 1)]; }
  int size() const { return static_cast<int>(entries_.size()); }

  static XPLMDataRef handle(int id) { return reinterpret_cast<XPLMDataRef>(static_cast<intptr_t>(id)); }

  // Reads and writes with the real host's rules (accessors run as their owner).
  int getInt(Dataref& d);
  float getFloat(Dataref& d);
  double getDouble(Dataref& d);
  void setInt(Dataref& d, int value);
  void setFloat(Dataref& d, float value);
  void setDouble(Dataref& d, double value);
  int getInts(Dataref& d, int* out, int offset, int max);
  int getFloats(Dataref& d, float* out, int offset, int max);
  int getBytes(Dataref& d, void* out, int offset, int max);
  void setInts(Dataref& d, const int* values, int offset, int count);
  void setFloats(Dataref& d, const float* values, int offset, int count);
  void setBytes(Dataref& d, const void* values, int offset, int count);

 private:
  PluginContext& context_;
  std::deque<Dataref> entries_;
  std::unordered_map<std::string, int> by_name_;
};

}  // namespace aerolocution::host
