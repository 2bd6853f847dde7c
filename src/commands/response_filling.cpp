/*
 * Splits a template at its last "%", so placeholders are filled from the right.
 */
#include "commands/response_filling.h"

PlaceholderCut cutAtLastPlaceholder(const std::string& text) {
  const std::size_t mark = text.rfind('%');
  if (mark == std::string::npos) return {text, ""};
  return {text.substr(0, mark), text.substr(mark + 1)};
}
