/*
 * Parses and runs the script steps that act on windows the way a user would. parseWindowStep turns
 * a verb and the text after it into a ScriptStep. It checks titles, coordinates and key text at
 * that point, so a bad script line fails before anything runs. runWindowStep later replays the
 * step against a HeadlessHost: it finds the window by title among those the host lists and sends
 * clicks and keys through the host's input calls. The same keysOf that checks key text during
 * parsing expands it again when the step runs.
 */
#include "window_steps.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

namespace aerolocution::host {
namespace {

// Splits off a leading title, quoted when it holds spaces; false on an unclosed quote.
bool takeTitle(const std::string& text, std::string& title, std::string& rest) {
  // A quoted title may hold spaces, and the text after the closing quote becomes the rest; for
  // example `"Flight Log" 10 20` gives the title Flight Log and the rest `10 20` once leading
  // spaces are trimmed.
  if (!text.empty() && text[0] == '"') {
    const auto close = text.find('"', 1);
    if (close == std::string::npos) return false;
    title = text.substr(1, close - 1);
    rest = text.substr(close + 1);
  } else {
    // An unquoted title runs up to the first space; when there is no space, the whole text is the
    // title and the rest is empty.
    const auto space = text.find(' ');
    title = text.substr(0, space);
    rest = space == std::string::npos ? "" : text.substr(space + 1);
  }
  const auto first = rest.find_first_not_of(' ');
  rest = first == std::string::npos ? "" : rest.substr(first);
  // An empty title is refused, whether it comes from empty input or from a closed pair of quotes
  // with nothing between them.
  return !title.empty();
}

// Accepts only a whole decimal number within plus or minus 100000 with nothing after it, so "12 "
// and "1.5" fail because end stops short of the terminator; out is written only on success.
bool parseInt(const std::string& text, int& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long v = std::strtol(text.c_str(), &end, 10);
  if (end == nullptr || *end != '\0' || v < -100000 || v > 100000) return false;
  out = static_cast<int>(v);
  return true;
}

// The newest visible window of that title; null when there is none.
const WindowState* findWindow(const std::vector<WindowState>& windows, const std::string& title) {
  // The loop keeps the last match, so list order decides which window wins; the returned pointer
  // points into `windows` and is valid only while that vector lives.
  const WindowState* found = nullptr;
  for (const auto& w : windows)
    if (w.visible && w.title == title) found = &w;
  return found;
}

struct Key {
  char key;
  char virtual_key;
};

// The host's virtual key codes follow ASCII for letters (upper case), digits and space.
bool keysOf(const std::string& text, std::vector<Key>& keys) {
  // Named keys are tried at each position before single characters, so "<enter>" yields one key,
  // while an incomplete "<enter" falls through and is read as separate characters.
  static const struct {
    const char* name;
    Key key;
  } named[] = {{"<enter>", {'\r', 0x0D}}, {"<tab>", {'\t', 0x09}}, {"<backspace>", {'\b', 0x08}},
               {"<escape>", {0x1B, 0x1B}}};
  for (size_t i = 0; i < text.size();) {
    bool matched = false;
    for (const auto& n : named) {
      if (text.compare(i, std::char_traits<char>::length(n.name), n.name) == 0) {
        keys.push_back(n.key);
        i += std::char_traits<char>::length(n.name);
        matched = true;
        break;
      }
    }
    if (matched) continue;
    // Any other character must be printable ASCII, or the whole text fails; 'a' becomes {'a','A'},
    // '5' becomes {'5','5'} and '.' becomes {'.',0}, since only letters, digits and space get a
    // virtual key.
    const unsigned char c = static_cast<unsigned char>(text[i++]);
    if (c < 0x20 || c > 0x7e) return false;
    const char vk = std::isalnum(c) || c == ' ' ? static_cast<char>(std::toupper(c)) : 0;
    keys.push_back({static_cast<char>(c), vk});
  }
  // Empty text yields no keys and is refused.
  return !keys.empty();
}

}  // namespace

bool parseWindowStep(const std::string& verb, const std::string& rest, ScriptStep& step, std::string& error,
                     bool& is_window_step) {
  using Kind = ScriptStep::Kind;
  // Set before the checks, so a known verb with bad arguments reports true here while returning
  // false with an error.
  is_window_step = true;
  if (verb == "screenshot") {
    // The comma expression sets the error and returns false in one statement.
    if (rest.empty()) return error = "screenshot needs a PNG file", false;
    step.kind = Kind::Screenshot;
    // The quotes around the file name are stripped only when both are present; a lone quote stays
    // part of the name.
    step.target = rest.size() >= 2 && rest.front() == '"' && rest.back() == '"' ? rest.substr(1, rest.size() - 2) : rest;
    return true;
  }
  if (verb == "windows") {
    if (!rest.empty()) return error = "windows takes nothing more", false;
    step.kind = Kind::Windows;
    return true;
  }
  if (verb == "click") {
    std::string after;
    if (!takeTitle(rest, step.target, after)) return error = "click needs a window title", false;
    // After the title there must be two whole numbers separated by exactly one space.
    const auto space = after.find(' ');
    if (space == std::string::npos || !parseInt(after.substr(0, space), step.x) ||
        !parseInt(after.substr(space + 1), step.y))
      return error = "click needs a title and whole x and y", false;
    step.kind = Kind::Click;
    return true;
  }
  if (verb == "key") {
    std::vector<Key> keys;
    // The key text stays in step.value and is expanded again at run time; the keys gathered here
    // serve only to check it.
    if (!takeTitle(rest, step.target, step.value) || !keysOf(step.value, keys))
      return error = "key needs a window title and printable text", false;
    step.kind = Kind::Key;
    return true;
  }
  // An unknown verb sets no error, so the caller can try other kinds of step.
  is_window_step = false;
  return false;
}

StepResult runWindowStep(HeadlessHost& host, const ScriptStep& step) {
  using Kind = ScriptStep::Kind;
  switch (step.kind) {
    case Kind::Screenshot: {
      // Draws first, so the image shows the windows as they are now.
      host.drawWindows();
      std::string error;
      if (!host.saveScreenshot(step.target, error)) return {false, error};
      return {};
    }
    case Kind::Windows: {
      std::string out;
      for (const auto& w : host.windows())
        out += "\"" + w.title + "\" " + (w.visible ? "visible" : "hidden") + " left " + std::to_string(w.left) +
               " top " + std::to_string(w.top) + " right " + std::to_string(w.right) + " bottom " +
               std::to_string(w.bottom) + (w.has_focus ? " focus" : "") + "\n";
      // One line per window, such as `"Log" visible left 100 top 500 right 400 bottom 200 focus`.
      return {true, "", out.empty() ? "no windows\n" : out};
    }
    case Kind::Click: {
      host.drawWindows();  // the windows lay out their widgets when drawn
      const auto windows = host.windows();
      const WindowState* w = findWindow(windows, step.target);
      if (w == nullptr) return {false, "no open window \"" + step.target + "\""};
      // x and y count from the window's bottom-left corner and must fall inside its size; for left
      // 100, right 400, bottom 200, top 500 the width is 300, so x 299 passes, x 300 is refused,
      // and (10, 20) is delivered at (110, 220).
      if (step.x < 0 || step.y < 0 || step.x >= w->right - w->left || step.y >= w->top - w->bottom)
        return {false, "(" + std::to_string(step.x) + ", " + std::to_string(step.y) + ") is outside window \"" +
                           step.target + "\""};
      host.click(w->id, w->left + step.x, w->bottom + step.y);
      return {};
    }
    case Kind::Key: {
      const auto windows = host.windows();
      const WindowState* w = findWindow(windows, step.target);
      if (w == nullptr) return {false, "no open window \"" + step.target + "\""};
      // Keys go to whichever window holds focus, so the step fails here rather than typing into
      // some other window.
      if (!w->has_focus) return {false, "window \"" + step.target + "\" does not have keyboard focus"};
      std::vector<Key> keys;
      // The text was already checked during parsing, so the result is ignored.
      keysOf(step.value, keys);
      for (const Key& k : keys) host.typeKey(k.key, k.virtual_key);
      return {};
    }
    default:
      return {false, "not a window step"};
  }
}

}  // namespace aerolocution::host
