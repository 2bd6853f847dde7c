#include "offscreen_gl.h"

#include <GL/gl.h>
#include <GL/osmesa.h>

#include <algorithm>
#include <cstdlib>
#include <mutex>

#include "window_registry.h"

namespace aerolocution::host {

OffscreenGl* OffscreenGl::shared() {
  static OffscreenGl* instance = [] {
    auto* gl = new OffscreenGl(WindowRegistry::kScreenWidth, WindowRegistry::kScreenHeight);
    if (gl->context_ == nullptr) {
      delete gl;
      return static_cast<OffscreenGl*>(nullptr);
    }
    return gl;
  }();
  return instance;
}

OffscreenGl::OffscreenGl(int width, int height) : width_(width), height_(height) {
  // Mesa's software rasterizer draws on worker threads of its own by default; their frame
  // barrier was seen to hang when many host processes drew at once. The host draws little,
  // so it rasterizes on the calling thread (read when the first context is made).
  setenv("LP_NUM_THREADS", "0", 0);
  context_ = OSMesaCreateContextExt(OSMESA_RGBA, 24, 8, 0, nullptr);
  if (context_ == nullptr) return;
  buffer_ = static_cast<std::uint8_t*>(std::calloc(static_cast<size_t>(width) * height, 4));
  if (buffer_ == nullptr) {
    OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
    context_ = nullptr;
  }
}

OffscreenGl::~OffscreenGl() {
  if (context_ != nullptr) OSMesaDestroyContext(static_cast<OSMesaContext>(context_));
  std::free(buffer_);
}

bool OffscreenGl::makeCurrent() {
  return OSMesaMakeCurrent(static_cast<OSMesaContext>(context_), buffer_, GL_UNSIGNED_BYTE, width_, height_) ==
         GL_TRUE;
}

void OffscreenGl::beginFrame() {
  glViewport(0, 0, width_, height_);
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  glOrtho(0, width_, 0, height_, -1, 1);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_DEPTH_TEST);
}

void OffscreenGl::clear() {
  glClearColor(0, 0, 0, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

std::array<std::uint8_t, 4> OffscreenGl::pixel(int x, int y) const {
  std::array<std::uint8_t, 4> rgba{};
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return rgba;
  glFinish();
  // OSMesa's buffer is bottom row first, like glReadPixels.
  const std::uint8_t* p = buffer_ + (static_cast<size_t>(y) * width_ + x) * 4;
  for (int i = 0; i < 4; ++i) rgba[static_cast<size_t>(i)] = p[i];
  return rgba;
}

std::vector<std::uint8_t> OffscreenGl::topRowFirst() const {
  glFinish();
  const size_t row = static_cast<size_t>(width_) * 4;
  std::vector<std::uint8_t> rows(row * static_cast<size_t>(height_));
  for (int y = 0; y < height_; ++y)
    std::copy_n(buffer_ + static_cast<size_t>(height_ - 1 - y) * row, row, rows.data() + static_cast<size_t>(y) * row);
  return rows;
}

}  // namespace aerolocution::host

// Mesa keeps a few small allocations of its own for the life of the process; the leak
// checker of sanitizer builds is told not to report them.
extern "C" const char* __lsan_default_suppressions() { return "leak:libOSMesa.so\n"; }
