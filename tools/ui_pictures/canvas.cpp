/*
 * Draws pictures in memory with Cairo and writes them out as PNG files. The pictures use three
 * DejaVu font files, loaded through FreeType and wrapped as Cairo font faces. The constructor
 * loads the fonts and then makes an RGB image surface and one drawing context. Every drawing call
 * works through that context, so the font and colour set by one call stay set for the next. The
 * destructor releases everything in reverse: context, surface, Cairo faces, Cairo's static caches,
 * then the FreeType faces and library.
 */
#include "canvas.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <stdexcept>

namespace aerolocution::tools {

struct Canvas::Fonts {
  FT_Library library = nullptr;
  std::array<FT_Face, 3> faces{};
  std::array<cairo_font_face_t*, 3> cairo_faces{};
  cairo_surface_t* surface = nullptr;
  cairo_t* cr = nullptr;
};

Canvas::Canvas(int width, int height, const std::string& font_folder)
    : width_(width), height_(height), fonts_(std::make_unique<Fonts>()) {
  if (FT_Init_FreeType(&fonts_->library) != 0) throw std::runtime_error("FreeType does not start");
  // The order must match FontStyle (Regular, Bold, Oblique), because select indexes the faces by
  // the enum's value.
  const std::array<const char*, 3> files = {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans-Oblique.ttf"};
  for (size_t i = 0; i < files.size(); ++i) {
    const std::string path = font_folder + "/" + files[i];
    if (FT_New_Face(fonts_->library, path.c_str(), 0, &fonts_->faces[i]) != 0)
      throw std::runtime_error("cannot load font \"" + path + "\"");
    fonts_->cairo_faces[i] = cairo_ft_font_face_create_for_ft_face(fonts_->faces[i], 0);
  }
  fonts_->surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  fonts_->cr = cairo_create(fonts_->surface);
}

Canvas::~Canvas() {
  if (fonts_->cr) cairo_destroy(fonts_->cr);
  if (fonts_->surface) cairo_surface_destroy(fonts_->surface);
  // Cairo may keep a face until its caches go; the FreeType faces are freed after them.
  for (auto* face : fonts_->cairo_faces)
    if (face) cairo_font_face_destroy(face);
  // This drops Cairo's cached font data, which may still refer to the FreeType faces, so it must
  // come before FT_Done_Face below.
  cairo_debug_reset_static_data();
  for (auto face : fonts_->faces)
    if (face) FT_Done_Face(face);
  if (fonts_->library) FT_Done_FreeType(fonts_->library);
}

void Canvas::fill(Colour c) { rectangle(0, 0, width_, height_, c); }

void Canvas::rectangle(double x, double y, double width, double height, Colour c) {
  cairo_set_source_rgb(fonts_->cr, c.r, c.g, c.b);
  cairo_rectangle(fonts_->cr, x, y, width, height);
  cairo_fill(fonts_->cr);
}

void Canvas::select(double size, FontStyle style) {
  // The style's underlying value is the index into cairo_faces, so 0, 1 and 2 map to the files in
  // constructor order.
  cairo_set_font_face(fonts_->cr, fonts_->cairo_faces[static_cast<size_t>(style)]);
  cairo_set_font_size(fonts_->cr, size);
}

void Canvas::text(const std::string& text, double x, double y, double size, FontStyle style, Colour c) {
  select(size, style);
  cairo_set_source_rgb(fonts_->cr, c.r, c.g, c.b);
  cairo_move_to(fonts_->cr, x, y);
  cairo_show_text(fonts_->cr, text.c_str());
}

double Canvas::textWidth(const std::string& text, double size, FontStyle style) {
  select(size, style);
  cairo_text_extents_t extents;
  cairo_text_extents(fonts_->cr, text.c_str(), &extents);
  // x_advance is how far the pen moves after the text, including any trailing spacing, not the
  // width of the drawn ink.
  return extents.x_advance;
}

bool Canvas::save(const std::string& png_path) {
  // Pending drawing is flushed to the pixels before writing. The call returns false when Cairo
  // reports any write error.
  cairo_surface_flush(fonts_->surface);
  return cairo_surface_write_to_png(fonts_->surface, png_path.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace aerolocution::tools
