// A window that shows one message: its lines as they are, 800 px wide, as many as fit on
// the screen.
#pragma once
#include <string>

#include "ui/window11.h"

class TextWindow : public Window11<TextWindow> {
 public:
  TextWindow(std::string const& title, std::string const& text);

  static constexpr int width = 800;
};
