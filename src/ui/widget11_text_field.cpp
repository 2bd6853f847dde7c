/*
 * A one-line editable text box. The selection runs from selectionStart to selectionEnd, and anchor
 * marks where a mouse drag began. Every edit or move re-clamps the indices and recomputes their
 * pixel offsets, which draw uses for the caret and the highlight. Typing, deleting, cut and paste
 * call onChange through changed(), while Return or Enter calls onEnter.
 */
#include "ui/widget11_text_field.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

#include "platform/clipboard.h"
#include "ui/round_rect.h"
#include "xplm/XPLMDefs.h"
#include "xplm/XPLMGraphics.h"

namespace {

enum VirtualKey : unsigned char {
  kBackspace = 0x08,
  kReturn = 0x0D,
  kLeft = 0x25,
  kUp = 0x26,
  kRight = 0x27,
  kDown = 0x28,
  kDelete = 0x2E,
  kA = 0x41,
  kC = 0x43,
  kV = 0x56,
  kX = 0x58,
  kEnter = 0xBB,
};

// Width in pixels of the first `count` characters of `text`.
float measure(std::string const& text, size_t count) {
  return XPLMMeasureString(xplmFont_Proportional, text.c_str(), static_cast<int>(count));
}

}  // namespace

Widget11TextField::Widget11TextField() { recomputeCursor(); }

// The owner may have shortened `text` under the selection: keep both ends inside it.
void Widget11TextField::clampSelection() {
  selectionEnd = std::min(selectionEnd, text.size());
  selectionStart = std::min(selectionStart, selectionEnd);
  anchor = std::min(anchor, text.size());
}

// Clamps first, so measure never reads past the end of the text.
void Widget11TextField::recomputeCursor() {
  clampSelection();
  selectionStartX = measure(text, selectionStart);
  selectionEndX = measure(text, selectionEnd);
}

void Widget11TextField::eraseSelection() {
  if (selectionStart < selectionEnd) text.erase(selectionStart, selectionEnd - selectionStart);
  selectionEnd = selectionStart;
}

// onChange runs before the recompute so that any change the owner makes to `text` is clamped and
// measured.
void Widget11TextField::changed() {
  if (onChange) onChange();
  recomputeCursor();
}

void Widget11TextField::draw() {
  XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
  float box[3];
  float textColor[3] = {113 / 255.0f, 120 / 255.0f, 128 / 255.0f};
  auto set = [](float* out, int r, int g, int b) {
    out[0] = r / 255.0f;
    out[1] = g / 255.0f;
    out[2] = b / 255.0f;
  };
  const bool focused = enabled && keyboardFocus;
  if (focused) {
    set(box, 255, 255, 255);
    set(textColor, 13, 19, 26);
  } else if (enabled) {
    set(box, 71, 79, 89);
  } else {
    set(box, 18, 21, 27);
  }
  glColor3fv(box);
  const float left = static_cast<float>(x);
  const float bottom = static_cast<float>(y);
  // The box is a fixed 20 px tall. The text and caret are inset 5 px from its left.
  drawRoundRect(left, bottom + 20, left + static_cast<float>(getWidth()), bottom);
  if (focused) {
    if (selectionStart == selectionEnd) {
      XPLMDrawString(textColor, static_cast<int>(static_cast<float>(x) + selectionStartX + 5.0f), y + 7, "|", nullptr,
                     xplmFont_Proportional);
    } else {
      glColor3f(22 / 255.0f, 120 / 255.0f, 181 / 255.0f);
      glBegin(GL_TRIANGLE_STRIP);
      glVertex2f(left + selectionEndX + 5, bottom + 17);
      glVertex2f(left + selectionEndX + 5, bottom + 3);
      glVertex2f(left + selectionStartX + 5, bottom + 17);
      glVertex2f(left + selectionStartX + 5, bottom + 3);
      glEnd();
    }
  }
  XPLMDrawString(textColor, x + 5, y + 7, text.c_str(), nullptr, xplmFont_Proportional);
}

