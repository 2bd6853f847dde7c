// What the plug-in asked of the graphics layer: state, textures and drawn text, kept for
// tests; the graphics functions also draw into the host's OpenGL context when one is current.
#pragma once
#include <array>
#include <deque>
#include <map>
#include <string>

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
  static constexpr int kGlyphHeight = 10;  // height of a drawn character's block
  static constexpr size_t kMaxStrings = 10000;

  std::array<int, 7> state{};          // the last XPLMSetGraphicsState arguments
  int next_texture = 1;
  std::map<int, int> bound_textures;   // texture unit -> texture number
  std::deque<DrawnString> strings;     // newest last

  void recordString(DrawnString s) {
    if (strings.size() >= kMaxStrings) strings.pop_front();
    strings.push_back(std::move(s));
  }
};

}  // namespace aerolocution::host
