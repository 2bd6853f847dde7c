/*
 * Writes a host screen capture as an RGB PNG through libpng's simplified API, and writes the text
 * drawn on it as one "x y text" line per string.
 */
#include "screenshot.h"

#include <png.h>

#include <fstream>

namespace aerolocution::host {

bool writeScreenshot(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                     std::string& error) {
  // The buffer must hold exactly width × height RGBA pixels; a 2 by 2 picture needs 16 bytes.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
    error = "no picture to write";
    return false;
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  // The screen is opaque: RGB keeps the file small and every viewer shows it the same.
  image.format = PNG_FORMAT_RGB;
  std::vector<std::uint8_t> rgb;
  rgb.reserve(rgba.size() / 4 * 3);
  // Copies red, green and blue of each pixel and drops every fourth byte, the alpha.
  for (size_t i = 0; i < rgba.size(); i += 4) rgb.insert(rgb.end(), {rgba[i], rgba[i + 1], rgba[i + 2]});
  // Row stride 0 tells libpng the rows are packed, width × 3 bytes each, top row first.
  if (png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) == 0) {
    error = "cannot write \"" + path + "\": " + image.message;
    return false;
  }
  return true;
}

bool writeScreenText(const std::string& path, const std::vector<DrawnString>& text, std::string& error) {
  std::ofstream out(path);
  for (const auto& s : text) out << s.x << ' ' << s.y << ' ' << s.text << '\n';
  // A file that could not be opened leaves the stream failed and every write undone, which this
  // check reports; an empty list writes an empty file.
  if (!out) {
    error = "cannot write \"" + path + "\"";
    return false;
  }
  return true;
}

}  // namespace aerolocution::host
