/*
 * Fits windows and text to the screen bounds the host reports: the tallest content a window may
 * have, a cap on a text widget's height, hard wrapping by character count, and moving a window
 * rectangle back on screen without resizing it.
 */
#include "ui/screen_fit.h"

#include <algorithm>

#include "parser/utf8_text.h"
#include "xplm/XPLMDisplay.h"

namespace {
constexpr int kWindowFrame = 40;

// Appends `line` to `out` in pieces of at most `maxCharacters` characters, each but the last
// followed by a line break.
void appendWrapped(std::string& out, std::string_view line, std::size_t maxCharacters) {
  for (std::size_t fits = prefixBytes(line, maxCharacters); fits < line.size();
       fits = prefixBytes(line, maxCharacters)) {
    // A blank just after the piece ends it as well as one inside it.
    std::size_t const blank = line.rfind(' ', fits);
    // A blank at 0 would make an empty piece, so the cut falls at the character limit instead;
    // e.g. "abc def" with limit 5 breaks at the blank into "abc" and "def".
    bool const atBlank = blank != std::string_view::npos && blank > 0;
    out += line.substr(0, atBlank ? blank : fits);
    out += '\n';
    line.remove_prefix(atBlank ? blank + 1 : fits);
  }
  out += line;
}
}  // namespace

int tallestWindowContent() {
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetScreenBoundsGlobal(&left, &top, &right, &bottom);
  return std::max(top - bottom - kWindowFrame, 0);
}

void fitTextToScreen(Widget11Text& text, LayoutObject const& root) {
  int const excess = root.getMinimumSize().second - tallestWindowContent();
  // E.g. a root needing 900 px on 800 px of room shrinks the text's 400 px to 300, never below one
  // line.
  if (excess > 0) text.maxHeight = std::max(text.lineHeight, text.getMinimumSize().second - excess);
}

std::string wrappedLines(std::string_view text, std::size_t maxLineCharacters) {
  if (maxLineCharacters == 0) return std::string(text);
  std::string out;
  out.reserve(text.size());
  for (;;) {
    std::size_t const newline = text.find('\n');
    appendWrapped(out, text.substr(0, newline), maxLineCharacters);
    if (newline == std::string_view::npos) return out;
    out += '\n';
    text.remove_prefix(newline + 1);
  }
}

void keepOnScreen(int& left, int& top, int& right, int& bottom) {
  int screenLeft = 0, screenTop = 0, screenRight = 0, screenBottom = 0;
  XPLMGetScreenBoundsGlobal(&screenLeft, &screenTop, &screenRight, &screenBottom);
  int const width = right - left;
  int const height = top - bottom;
  // A window larger than the screen ends up against its left and top edges.
  left = std::max(screenLeft, std::min(left, screenRight - width));
  top = std::min(screenTop, std::max(top, screenBottom + height));
  right = left + width;
  bottom = top - height;
}
