// A path as log lines write it: between double quotes, with an ampersand before any
// double quote or ampersand inside it.
#pragma once

#include <filesystem>
#include <string>

inline std::string quotedPath(std::filesystem::path const& path) {
  std::string quoted = "\"";
  for (char c : path.string()) {
    if (c == '"' || c == '&') quoted += '&';
    quoted += c;
  }
  return quoted + '"';
}
