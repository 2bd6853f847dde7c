// Copies host answers into the caller's fixed-size C buffers without overrunning them.
#pragma once
#include <cstring>
#include <string>

namespace aerolocution::host {

inline void copyToBuffer(char* out, const std::string& text, size_t capacity) {
  if (out == nullptr || capacity == 0) return;
  const size_t n = std::min(text.size(), capacity - 1);
  std::memcpy(out, text.data(), n);
  out[n] = '\0';
}

}  // namespace aerolocution::host
