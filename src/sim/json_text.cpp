/*
 * Writes a value as one line by walking it recursively. Objects and arrays go member by member
 * with fixed separators, strings through the library's own escaping, and floats through to_chars.
 * parseJsonText wraps the library parser, so a syntax error becomes a shortened message instead of
 * an exception.
 */
#include "sim/json_text.h"

#include <charconv>
#include <cmath>

#include "parser/utf8_text.h"

namespace {
void appendString(std::string& out, std::string const& text) {
  // Dumping a value that holds only the string gives it quoted and escaped. The replace handler
  // substitutes a replacement character for invalid UTF-8 instead of throwing, and ensure_ascii
  // false leaves other characters unescaped.
  out += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void append(std::string& out, nlohmann::json const& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::object: {
      out += '{';
      bool first = true;
      // nlohmann::json keeps object members in a std::map of strings, so items() yields the keys
      // in byte order.
      for (auto const& member : value.items()) {
        if (!first) out += ", ";
        first = false;
        appendString(out, member.key());
        out += ": ";
        append(out, member.value());
      }
      out += '}';
      return;
    }
    case nlohmann::json::value_t::array: {
      out += '[';
      bool first = true;
      for (auto const& element : value) {
        if (!first) out += ", ";
        first = false;
        append(out, element);
      }
      out += ']';
      return;
    }
    case nlohmann::json::value_t::string:
      appendString(out, value.get_ref<std::string const&>());
      return;
    case nlohmann::json::value_t::number_float: {
      double const number = value.get<double>();
      // NaN and the infinities have no JSON form, so they become null.
      if (!std::isfinite(number)) {
        out += "null";
        return;
      }
      // Like printf's "%.17g", but never in a locale's decimal comma.
      char digits[40];
      // General format with 17 significant digits reads back as the same double, e.g. 0.1 is
      // written 0.10000000000000001. Forty characters hold the longest such number with its sign,
      // point and exponent.
      auto const end = std::to_chars(digits, digits + sizeof digits, number,
                                     std::chars_format::general, 17).ptr;
      out.append(digits, end);
      return;
    }
    case nlohmann::json::value_t::number_integer:
    case nlohmann::json::value_t::number_unsigned:
    case nlohmann::json::value_t::boolean:
      out += value.dump();
      return;
    // Null, discarded and binary values all come out as null.
    default:
      out += "null";
      return;
  }
}
}  // namespace

std::string toJsonText(nlohmann::json const& value) {
  std::string out;
  append(out, value);
  return out;
}

nlohmann::json parseJsonText(std::string const& text, std::string& error) {
  error.clear();
  try {
    return nlohmann::json::parse(text);
  } catch (nlohmann::json::exception const& e) {
    error = shortenedText(e.what(), kMaxJsonErrorCharacters);
    return nullptr;
  }
}
