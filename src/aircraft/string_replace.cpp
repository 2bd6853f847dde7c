#include "aircraft/string_replace.h"

void string_replace_all(std::string& text, const std::string& from, const std::string& to) {
  if (from.empty()) return;
  auto position = text.find(from);
  while (position != std::string::npos) {
    text.replace(position, from.size(), to);
    position = text.find(from, position + 1);
  }
}
