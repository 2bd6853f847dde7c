// The graphics area of the plug-in interface: state, textures and text are recorded, and
// applied to the host's OpenGL context when one is current. Text is drawn with real glyphs
// in fixed-width cells (7 px per character in the proportional font, 8 in the others), so a
// string's measured width is where its drawing ends.
#include "xplm/XPLMGraphics.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <cstring>

#include "glyph_font.h"
#include "headless_host.h"

using aerolocution::host::GraphicsRecorder;
using aerolocution::host::HeadlessHost;
using aerolocution::host::drawGlyphs;

namespace {
// Every call first records into the current host's graphics state, whether or not OpenGL is
// available.
GraphicsRecorder& recorder() { return HeadlessHost::current().graphics(); }
// OpenGL calls are made only while an OSMesa context is current; without one the calls are only
// recorded.
bool glCurrent() { return OSMesaGetCurrentContext() != nullptr; }
// Every font other than the proportional one uses the basic width.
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
  // The state is recorded before the GL check, so tests can inspect it even with no context.
  recorder().state = {inEnableFog,           inNumberTexUnits,     inEnableLighting,    inEnableAlphaTesting,
                      inEnableAlphaBlending, inEnableDepthTesting, inEnableDepthWriting};
  if (!glCurrent()) return;
  enableIf(GL_FOG, inEnableFog != 0);
  // Any positive texture-unit count turns on 2D texturing.
  enableIf(GL_TEXTURE_2D, inNumberTexUnits > 0);
  enableIf(GL_LIGHTING, inEnableLighting != 0);
  enableIf(GL_ALPHA_TEST, inEnableAlphaTesting != 0);
  enableIf(GL_BLEND, inEnableAlphaBlending != 0);
  // Blending uses source alpha over one minus source alpha.
  if (inEnableAlphaBlending != 0) glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  enableIf(GL_DEPTH_TEST, inEnableDepthTesting != 0);
  // The depth mask follows the write flag whether or not depth testing is on.
  glDepthMask(inEnableDepthWriting != 0 ? GL_TRUE : GL_FALSE);
}

void XPLMBindTexture2d(int inTextureNum, int inTextureUnit) {
  // The binding is recorded for any unit, but only unit 0 is bound in OpenGL.
  recorder().bound_textures[inTextureUnit] = inTextureNum;
  if (glCurrent() && inTextureUnit == 0) glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(inTextureNum));
}

void XPLMGenerateTextureNumbers(int* outTextureIDs, int inCount) {
  if (outTextureIDs == nullptr || inCount <= 0) return;
  // With a context, the numbers are real OpenGL texture names; without one they come from the
  // recorder's counter, so the numbers differ between the two modes.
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
  // The string is recorded before the GL check, so text stays visible to tests without a context.
  recorder().recordString({inChar, inXOffset, inYOffset, inFontID});
  if (!glCurrent()) return;
  drawGlyphs(inChar, static_cast<float>(inXOffset), static_cast<float>(inYOffset), charWidth(inFontID), inColorRGB);
}

void XPLMGetFontDimensions(XPLMFontID inFontID, int* outCharWidth, int* outCharHeight, int* outDigitsOnly) {
  if (outCharWidth) *outCharWidth = charWidth(inFontID);
  if (outCharHeight) *outCharHeight = GraphicsRecorder::kBasicCharHeight;
  // The digits-only flag is set to 0.
  if (outDigitsOnly) *outDigitsOnly = 0;
}

float XPLMMeasureString(XPLMFontID inFontID, const char* inChar, int inNumChars) {
  if (inChar == nullptr || inNumChars <= 0) return 0.0f;
  // strnlen stops at a NUL before inNumChars, so "abc" with a count of 10 measures 3 characters,
  // or 21 px in the proportional font.
  const auto length = static_cast<int>(strnlen(inChar, static_cast<size_t>(inNumChars)));
  return static_cast<float>(length * charWidth(inFontID));
}
