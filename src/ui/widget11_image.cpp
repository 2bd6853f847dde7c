/*
 * Loads a PNG into a host texture number and draws it as a textured quad at its own pixel size.
 * Until load succeeds its size is -1 by -1.
 */
#include "ui/widget11_image.h"

#include <GL/gl.h>

#include "sim/logging.h"
#include "sim/quoted_path.h"
#include "ui/png_texture.h"
#include "xplm/XPLMGraphics.h"

bool Widget11Image::load(std::filesystem::path const& file) {
  // The texture number is allocated before the file is read, so png_texture_load can fill it.
  XPLMGenerateTextureNumbers(&texture, 1);
  if (!png_texture_load(xplog, file, static_cast<unsigned int>(texture), &imageWidth, &imageHeight)) {
    xplog << "Aerolocution couldn't load texture file " << quotedPath(file) << "\n";
    return false;
  }
  return true;
}

void Widget11Image::draw() {
  XPLMSetGraphicsState(0, 1, 0, 0, 1, 0, 0);
  glColor4f(1, 1, 1, 1);
  XPLMBindTexture2d(texture, 0);
  const float left = static_cast<float>(x);
  const float bottom = static_cast<float>(y);
  const float right = static_cast<float>(x + imageWidth);
  const float top = static_cast<float>(y + imageHeight);
  glBegin(GL_TRIANGLE_STRIP);
  // Texture coordinate v = 1 is at the quad's top.
  glTexCoord2f(1, 1);
  glVertex2f(right, top);
  glTexCoord2f(1, 0);
  glVertex2f(right, bottom);
  glTexCoord2f(0, 1);
  glVertex2f(left, top);
  glTexCoord2f(0, 0);
  glVertex2f(left, bottom);
  glEnd();
}
