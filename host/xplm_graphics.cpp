// The graphics area of the plug-in interface: state, textures and text are recorded.
#include "xplm/XPLMGraphics.h"

#include <cstring>

#include "headless_host.h"

using aerolocution::host::GraphicsRecorder;
using aerolocution::host::HeadlessHost;

namespace {
GraphicsRecorder& recorder() { return HeadlessHost::current().graphics(); }
int charWidth(XPLMFontID font) {
  return font == xplmFont_Proportional ? GraphicsRecorder::kProportionalCharWidth : GraphicsRecorder::kBasicCharWidth;
}
}  // namespace

void XPLMSetGraphicsState(int inEnableFog, int inNumberTexUnits, int inEnableLighting, int inEnableAlphaTesting,
                          int inEnableAlphaBlending, int inEnableDepthTesting, int inEnableDepthWriting) {
  recorder().state = {inEnableFog,           inNumberTexUnits,     inEnableLighting,    inEnableAlphaTesting,
                      inEnableAlphaBlending, inEnableDepthTesting, inEnableDepthWriting};
}

void XPLMBindTexture2d(int inTextureNum, int inTextureUnit) { recorder().bound_textures[inTextureUnit] = inTextureNum; }

void XPLMGenerateTextureNumbers(int* outTextureIDs, int inCount) {
  if (outTextureIDs == nullptr) return;
  for (int i = 0; i < inCount; ++i) outTextureIDs[i] = recorder().next_texture++;
}

void XPLMDrawString(float*, int inXOffset, int inYOffset, const char* inChar, int*, XPLMFontID inFontID) {
  if (inChar == nullptr) return;
  recorder().recordString({inChar, inXOffset, inYOffset, inFontID});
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
