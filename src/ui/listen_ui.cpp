/*
 * Draws the listening overlay in a full-screen host window that takes no input. The constructor
 * loads three icon textures and creates the window with `this` as its reference; the host then
 * calls the static drawHeadset each frame, which forwards to the member one. That draws the
 * headset icon, sized by the recognizer's latest audio level during command capture, then up to
 * two text boxes whose lines setRequestResponse wrapped beforehand.
 */
#include "ui/listen_ui.h"

#include <GL/gl.h>

#include <cmath>
#include <stdexcept>

#include "sim/guarded.h"
#include "sim/logging.h"
#include "sim/quoted_path.h"
#include "speech/recognizer.h"
#include "ui/png_texture.h"
#include "xplm/XPLMGraphics.h"

namespace {

constexpr float kWrapWidth = 238.0f;
constexpr float kShownSeconds = 5.0f;
constexpr int kLineHeight = 14;
constexpr int kMainMonitor = -1;

float secondsSince(std::chrono::steady_clock::time_point then) {
  return static_cast<float>(std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - then)
                                .count()) /
         1e9f;
}

// The overlay takes no input, but the simulator calls these without checking for null: the
// key is ignored, the cursor left as it is and the wheel passed on to what lies below.
void ignoreKey(XPLMWindowID, char, XPLMKeyFlags, char, void*, int) {}
XPLMCursorStatus defaultCursor(XPLMWindowID, int, int, void*) { return xplm_CursorDefault; }
int passWheel(XPLMWindowID, int, int, int, int, void*) { return 0; }

// Four corners in strip order make two triangles that cover the rectangle.
void fillRect(float left, float bottom, float right, float top) {
  glBegin(GL_TRIANGLE_STRIP);
  glVertex2f(right, top);
  glVertex2f(right, bottom);
  glVertex2f(left, top);
  glVertex2f(left, bottom);
  glEnd();
}

}  // namespace

ListenUI::ListenUI(std::filesystem::path const& dataFolder, OverlayInputs const& inputs, Recognizer& recognizer)
    : inputs(inputs), recognizer(recognizer) {
  // Index 0 is the grey headset, 1 the lit one and 2 the no-microphone icon, in the order of
  // `files`.
  XPLMGenerateTextureNumbers(textures, 3);
  char const* const files[3] = {headset_off_texture_fn, headset_on_texture_fn, nomic_texture_filename};
  for (int i = 0; i < 3; ++i) {
    const auto path = dataFolder / files[i];
    if (!png_texture_load(xplog, path, static_cast<unsigned int>(textures[i]), nullptr, nullptr)) {
      xplog << "Error loading textures from file " << quotedPath(path) << "\n";
      // The throw comes before the window exists, so a failed load leaves no window to destroy.
      throw std::runtime_error("Error loading texture");
    }
  }
  xplog << "Textures loaded OK.\n";

  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetScreenBoundsGlobal(&left, &top, &right, &bottom);
  XPLMCreateWindow_t params{};
  params.structSize = sizeof(params);
  // This 200-by-200 rectangle is only a start: the full-screen mode set below replaces it.
  params.left = left + 50;
  params.top = bottom + 350;
  params.right = left + 250;
  params.bottom = bottom + 150;
  params.visible = 1;
  params.drawWindowFunc = &ListenUI::drawHeadset;
  params.handleKeyFunc = &ignoreKey;
  params.handleCursorFunc = &defaultCursor;
  params.handleMouseWheelFunc = &passWheel;
  // The static draw callback casts this reference back to the object.
  params.refcon = this;
  params.decorateAsFloatingWindow = 0;
  params.layer = 1;
  window = XPLMCreateWindowEx(&params);
  // Full screen on the main monitor (the simulator's index for it is any negative number; 0 is
  // the first monitor by number): the icon and boxes are placed from its top-right corner.
  XPLMSetWindowPositioningMode(window, xplm_WindowFullScreenOnMonitor, kMainMonitor);
}

ListenUI::~ListenUI() { XPLMDestroyWindow(window); }

// Each pass keeps the longest prefix measuring under kWrapWidth, cutting back to earlier blanks
// until it fits, then erases it, so the blank starts the rest; e.g. if "lower the landing" fits
// but "lower the landing gear" does not, the lines are "lower the landing" and " gear".
std::vector<std::string> ListenUI::wrap(std::string text) {
  std::vector<std::string> lines;
  auto measure = [&text](size_t n) {
    return XPLMMeasureString(xplmFont_Proportional, text.c_str(), static_cast<int>(n));
  };
  while (!text.empty()) {
    size_t n = text.size();
    while (measure(n) >= kWrapWidth) {
      // Searching from n - 1 finds a blank strictly before the current cut, so each round shortens
      // the line.
      const size_t blank = text.rfind(' ', n - 1);
      // A blank at the very start would cut nothing: the rest stays one over-wide line.
      if (blank == std::string::npos || blank == 0) {
        lines.push_back(text);
        return lines;
      }
      n = blank;
    }
    lines.push_back(text.substr(0, n));
    text.erase(0, n);
  }
  return lines;
}

