// Paths in log lines: between double quotes, with '&' before any '"' or '&' inside.
#pragma once
#include <filesystem>
#include <iomanip>
#include <sstream>
#include <string>

inline std::string quotedPath(std::filesystem::path const& path) {
  std::ostringstream text;
  text << std::quoted(path.string(), '"', '&');
  return text.str();
}
