// The simulator's decoration of a floating window, drawn before the window's own drawing: a
// frame with the title above the window's rectangle and a dark background inside it.
#pragma once
#include <string>

namespace aerolocution::host {

struct WindowFrameMetrics {
  static constexpr int kBorder = 4;       // px around the window's rectangle
  static constexpr int kTitleHeight = 20; // px of title bar above it
};

// Needs a current OpenGL context in window coordinates.
void drawWindowFrame(int left, int top, int right, int bottom, const std::string& title);

}  // namespace aerolocution::host
