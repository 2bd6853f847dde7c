// Loads an 8-bit RGB or RGBA PNG file into a host texture, with mipmaps.
#pragma once
#include <filesystem>
#include <ostream>

#include <png.h>

// Uploads `file` into the host texture number `texture` (made by the caller); writes the
// image size through the non-null pointers and failures to `log`. True on success.
bool png_texture_load(std::ostream& log, std::filesystem::path const& file, unsigned int texture, int* width,
                      int* height);

// libpng's message handlers: they write libpng's own messages to the plug-in log.
void user_error_fn(png_structp png, png_const_charp message);
void user_warning_fn(png_structp png, png_const_charp message);
