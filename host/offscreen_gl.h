// The host's OpenGL context: one offscreen (OSMesa) context of the screen's size for the
// whole process, so that plug-in textures upload and window drawing runs for real.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

namespace aerolocution::host {

class OffscreenGl {
 public:
  // The process's context, built on first use; null when OSMesa cannot build one.
  static OffscreenGl* shared();

  // Makes the context current on the calling thread; false when it cannot.
  bool makeCurrent();
  // Sets the viewport and matrices to window coordinates (y up, 1 unit = 1 pixel) and
  // resets the state the plug-in's drawing may have left.
  void beginFrame();
  // Clears the screen to black.
  void clear();
  // The colour at a screen pixel (x right, y up), red, green, blue, alpha.
  std::array<std::uint8_t, 4> pixel(int x, int y) const;
  // The whole screen, RGBA, top row first (as image files keep it).
  std::vector<std::uint8_t> topRowFirst() const;

  int width() const { return width_; }
  int height() const { return height_; }

  ~OffscreenGl();
  OffscreenGl(const OffscreenGl&) = delete;
  OffscreenGl& operator=(const OffscreenGl&) = delete;

 private:
  OffscreenGl(int width, int height);
  void* context_ = nullptr;
  std::uint8_t* buffer_ = nullptr;
  int width_;
  int height_;
};

}  // namespace aerolocution::host
