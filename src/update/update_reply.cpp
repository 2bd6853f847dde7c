/*
 * Turns the body of an update reply into an UpdateInformation. parseUpdateReply parses the JSON,
 * checks through replyVersion that the version fits an int, then passes each network text through
 * boundedText, which walks the text line by line and lets appendLine cut each line. Only a parsed
 * reply with a fitting version sets success; any other body keeps the default result and logs one
 * line. Every logged text passes through withoutControlCharacters first.
 */
#include "update/update_reply.h"

#include <climits>
#include <cmath>
#include <optional>

#include <nlohmann/json.hpp>

#include "parser/utf8_text.h"
#include "sim/json_get.h"
#include "sim/json_text.h"
#include "update/log_text.h"

namespace {

// `line` within `maxCharacters`, with an ellipsis at its end when cut or when `marked`.
void appendLine(std::string& out, std::string_view line, std::size_t maxCharacters, bool marked) {
  // shortenedText handles unmarked lines. It adds an ellipsis only when it cuts.
  if (!marked) {
    out += shortenedText(line, maxCharacters);
    return;
  }
  // With no room at all, even the ellipsis would break the limit, so nothing is added.
  if (maxCharacters == 0) return;
  // One character is kept free for the ellipsis. With a limit of 120, a 200-character line keeps
  // 119 characters plus "…", and a 5-character line keeps all 5 plus "…". prefixBytes turns the
  // character count into a byte length, so no UTF-8 sequence is split.
  std::size_t const room = std::min(characterCount(line), maxCharacters - 1);
  out += line.substr(0, prefixBytes(line, room));
  out += kEllipsis;
}

// The reply's version code; nothing when its number does not fit an int (a cast would wrap
// it round to some other version).
std::optional<int> replyVersion(nlohmann::json const& reply) {
  if (reply.is_object()) {
    auto const found = reply.find("version");
    if (found != reply.end() && found->is_number()) {
      // Rounding first tests the value the int conversion would land on. A NaN fails both
      // comparisons and is refused as well, and so is 3e9, which would otherwise wrap.
      double const rounded = std::nearbyint(found->get<double>());
      if (!(rounded >= INT_MIN && rounded <= INT_MAX)) return std::nullopt;
    }
  }
  // The code also reaches here when the reply is not an object or its version is absent or not a
  // number. json_get then decides, with 0 as its fallback.
  return json_get<int>(reply, "version", 0);
}

}  // namespace

std::string boundedText(std::string_view text, std::size_t maxLines, std::size_t maxLineCharacters) {
  std::string out;
  std::size_t lines = 0;
  std::size_t start = 0;
  // Trace of "a\nb\nc" with maxLines 2. "a" is kept and followed by '\n'. "b" is the last line
  // allowed while more text follows, so it is marked and becomes "b…". The result is "a\nb…". With
  // maxLines 0 the loop never runs and the result is empty.
  while (lines < maxLines) {
    std::size_t const newline = text.find('\n', start);
    std::string_view const line = text.substr(start, newline == std::string_view::npos ? text.npos : newline - start);
    // A newline that ends the text starts no line of its own.
    bool const last = newline == std::string_view::npos || newline + 1 == text.size();
    ++lines;
    appendLine(out, line, maxLineCharacters, !last && lines == maxLines);
    if (last) break;
    // No separator is added after the last line kept, so a bounded text never ends in '\n'.
    if (lines < maxLines) out += '\n';
    start = newline + 1;
  }
  return out;
}

UpdateInformation parseUpdateReply(std::string_view reply, std::ostream& out) {
  UpdateInformation result;
  std::string error;
  auto const json = parseJsonText(std::string(reply), error);
  // is_null is the only failure test here, so a body that is the JSON literal null is treated as
  // unparsed too.
  std::optional<int> const version = json.is_null() ? std::nullopt : replyVersion(json);
  if (json.is_null()) {
    out << "Failed to parse update check response: " << withoutControlCharacters(error) << "\n";
    return result;
  }
  if (!version) {
    out << "Update check response refused: its version does not fit a version code\n";
    return result;
  }
  result.version = *version;
  // The address may hold a single line only.
  result.download_url = boundedText(json_get<std::string>(json, "download_url", ""), 1, kMaxReplyLineCharacters);
  result.features =
      boundedText(json_get<std::string>(json, "features", ""), kMaxFeatureLines, kMaxReplyLineCharacters);
  // Without display_version, the version code itself is shown: 30201 becomes "30201".
  result.display_version = boundedText(json_get<std::string>(json, "display_version", std::to_string(result.version)),
                                       1, kMaxReplyLineCharacters);
  result.success = true;
  out << "Latest version:" << result.version << "\n"
      << "Display version: " << withoutControlCharacters(result.display_version) << "\n"
      << "URL: " << withoutControlCharacters(result.download_url) << "\n"
      << "Features: " << withoutControlCharacters(result.features) << "\n";
  return result;
}
