/*
 * Filters text byte by byte for the log, keeping everything but control bytes.
 */
#include "update/log_text.h"

std::string withoutControlCharacters(std::string_view text) {
  std::string kept;
  kept.reserve(text.size());
  for (char const c : text) {
    auto const byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) kept += c;
  }
  return kept;
}
