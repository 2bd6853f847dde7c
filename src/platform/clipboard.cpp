#include "clipboard.h"

namespace {
// Only the simulator's main thread uses the clipboard.
std::string& clipboardText() {
  static std::string text;
  return text;
}
}  // namespace

std::string getClipboard() { return clipboardText(); }

void setClipboard(std::string const& text) { clipboardText() = text; }
