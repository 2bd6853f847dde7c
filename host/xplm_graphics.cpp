// The graphics area of the plug-in interface: state, textures and text are recorded, and
// applied to the host's OpenGL context when one is current. Text is drawn as one solid
// block per non-blank character (a fixed-width font: 7 px per character in the
// proportional font, 8 in the others), so tests can find it in the pixels.
#include "xplm/XPLMGraphics.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <cstring>

#include "headless_host.h"

using aerolocution::host::GraphicsRecorder;
using aerolocution::host::HeadlessHost;

namespace {
GraphicsRecorder& recorder() { return HeadlessHost::current().graphics(); }
bool glCurrent() { return OSMesaGetCurrentContext() != nullptr; }
int charWidth(XPLMFontID font) {
  return font == xplmFont_Proportional ? GraphicsRecorder::kProportionalCharWidth : GraphicsRecorder::kBasicCharWidth;
}
void enableIf(GLenum capability, bool on) {
  if (on)
    glEnable(capability);
  else
    glDisable(capability);
}
}  // namespace

void XPLMSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting, int inEnableAlphaTesting,
                          int inEnableAlphaBlending, int inEnableDepthTesting, int inEnableDepthWriting) {
  recorder().state = {inEnableFog,           inNumberTexUnits,     inEnableLighting,    inEnableAlphaTesting,
                      inEnableAlphaBlending, inEnableDepthTesting, inEnableDepthWriting};
  if (!glCurrent()) return;
  enableIf(GL_FOG, inEnableFog != 0);
  enableIf(GL_TEXTURE_2D, inNumberTexUnits > 0);
  enableIf(GL_LIGHTING, inEnableLighting != 0);
  enableIf(GL_ALPHA_TEST, inEnableAlphaTesting != 0);
  enableIf(GL_BLEND, inEnableAlphaBlending != 0);
  if (inEnableAlphaBlending != 0) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  enableIf(GL_DEPTH_TEST, inEnableDepthTesting != 0);
  glDepthMask(inEnableDepthWriting != 0 ? GL_TRUE : GL_FALSE);
}

void XPLMBindTexture2d(int inTextureNum, int inTextureUnit) {
  recorder().bound_textures[inTextureUnit] = inTextureNum;
  if (glCurrent() && inTextureUnit == 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(inTextureNum));
}

void XPLMGenerateTextureNumbers(int* outTextureIDs, int inCount) {
  if (outTextureIDs == nullptr || inCount <= 0) return;
  if (glCurrent()) {
    for (int i = 0; i < inCount; ++i) {
      GLuint name = 0;
      glGenTextures(1, &name);
      outTextureIDs[i] = static_cast<int>(name);
    }
    return;
  }
  for (int i = 0; i < inCount; ++i) outTextureIDs[i] = recorder().next_texture++;
}

void XPLMDrawString(float* inColorRGB, int inXOffset, int inYOffset, const char* inChar, int*, XPLMFontID inFontID) {
  if (inChar == nullptr) return;
  recorder().recordString({inChar, inXOffset, inYOffset, inFontID});
  if (!glCurrent()) return;
  const int width = charWidth(inFontID);
  glDisable(GL_TEXTURE_2D);
  if (inColorRGB != nullptr)
    glColor3f(inColorRGB[0], inColorRGB[1], inColorRGB[2]);
  else
    glColor3f(1, 1, 1);
  glBegin(GL_QUADS);
  for (size_t i = 0; inChar[i] != '\0'; ++i) {
    if (inChar[i] == ' ') continue;
    const float left = static_cast<float>(inXOffset) + static_cast<float>(i * static_cast<size_t>(width));
    const float right = left + static_cast<float>(width - 1);
    const float bottom = static_cast<float>(inYOffset);
    const float top = bottom + static_cast<float>(GraphicsRecorder::kGlyphHeight);
    glVertex2f(left, bottom);
    glVertex2f(right, bottom);
    glVertex2f(right, top);
    glVertex2f(left, top);
  }
  glEnd();
}

void XPLMGetFontDimensions(XPLMFontID inFontID, int* outCharWidth, int* outCharHeight, int* outDigitsOnly) {
  if (outCharWidth) *outCharWidth = charWidth(inFontID);
  if (outCharHeight) *outCharHeight = GraphicsRecorder::kBasicCharHeight;
  if (outDigitsOnly) *outDigitsOnly = 0;
}

float XPLMMeasureString(XPLMFontID inFontID, const char* inChar, int inNumChars) {
  if (inChar == nullptr || inNumChars <= 0) return 0.0f;
  const auto length = static_cast<int>(strnlen(inChar, static_cast<size_t>(inNumChars)));
  return static_cast<float>(length * charWidth(inFontID));
}
