// The update service's reply, read into what the notice and the About window show. The
// texts come from the network: each is bounded in lines and in characters per line before
// anything draws it.
#pragma once
#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>

#include "update/update_information.h"

// The most a shown text of the reply may hold.
inline constexpr std::size_t kMaxFeatureLines = 40;
inline constexpr std::size_t kMaxReplyLineCharacters = 120;

// The first `maxLines` lines of `text` (split at '\n'), each cut to `maxLineCharacters`
// characters (UTF-8 code points, never split). A cut line, and the last line kept when
// lines were left out, ends in an ellipsis "…" within those limits.
std::string boundedText(std::string_view text, std::size_t maxLines, std::size_t maxLineCharacters);

// Reads a reply body: success with the version and the bounded texts when it is JSON with
// a version that fits a version code. Logs what it found to `out`, control characters
// removed. Never throws for any body.
UpdateInformation parseUpdateReply(std::string_view reply, std::ostream& out);
