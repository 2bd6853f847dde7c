// What the plug-in asked of the graphics layer: state, textures and drawn text, kept for
// tests; the graphics functions also draw into the host's OpenGL context when one is current.
#pragma once
#include <array>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace aerolocution::host {

struct DrawnString {
  std::string text;
  int x;
  int y;
  int font;
};

struct GraphicsRecorder {
  static constexpr int kBasicCharWidth = 8;
  static constexpr int kBasicCharHeight = 14;
  static constexpr int kProportionalCharWidth = 7;
  static constexpr size_t kMaxStrings = 10000;

  std::array<int, 7> state{};          // the last XPLMSetGraphicsState arguments
  int next_texture = 1;
  std::map<int, int> bound_textures;   // texture unit -> texture number
  std::deque<DrawnString> strings;     // newest last
  std::vector<DrawnString> frame_text; // what the current frame drew, window titles too

  void recordString(DrawnString s) {
    if (frame_text.size() < kMaxStrings) frame_text.push_back(s);
    if (strings.size() >= kMaxStrings) strings.pop_front();
    strings.push_back(std::move(s));
  }
};

}  // namespace aerolocution::host