void ListenUI::setRequestResponse(std::optional<std::string> const& request,
                                  std::optional<std::string> const& response) {
  const auto now = std::chrono::steady_clock::now();
  if (request) {
    requestTime = now;
    requestLines = wrap(*request);
  }
  if (response) {
    responseTime = now;
    responseLines = wrap(*response);
  }
}

void ListenUI::drawHeadset(XPLMWindowID, void* refcon) {
  guarded(xplog, "the listening overlay", [&] { static_cast<ListenUI*>(refcon)->drawHeadset(); });
}

// The box is 20 px plus 14 per line tall; e.g. two lines from top 500 fill down to 452, with
// baselines 480 and 466, and leave `top` at 432 so the next box sits 20 px lower.
void ListenUI::drawTextBox(std::vector<std::string> const& lines, int left, int right, int& top, float const* color) {
  const int bottom = top - 20 - kLineHeight * static_cast<int>(lines.size());
  // No texture unit and alpha blending on, so the box is a flat colour.
  XPLMSetGraphicsState(0, 0, 0, 0, 1, 0, 0);
  glColor4f(color[0], color[1], color[2], 1.0f);
  fillRect(static_cast<float>(left), static_cast<float>(bottom), static_cast<float>(right), static_cast<float>(top));
  float white[3] = {1.0f, 1.0f, 1.0f};
  int baseline = top - 20;
  for (auto const& line : lines) {
    XPLMDrawString(white, left + 6, baseline, line.c_str(), nullptr, xplmFont_Proportional);
    baseline -= kLineHeight;
  }
  top = bottom - 20;
}

void ListenUI::drawHeadset() {
  int left = 0, top = 0, right = 0, bottom = 0;
  XPLMGetWindowGeometry(window, &left, &top, &right, &bottom);
  XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
  if (!inputs.pushToTalkHeld()) {
    glColor4f(1, 1, 1, 0.3f);
    XPLMBindTexture2d(textures[0], 0);
  } else {
    glColor4f(1, 1, 1, 1);
    XPLMBindTexture2d(textures[1], 0);
  }
  AudioResult const& audio = recognizer.getLatestAudioResult();
  // s is half the icon's side: 20 gives a 40 px icon; in capture, -50 dBFS gives (50 × 0.8) × 0.5
  // = 20 and 0 dBFS gives 40.
  float s = 20.0f;
  if (audio.state == RecognizerState::CommandCapture)
    s = static_cast<float>((audio.level + 100.0) * 0.8f) * 0.5f;  // 0.4 px per dB above -100 dBFS

  const bool headsetShown = inputs.headsetShown();
  const bool textShown = inputs.textShown();
  // A silent buffer reports minus infinity: no icon for that frame.
  if (headsetShown && std::isfinite(s)) {
    // The icon's centre sits 60 px in from the right and top edges.
    const float cx = static_cast<float>(right - 40 - 20);
    const float cy = static_cast<float>(top - 40 - 20);
    glBegin(GL_TRIANGLE_STRIP);
    glTexCoord2f(1, 1);
    glVertex2f(cx + s, cy + s);
    glTexCoord2f(1, 0);
    glVertex2f(cx + s, cy - s);
    glTexCoord2f(0, 1);
    glVertex2f(cx - s, cy + s);
    glTexCoord2f(0, 0);
    glVertex2f(cx - s, cy - s);
    glEnd();
  }

  if (!textShown) return;
  // Boxes are 250 px wide, 20 px in from the right and start 120 px below the top; `y` carries on,
  // so the response stacks under the request.
  const int boxLeft = right - 270;
  const int boxRight = right - 20;
  int y = top - 120;
  static constexpr float kRequestColor[3] = {38 / 255.0f, 50 / 255.0f, 64 / 255.0f};
  static constexpr float kResponseColor[3] = {71 / 255.0f, 79 / 255.0f, 89 / 255.0f};
  if (secondsSince(requestTime) < kShownSeconds && !requestLines.empty())
    drawTextBox(requestLines, boxLeft, boxRight, y, kRequestColor);
  if (secondsSince(responseTime) < kShownSeconds && !responseLines.empty())
    drawTextBox(responseLines, boxLeft, boxRight, y, kResponseColor);
}
