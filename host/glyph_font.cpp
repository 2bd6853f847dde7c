/*
 * Draws text byte by byte in fixed-width cells. Each character is rendered once per cell width
 * with FreeType into a gray coverage bitmap, flipped so its bottom row comes first, and kept in
 * one process-wide cache. Each glyph is then drawn with glDrawPixels, its coverage serving as the
 * alpha of a solid colour. The cache loads the face on first use, from the path the build set. If
 * FreeType or the face fails to load, every glyph comes out empty and drawing places nothing.
 */
#include "glyph_font.h"

#include <GL/gl.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace aerolocution::host {
namespace {

// One rendered character: coverage bytes, bottom row first as glDrawPixels wants them.
struct Glyph {
  int width = 0;
  int rows = 0;
  int left = 0;  // from the cell's left edge
  int top = 0;   // from the baseline up to the bitmap's top row
  // Holds width * rows bytes, with no padding between rows.
  std::vector<unsigned char> coverage;
};

// A monospaced face whose advance is 0.6 em: 11 px fills a 7 px cell, 13 px an 8 px one.
int pixelSizeFor(int cell_width) { return cell_width * 5 / 3; }

class GlyphCache {
 public:
  GlyphCache() {
    if (FT_Init_FreeType(&library_) != 0) return;
    // With a null face, every later render returns an empty glyph.
    if (FT_New_Face(library_, glyphFontPath(), 0, &face_) != 0) face_ = nullptr;
  }
  ~GlyphCache() {
    if (face_) FT_Done_Face(face_);
    if (library_) FT_Done_FreeType(library_);
  }
  // Copies are not allowed because the destructor frees the FreeType handles.
  GlyphCache(const GlyphCache&) = delete;
  GlyphCache& operator=(const GlyphCache&) = delete;

  // Null for a character the face cannot render.
  const Glyph* get(int cell_width, unsigned char c) {
    const auto key = std::make_pair(cell_width, c);
    auto it = glyphs_.find(key);
    // A failed render is cached too, as an empty glyph, so a character the face cannot draw is
    // tried only once.
    if (it == glyphs_.end()) it = glyphs_.emplace(key, render(cell_width, c)).first;
    return it->second.coverage.empty() ? nullptr : &it->second;
  }

  // drawGlyphs holds this lock for a whole string, because the map and the single FT_Face are both
  // shared.
  std::mutex mutex;

 private:
  Glyph render(int cell_width, unsigned char c) {
    Glyph g;
    // The pixel size is set on each render because one face serves every cell width.
    if (face_ == nullptr || FT_Set_Pixel_Sizes(face_, 0, static_cast<FT_UInt>(pixelSizeFor(cell_width))) != 0)
      return g;
    if (FT_Load_Char(face_, c, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return g;
    const FT_Bitmap& bitmap = face_->glyph->bitmap;
    // Only 8-bit gray bitmaps are accepted; any other pixel mode gives an empty glyph.
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return g;
    g.width = static_cast<int>(bitmap.width);
    g.rows = static_cast<int>(bitmap.rows);
    g.left = face_->glyph->bitmap_left;
    g.top = face_->glyph->bitmap_top;
    g.coverage.resize(static_cast<size_t>(g.width) * static_cast<size_t>(g.rows));
    // FreeType gives the top row first, and rows are read at pitch stride. With rows = 10, source
    // row 0 is stored as row 9.
    for (int row = 0; row < g.rows; ++row)
      for (int col = 0; col < g.width; ++col)
        g.coverage[static_cast<size_t>((g.rows - 1 - row) * g.width + col)] =
            bitmap.buffer[row * bitmap.pitch + col];
    return g;
  }

  FT_Library library_ = nullptr;
  FT_Face face_ = nullptr;
  std::map<std::pair<int, unsigned char>, Glyph> glyphs_;  // guarded by mutex
};

GlyphCache& cache() {
  // A function-local static, built on the first draw and freed at exit.
  static GlyphCache instance;
  return instance;
}

}  // namespace

const char* glyphFontPath() { return AEROLOCUTION_HOST_FONT; }

void drawGlyphs(const std::string& text, float x, float y, int cell_width, const float* rgb) {
  const float white[3] = {1, 1, 1};
  if (rgb == nullptr) rgb = white;
  GlyphCache& glyphs = cache();
  std::lock_guard lock(glyphs.mutex);
  // The coverage becomes the alpha of the text's colour, blended over what is drawn.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_PIXEL_MODE_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_ALPHA_TEST);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  // GL_ALPHA pixels enter with zero RGB, so a scale of 0 plus a bias of rgb gives each pixel the
  // text colour, while alpha keeps the coverage.
  glPixelTransferf(GL_RED_SCALE, 0);
  glPixelTransferf(GL_GREEN_SCALE, 0);
  glPixelTransferf(GL_BLUE_SCALE, 0);
  glPixelTransferf(GL_RED_BIAS, rgb[0]);
  glPixelTransferf(GL_GREEN_BIAS, rgb[1]);
  glPixelTransferf(GL_BLUE_BIAS, rgb[2]);
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  // Glyph rows are packed at width bytes, not padded to 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (size_t i = 0; i < text.size(); ++i) {
    const Glyph* g = glyphs.get(cell_width, static_cast<unsigned char>(text[i]));
    if (g == nullptr) continue;
    // Each byte owns one cell: with cells of 8 px, byte 3 starts at x + 24, shifted by the glyph's
    // left bearing.
    const float left = x + static_cast<float>(i) * static_cast<float>(cell_width) + static_cast<float>(g->left);
    // glDrawPixels anchors the bitmap's bottom-left corner: with top 9 and rows 12, the bottom
    // lies at y - 3, below the baseline.
    const float bottom = y + static_cast<float>(g->top - g->rows);
    glRasterPos2f(left, bottom);
    GLboolean valid = GL_FALSE;
    glGetBooleanv(GL_CURRENT_RASTER_POSITION_VALID, &valid);
    // A raster position outside the view volume is invalid, and then the whole glyph is skipped,
    // even if part of it would be on screen.
    if (valid) glDrawPixels(g->width, g->rows, GL_ALPHA, GL_UNSIGNED_BYTE, g->coverage.data());
  }
  glPopClientAttrib();
  glPopAttrib();
}

}  // namespace aerolocution::host
