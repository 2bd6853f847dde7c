/*
 * Keeps datarefs in a deque addressed by 1-based id, and that id cast to a pointer is the
 * XPLMDataRef handle. An entry is either host-owned, holding its value in scalar, ints, floats or
 * bytes, or registered by a plug-in with accessor callbacks. Those callbacks are called inside a
 * PluginCallScope for the owner. Every getter and setter first checks the alive flag and the type
 * bits, and returns 0 or drops the write when either fails. Host-owned writes call on_write; the
 * array setters do so only when the contents changed.
 */
#include "dataref_table.h"

#include <algorithm>
#include <cstring>

namespace aerolocution::host {
namespace {

// Host-owned byte datarefs cannot end past 1 << 20 bytes (1,048,576); setBytes enforces this.
constexpr int kMaxDataBytes = 1 << 20;

template <class T>
int copyOut(const std::vector<T>& source, T* out, int offset, int max) {
  const int size = static_cast<int>(source.size());
  if (out == nullptr) return size;
  if (offset < 0 || max <= 0 || offset >= size) return 0;
  const int n = std::min(max, size - offset);
  std::copy_n(source.begin() + offset, n, out);
  return n;
}

// The whole write is refused when any element falls outside the array.
template <class T>
void copyIn(std::vector<T>& target, const T* values, int offset, int count) {
  const int size = static_cast<int>(target.size());
  // With 8 elements, offset 6 and count 3, nothing is written, because 3 exceeds the 2 elements
  // left.
  if (values == nullptr || offset < 0 || count <= 0 || offset > size || count > size - offset) return;
  std::copy_n(values, count, target.begin() + offset);
}

bool has(const Dataref& d, int bit) { return (d.types & bit) != 0; }

// Writes to a dead, read-only or wrongly typed entry are silently dropped.
bool canWrite(const Dataref& d, int bit) { return d.alive && d.writable && has(d, bit); }

}  // namespace

// A taken name returns the existing id without changing its types or arrays. array_size sizes only
// the array types that are set.
int DatarefTable::define(const std::string& name, int types, int array_size) {
  if (int existing = find(name)) return existing;
  Dataref& d = entries_.emplace_back();
  d.name = name;
  d.types = types;
  if (types & xplmType_IntArray) d.ints.assign(static_cast<size_t>(array_size), 0);
  if (types & xplmType_FloatArray) d.floats.assign(static_cast<size_t>(array_size), 0.0f);
  const int id = size();
  by_name_[name] = id;
  return id;
}

// Always adds an entry, even for a taken name; duplicate reports that case. Lookups by name keep
// finding the earlier entry, while the caller gets the new id.
int DatarefTable::registerAccessor(const std::string& name, int types, bool writable,
                                   const DatarefAccessors& accessors, int owner, bool* duplicate) {
  const bool taken = find(name) != 0;
  if (duplicate) *duplicate = taken;
  Dataref& d = entries_.emplace_back();
  d.name = name;
  d.types = types;
  d.writable = writable;
  d.by_accessor = true;
  d.owner = owner;
  d.accessors = accessors;
  const int id = size();
  if (!taken) by_name_[name] = id;
  return id;
}

void DatarefTable::unregister(int id) {
  if (id < 1 || id > size()) return;
  Dataref& d = at(id);
  // Only live accessor entries are unregistered. The entry itself stays, so its handle remains
  // valid but reads give zero.
  if (!d.by_accessor || !d.alive) return;
  d.alive = false;
  d.accessors = {};
  auto it = by_name_.find(d.name);
  // The name is dropped only if it still points here, so unregistering a duplicate leaves the
  // original findable.
  if (it != by_name_.end() && it->second == id) by_name_.erase(it);
}

std::vector<std::string> DatarefTable::accessorsOwnedBy(int owner) const {
  std::vector<std::string> names;
  for (const Dataref& d : entries_)
    if (d.by_accessor && d.alive && d.owner == owner) names.push_back("dataref \"" + d.name + "\"");
  return names;
}

std::vector<std::string> DatarefTable::removeAccessorsOwnedBy(int owner) {
  // Names are gathered first because unregister clears alive, which accessorsOwnedBy checks.
  auto left = accessorsOwnedBy(owner);
  for (int id = 1; id <= size(); ++id)
    if (at(id).by_accessor && at(id).alive && at(id).owner == owner) unregister(id);
  return left;
}

int DatarefTable::find(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? 0 : it->second;
}

Dataref* DatarefTable::get(XPLMDataRef ref) {
  const auto id = reinterpret_cast<intptr_t>(ref);
  if (id < 1 || id > size()) return nullptr;
  return &at(static_cast<int>(id));
}

int DatarefTable::getInt(Dataref& d) {
  if (!d.alive || !has(d, xplmType_Int)) return 0;
  // A host-owned scalar is converted with static_cast, so 2.9 reads as 2 through getInt.
  if (!d.by_accessor) return static_cast<int>(d.scalar);
  // An accessor entry without a read callback for this type reads as 0.
  if (!d.accessors.read_int) return 0;
  PluginCallScope scope(context_, d.owner);
  return d.accessors.read_int(d.accessors.read_refcon);
}

float DatarefTable::getFloat(Dataref& d) {
  if (!d.alive || !has(d, xplmType_Float)) return 0.0f;
  if (!d.by_accessor) return static_cast<float>(d.scalar);
  if (!d.accessors.read_float) return 0.0f;
  PluginCallScope scope(context_, d.owner);
  return d.accessors.read_float(d.accessors.read_refcon);
}

double DatarefTable::getDouble(Dataref& d) {
  if (!d.alive || !has(d, xplmType_Double)) return 0.0;
  if (!d.by_accessor) return d.scalar;
  if (!d.accessors.read_double) return 0.0;
  PluginCallScope scope(context_, d.owner);
  return d.accessors.read_double(d.accessors.read_refcon);
}

void DatarefTable::setInt(Dataref& d, int value) {
  if (!canWrite(d, xplmType_Int)) return;
  if (d.by_accessor) {
    if (!d.accessors.write_int) return;
    PluginCallScope scope(context_, d.owner);
    d.accessors.write_int(d.accessors.write_refcon, value);
    return;
  }
  d.scalar = value;
  // on_write follows every host-owned scalar write, even one that stores the same value.
  if (d.on_write) d.on_write();
}

void DatarefTable::setFloat(Dataref& d, float value) {
  if (!canWrite(d, xplmType_Float)) return;
  if (d.by_accessor) {
    if (!d.accessors.write_float) return;
    PluginCallScope scope(context_, d.owner);
    d.accessors.write_float(d.accessors.write_refcon, value);
    return;
  }
  d.scalar = value;
  if (d.on_write) d.on_write();
}

void DatarefTable::setDouble(Dataref& d, double value) {
  if (!canWrite(d, xplmType_Double)) return;
  if (d.by_accessor) {
    if (!d.accessors.write_double) return;
    PluginCallScope scope(context_, d.owner);
    d.accessors.write_double(d.accessors.write_refcon, value);
    return;
  }
  d.scalar = value;
  if (d.on_write) d.on_write();
}

// Plug-in accessors are never handed a negative offset, count or length, nor a null source
// buffer for a write; they bounds-check the rest themselves.
int DatarefTable::getInts(Dataref& d, int* out, int offset, int max) {
  if (!d.alive || !has(d, xplmType_IntArray)) return 0;
  if (!d.by_accessor) return copyOut(d.ints, out, offset, max);
  if (!d.accessors.read_int_array || (out && (offset < 0 || max < 0))) return 0;
  PluginCallScope scope(context_, d.owner);
  // A length query passes nullptr, 0, 0 to the accessor, whatever offset and max the caller gave.
  return out ? d.accessors.read_int_array(d.accessors.read_refcon, out, offset, max)
             : d.accessors.read_int_array(d.accessors.read_refcon, nullptr, 0, 0);
}

int DatarefTable::getFloats(Dataref& d, float* out, int offset, int max) {
  if (!d.alive || !has(d, xplmType_FloatArray)) return 0;
  if (!d.by_accessor) return copyOut(d.floats, out, offset, max);
  if (!d.accessors.read_float_array || (out && (offset < 0 || max < 0))) return 0;
  PluginCallScope scope(context_, d.owner);
  return out ? d.accessors.read_float_array(d.accessors.read_refcon, out, offset, max)
             : d.accessors.read_float_array(d.accessors.read_refcon, nullptr, 0, 0);
}

int DatarefTable::getBytes(Dataref& d, void* out, int offset, int max) {
  if (!d.alive || !has(d, xplmType_Data)) return 0;
  if (d.by_accessor) {
    if (!d.accessors.read_data || (out && (offset < 0 || max < 0))) return 0;
    PluginCallScope scope(context_, d.owner);
    return out ? d.accessors.read_data(d.accessors.read_refcon, out, offset, max)
               : d.accessors.read_data(d.accessors.read_refcon, nullptr, 0, 0);
  }
  const int size = static_cast<int>(d.bytes.size());
  if (out == nullptr) return size;
  if (offset < 0 || max <= 0 || offset >= size) return 0;
  const int n = std::min(max, size - offset);
  std::memcpy(out, d.bytes.data() + offset, static_cast<size_t>(n));
  return n;
}

void DatarefTable::setInts(Dataref& d, const int* values, int offset, int count) {
  if (!canWrite(d, xplmType_IntArray)) return;
  if (d.by_accessor) {
    if (!d.accessors.write_int_array || !values || offset < 0 || count < 0) return;
    PluginCallScope scope(context_, d.owner);
    // const_cast is needed because the accessor callback type takes a non-const pointer.
    d.accessors.write_int_array(d.accessors.write_refcon, const_cast<int*>(values), offset, count);
    return;
  }
  // The copy lets on_write fire only when the contents changed. Rewriting the same values, or a
  // write copyIn refuses, triggers nothing.
  const std::vector<int> before = d.ints;
  copyIn(d.ints, values, offset, count);
  if (d.on_write && d.ints != before) d.on_write();
}

void DatarefTable::setFloats(Dataref& d, const float* values, int offset, int count) {
  if (!canWrite(d, xplmType_FloatArray)) return;
  if (d.by_accessor) {
    if (!d.accessors.write_float_array || !values || offset < 0 || count < 0) return;
    PluginCallScope scope(context_, d.owner);
    d.accessors.write_float_array(d.accessors.write_refcon, const_cast<float*>(values), offset,
                                  count);
    return;
  }
  const std::vector<float> before = d.floats;
  copyIn(d.floats, values, offset, count);
  if (d.on_write && d.floats != before) d.on_write();
}

void DatarefTable::setBytes(Dataref& d, const void* values, int offset, int count) {
  if (!canWrite(d, xplmType_Data)) return;
  if (d.by_accessor) {
    if (!d.accessors.write_data || !values || offset < 0 || count < 0) return;
    PluginCallScope scope(context_, d.owner);
    d.accessors.write_data(d.accessors.write_refcon, const_cast<void*>(values), offset, count);
    return;
  }
  // Host-owned bytes may grow but may not leave a gap: with 10 bytes, offset 10 and count 5 grows
  // the buffer to 15, while offset 11 is refused. Comparing count with kMaxDataBytes - offset caps
  // the end without computing offset + count.
  if (values == nullptr || offset < 0 || count < 0 || offset > static_cast<int>(d.bytes.size()) ||
      count > kMaxDataBytes - offset)
    return;
  if (d.bytes.size() < static_cast<size_t>(offset + count)) d.bytes.resize(static_cast<size_t>(offset + count));
  std::memcpy(d.bytes.data() + offset, values, static_cast<size_t>(count));
  // Unlike the array setters, this calls on_write even when the bytes did not change.
  if (d.on_write) d.on_write();
}

}  // namespace aerolocution::host
