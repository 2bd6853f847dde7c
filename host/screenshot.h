// Saving what the host's screen shows: the picture as PNG and the text drawn on it as lines
// of "x y text", so a person can look and a test can find a window's words.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "graphics_recorder.h"

namespace aerolocution::host {

// `rgba` holds width * height pixels, top row first.
bool writeScreenshot(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
                     std::string& error);
bool writeScreenText(const std::string& path, const std::vector<DrawnString>& text, std::string& error);

}  // namespace aerolocution::host
