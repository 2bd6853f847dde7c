// A picture drawn with Cairo in DejaVu fonts (loaded from their files through FreeType), saved
// as PNG: the few drawing operations the plug-in's pictures need.
#pragma once
#include <memory>
#include <string>

namespace aerolocution::tools {

struct Colour {
  double r, g, b;
};

enum class FontStyle { Regular, Bold, Oblique };

class Canvas {
 public:
  // Throws std::runtime_error when a font file cannot be loaded.
  Canvas(int width, int height, const std::string& font_folder);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  void fill(Colour colour);
  void rectangle(double x, double y, double width, double height, Colour colour);
  // Text with its baseline at y (y grows downward, as in the file).
  void text(const std::string& text, double x, double y, double size, FontStyle style, Colour colour);
  double textWidth(const std::string& text, double size, FontStyle style);
  bool save(const std::string& png_path);

  int width() const { return width_; }
  int height() const { return height_; }

 private:
  struct Fonts;
  void select(double size, FontStyle style);
  int width_;
  int height_;
  std::unique_ptr<Fonts> fonts_;
};

}  // namespace aerolocution::tools
