// The host's text: DejaVu Sans Mono glyphs rendered with FreeType, each character in a cell
// of its font's fixed width, so measured and drawn text agree to the pixel.
#pragma once
#include <string>

namespace aerolocution::host {

// Draws `text` with its first baseline at (x, y) in the current OpenGL context, in `rgb`
// (white when null), one cell of `cell_width` px per byte. Does nothing without a font.
void drawGlyphs(const std::string& text, float x, float y, int cell_width, const float* rgb);

// The font file the host draws with (empty when none was found at build time).
const char* glyphFontPath();

}  // namespace aerolocution::host
