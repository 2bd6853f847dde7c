/*
 * Reads an 8-bit RGB or RGBA PNG into memory with libpng and uploads it into a texture number the
 * caller made. png_texture_load opens the file, checks the signature and makes the libpng
 * structures in a PngRead that frees them on every return. readImage then does the setjmp-guarded
 * decoding into caller-owned buffers, and only its result of 0 leads on to the upload and mipmaps.
 */
#include "ui/png_texture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

#include "sim/logging.h"
#include "sim/quoted_path.h"
#include "xplm/XPLMGraphics.h"

// When this handler returns, libpng goes on to its default handling, which jumps back to the
// setjmp in readImage.
void user_error_fn(png_structp, png_const_charp message) { xplog << "libPNG error: " << message << "\n"; }

void user_warning_fn(png_structp, png_const_charp message) { xplog << "libPNG warn: " << message << "\n"; }

namespace {

// Everything one load made, released on every path out.
struct PngRead {
  FILE* file = nullptr;
  png_structp png = nullptr;
  png_infop info = nullptr;
  png_infop endInfo = nullptr;

  ~PngRead() {
    // Each info structure is passed only when it was made, and null otherwise.
    if (png != nullptr) png_destroy_read_struct(&png, info != nullptr ? &info : nullptr, endInfo != nullptr ? &endInfo : nullptr);
    if (file != nullptr) std::fclose(file);
  }
};

// The libpng part, kept free of C++ objects with destructors (the caller owns the
// buffers): libpng's error recovery jumps back into it. Returns 0 on success, 1 for a libpng error, 2 for a refused image
// (already logged).
int readImage(std::ostream& log, std::filesystem::path const& file, PngRead& read, int* width, int* height,
              std::vector<png_byte>& buffer, std::vector<png_bytep>& rows, GLenum& format, png_uint_32& imageWidth,
              png_uint_32& imageHeight) {
  // Nonzero means a libpng error jumped back here; nothing in this function needs a destructor
  // run, so the jump skips none.
  if (setjmp(png_jmpbuf(read.png))) return 1;
  png_init_io(read.png, read.file);
  // The caller has already read the 8 signature bytes from the file.
  png_set_sig_bytes(read.png, 8);
  png_read_info(read.png, read.info);
  int bitDepth = 0;
  int colorType = 0;
  png_get_IHDR(read.png, read.info, &imageWidth, &imageHeight, &bitDepth, &colorType, nullptr, nullptr, nullptr);
  // Sizes are written before the checks, so a refused image still reports them.
  if (width != nullptr) *width = static_cast<int>(imageWidth);
  if (height != nullptr) *height = static_cast<int>(imageHeight);
  if (bitDepth != 8) {
    log << quotedPath(file) << ": Unsupported bit depth " << bitDepth << ".  Must be 8.\n";
    return 2;
  }
  if (colorType == PNG_COLOR_TYPE_RGB) {
    format = GL_RGB;
  } else if (colorType == PNG_COLOR_TYPE_RGB_ALPHA) {
    format = GL_RGBA;
  } else {
    log << quotedPath(file) << ": Unknown libpng color type " << colorType << ".\n";
    return 2;
  }
  png_read_update_info(read.png, read.info);
  // Rows are padded to a multiple of 4 bytes, OpenGL's default unpack alignment: e.g. an RGB row 5
  // pixels wide is 15 bytes and becomes 16.
  const size_t rowBytes = (png_get_rowbytes(read.png, read.info) + 3) / 4 * 4;
  buffer.assign(rowBytes * imageHeight + 15, 0);
  rows.assign(imageHeight, nullptr);
  // The top row of the file goes last: OpenGL takes the image bottom row first.
  for (png_uint_32 i = 0; i < imageHeight; ++i) rows[i] = buffer.data() + rowBytes * (imageHeight - 1 - i);
  png_read_image(read.png, rows.data());
  return 0;
}

}  // namespace

bool png_texture_load(std::ostream& log, std::filesystem::path const& file, unsigned int texture, int* width,
                      int* height) {
  PngRead read;
  read.file = std::fopen(file.c_str(), "rb");
  if (read.file == nullptr) {
    log << "Error: fopen() failed to open file " << quotedPath(file) << " because: " << std::strerror(errno) << "\n";
    return false;
  }
  png_byte header[8] = {};
  // A short read and a signature mismatch both count as not a PNG.
  if (std::fread(header, 1, 8, read.file) != 8 || png_sig_cmp(header, 0, 8) != 0) {
    log << "error: " << quotedPath(file) << " is not a PNG.\n";
    return false;
  }
  read.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, user_error_fn, user_warning_fn);
  if (read.png == nullptr) {
    log << "error: png_create_read_struct returned 0.\n";
    return false;
  }
  read.info = png_create_info_struct(read.png);
  read.endInfo = png_create_info_struct(read.png);
  if (read.info == nullptr || read.endInfo == nullptr) {
    log << "error: png_create_info_struct returned 0.\n";
    return false;
  }
  std::vector<png_byte> buffer;
  std::vector<png_bytep> rows;
  GLenum format = GL_RGB;
  png_uint_32 imageWidth = 0;
  png_uint_32 imageHeight = 0;
  const int outcome = readImage(log, file, read, width, height, buffer, rows, format, imageWidth, imageHeight);
  if (outcome == 1) log << "error from libpng\n";
  if (outcome != 0) return false;

  XPLMBindTexture2d(static_cast<int>(texture), 0);
  glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(imageWidth),
               static_cast<GLsizei>(imageHeight), 0, format, GL_UNSIGNED_BYTE, buffer.data());
  // Builds the smaller levels that the mipmapped minifying filter needs.
  glGenerateMipmap(GL_TEXTURE_2D);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  return true;
}