bool Widget11TextField::mouseClick(int px, int, int status) {
  size_t index = 0;
  float best = INFINITY;
  // Chooses the character boundary nearest the click, 2 px left of px. Boundaries run up to
  // text.size(), so the caret can sit after the last character. For "ab" with boundaries at 0, 7
  // and 14 px, an offset of 9 gives index 1.
  const float offset = static_cast<float>(px - 2 - x);
  for (size_t i = 0; i <= text.size(); ++i) {
    const float distance = std::fabs(offset - measure(text, i));
    if (distance < best) {
      best = distance;
      index = i;
    }
  }
  // A press sets the caret and the anchor; a drag or release extends the selection from the anchor
  // to the boundary under the pointer.
  if (status == 1) {
    anchor = selectionStart = selectionEnd = index;
  } else if (status == 2 || status == 3) {
    selectionStart = std::min(index, anchor);
    selectionEnd = std::max(index, anchor);
  }
  recomputeCursor();
  return true;
}

void Widget11TextField::keyPress(char key, int flags, unsigned char virtualKey) {
  clampSelection();
  // Checked before the key-down test, so onEnter runs on each event carrying one of these keys.
  if (virtualKey == kReturn || virtualKey == kEnter) {
    if (onEnter) onEnter();
    return;
  }
  if ((flags & xplm_DownFlag) == 0) return;
  const bool shift = (flags & xplm_ShiftFlag) != 0;
  const bool control = (flags & xplm_ControlFlag) != 0;
  switch (virtualKey) {
    // With a selection, removes it; otherwise removes the character before the caret.
    case kBackspace:
      if (selectionStart < selectionEnd) {
        text.erase(selectionStart, selectionEnd - selectionStart);
      } else if (selectionStart > 0) {
        selectionStart -= 1;
        text.erase(selectionStart, 1);
      }
      selectionEnd = selectionStart;
      changed();
      return;
    case kDelete:
      if (selectionStart < selectionEnd)
        text.erase(selectionStart, selectionEnd - selectionStart);
      else if (selectionStart < text.size())
        text.erase(selectionStart);
      selectionEnd = selectionStart;
      changed();
      return;
    // Left moves the selection's start and Right its end; without shift, the selection collapses
    // to that point. Up and Down jump to the start and end of the text.
    case kLeft:
      selectionStart = selectionStart > 0 ? selectionStart - 1 : 0;
      if (!shift) selectionEnd = selectionStart;
      recomputeCursor();
      return;
    case kUp:
      selectionStart = 0;
      if (!shift) selectionEnd = 0;
      recomputeCursor();
      return;
    case kRight:
      if (selectionEnd < text.size()) selectionEnd += 1;
      if (!shift) selectionStart = selectionEnd;
      recomputeCursor();
      return;
    case kDown:
      selectionEnd = text.size();
      if (!shift) selectionStart = text.size();
      recomputeCursor();
      return;
    default:
      break;
  }
  if (control) {
    switch (virtualKey) {
      case kA:
        selectAll();
        return;
      case kC:
        copy();
        return;
      case kV:
        paste();
        return;
      case kX:
        cut();
        return;
      default:
        break;
    }
  }
  // Every other key-down event replaces the selection with `key` and puts the caret after it.
  eraseSelection();
  text.insert(selectionStart, 1, key);
  selectionStart = selectionEnd = selectionStart + 1;
  changed();
}

void Widget11TextField::cut() {
  clampSelection();
  if (selectionStart >= selectionEnd) return;
  setClipboard(text.substr(selectionStart, selectionEnd - selectionStart));
  eraseSelection();
  changed();
}

void Widget11TextField::copy() const {
  // Being const it cannot clamp, so it checks the bounds itself.
  if (selectionStart < selectionEnd && selectionEnd <= text.size()) setClipboard(text.substr(selectionStart, selectionEnd - selectionStart));
}

void Widget11TextField::paste() {
  clampSelection();
  eraseSelection();
  const std::string pasted = getClipboard();
  text.insert(selectionStart, pasted);
  // The caret lands after the pasted text; an empty clipboard just erases the selection.
  selectionStart = selectionEnd = selectionStart + pasted.size();
  changed();
}

void Widget11TextField::selectAll() {
  selectionStart = 0;
  selectionEnd = text.size();
  recomputeCursor();
}
