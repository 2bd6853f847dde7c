/*
 * Provides helpers for the UI tests. TemporaryFolder creates a randomly named directory under the
 * system temp path and deletes it with its contents on destruction. writePng writes a pixel buffer
 * to a file through libpng's simplified write API and adds a 256-entry grey palette when the
 * format is colour-mapped.
 */
#include "ui_test_support.h"

#include <png.h>

#include <random>

TemporaryFolder::TemporaryFolder() {
  std::random_device random;
  // A random number in the name keeps folders from concurrent or repeated runs apart.
  folder = std::filesystem::temp_directory_path() / ("aerolocution-ui-" + std::to_string(random()));
  std::filesystem::create_directories(folder);
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  std::filesystem::remove_all(folder, ignored);
}

bool writePng(std::filesystem::path const& file, int width, int height, unsigned format,
              std::vector<unsigned char> const& pixels) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = format;
  if ((format & PNG_FORMAT_FLAG_COLORMAP) != 0) {
    // A grey ramp of 256 entries, so that the file holds 8-bit palette indexes.
    std::vector<unsigned char> colormap;
    for (int i = 0; i < 256; ++i) colormap.insert(colormap.end(), 3, static_cast<unsigned char>(i));
    image.colormap_entries = 256;
    // A row stride of 0 lets libpng derive tightly packed rows from the width and format, and a
    // nonzero return means the file was written.
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, colormap.data()) != 0;
  }
  return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}
