/*
 * Registers a plug-in value with the host as a dataref and routes the host's read and write
 * callbacks back to the owning DatarefProvider. The object's address is passed as both refcons,
 * and providerOf casts it back inside each static callback. Each T fills in one pair of callbacks
 * and leaves the others null. Getter and setter calls run inside guarded, with a fallback result
 * of 0, 0.0f or an empty string.
 */
#include "sim/dataref_provider.h"

#include <algorithm>
#include <cstring>
#include <type_traits>
#include <utility>

#include "sim/guarded.h"
#include "sim/logging.h"

namespace {

// Maps each supported T to the host type it is published as; bool goes out as an int.
template <class T>
struct Published;

template <>
struct Published<bool> {
  static constexpr XPLMDataTypeID type = xplmType_Int;
};
template <>
struct Published<float> {
  static constexpr XPLMDataTypeID type = xplmType_Float;
};
template <>
struct Published<std::string> {
  static constexpr XPLMDataTypeID type = xplmType_Data;
};

template <class T>
DatarefProvider<T>& providerOf(void* reference) {
  return *static_cast<DatarefProvider<T>*>(reference);
}

}  // namespace

template <class T>
DatarefProvider<T>::DatarefProvider(std::string name, std::function<T()> getter,
                                    std::function<void(T)> setter)
    : getter(std::move(getter)), setter(std::move(setter)) {
  // Only the pair that matches T is set; the host gets null for every other form.
  XPLMGetDatai_f readInt = nullptr;
  XPLMSetDatai_f writeInt = nullptr;
  XPLMGetDataf_f readFloat = nullptr;
  XPLMSetDataf_f writeFloat = nullptr;
  XPLMGetDatab_f readData = nullptr;
  XPLMSetDatab_f writeData = nullptr;
  if constexpr (std::is_same_v<T, bool>) {
    readInt = &read_bool;
    writeInt = &write_bool;
  } else if constexpr (std::is_same_v<T, float>) {
    readFloat = &read_float;
    writeFloat = &write_float;
  } else {
    readData = &read_string;
    writeData = &write_string;
  }
  // The writable flag comes from the member, because the setter parameter has already been moved
  // from. `this` is the refcon for both reads and writes, which is why the object must stay at one
  // address.
  handle = XPLMRegisterDataAccessor(name.c_str(), Published<T>::type, this->setter ? 1 : 0, readInt,
                                    writeInt, readFloat, writeFloat, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr, readData, writeData, this, this);
}

template <class T>
DatarefProvider<T>::~DatarefProvider() {
  // Unregistering first stops the host from calling back into the object being destroyed.
  XPLMUnregisterDataAccessor(handle);
}

template <class T>
int DatarefProvider<T>::read_bool(void* reference) {
  // All six callbacks exist in every instantiation. The if constexpr makes the ones for another T
  // return 0 or do nothing.
  if constexpr (std::is_same_v<T, bool>)
    return guarded(xplog, "a dataref read", [&] { return providerOf<T>(reference).getter() ? 1 : 0; }, 0);
  return 0;
}

template <class T>
void DatarefProvider<T>::write_bool(void* reference, int value) {
  if constexpr (std::is_same_v<T, bool>) {
    auto& provider = providerOf<T>(reference);
    // The host's int becomes a bool by a nonzero test, so writing 2 sets true.
    if (provider.setter) guarded(xplog, "a dataref write", [&] { provider.setter(value != 0); });
  }
}

template <class T>
float DatarefProvider<T>::read_float(void* reference) {
  if constexpr (std::is_same_v<T, float>)
    return guarded(xplog, "a dataref read", providerOf<T>(reference).getter, 0.0f);
  return 0.0f;
}

template <class T>
void DatarefProvider<T>::write_float(void* reference, float value) {
  if constexpr (std::is_same_v<T, float>) {
    auto& provider = providerOf<T>(reference);
    if (provider.setter) guarded(xplog, "a dataref write", [&] { provider.setter(value); });
  }
}

template <class T>
int DatarefProvider<T>::read_string(void* reference, void* out, int offset, int maxLength) {
  if constexpr (std::is_same_v<T, std::string>) {
    auto text = guarded(xplog, "a dataref read", providerOf<T>(reference).getter, std::string());
    // A null buffer asks for the length: a 12-byte string returns 12.
    if (out == nullptr) return static_cast<int>(text.size());
    // The host passes no negative offset or length; treat one as asking for nothing.
    if (offset < 0 || maxLength <= 0 || static_cast<std::size_t>(offset) >= text.size()) return 0;
    // Example: with 10 bytes of text, offset 4 and maxLength 100, 6 bytes are copied; offset 10
    // copies none.
    std::size_t const count = std::min(text.size() - offset, static_cast<std::size_t>(maxLength));
    std::memcpy(out, text.data() + offset, count);
    return static_cast<int>(count);
  }
  return 0;
}

template <class T>
void DatarefProvider<T>::write_string(void* reference, void* in, int, int length) {
  if constexpr (std::is_same_v<T, std::string>) {
    auto& provider = providerOf<T>(reference);
    // The offset is ignored, so each write replaces the whole string with the `length` bytes
    // given.
    if (!provider.setter || in == nullptr || length < 0) return;
    guarded(xplog, "a dataref write", [&] {
      provider.setter(std::string(static_cast<char const*>(in), static_cast<std::size_t>(length)));
    });
  }
}

// The member definitions exist only in this file, so these explicit instantiations are the ones
// the header's extern declarations depend on.
template class DatarefProvider<bool>;
template class DatarefProvider<float>;
template class DatarefProvider<std::string>;
