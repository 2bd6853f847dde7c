// The update service's reply, whatever a server sends: reading it never throws, a reply
// that is no usable JSON gives no texts, and every text it gives is within the bounds the
// notice and the About window rely on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

#include "update/update_reply.h"

namespace {
bool fits(std::string const& text, std::size_t maxLines) {
  std::size_t lines = 1;
  std::size_t characters = 0;
  for (char const c : text) {
    if (c == '\n') {
      ++lines;
      characters = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80 && ++characters > kMaxReplyLineCharacters) {
      return false;
    }
  }
  return lines <= maxLines;
}

[[noreturn]] void fail(char const* what, std::string const& log) {
  std::cerr << what << "\n" << log;
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size) {
  std::ostringstream log;
  auto const info = parseUpdateReply(std::string_view(reinterpret_cast<char const*>(data), size), log);
  if (!info.success && (!info.features.empty() || !info.download_url.empty() || !info.display_version.empty()))
    fail("a refused reply gave texts", log.str());
  if (!fits(info.features, kMaxFeatureLines)) fail("release notes beyond their bounds", log.str());
  if (!fits(info.display_version, 1)) fail("version text beyond its bounds", log.str());
  if (!fits(info.download_url, 1)) fail("address beyond its bounds", log.str());
  return 0;
}
