// A window that shows one message: its lines as they are, broken where they are longer than
// `maxLineCharacters`, at least 800 px wide, as many as fit on the screen.
#pragma once
#include <cstddef>
#include <string>

#include "ui/window11.h"

class TextWindow : public Window11<TextWindow> {
 public:
  TextWindow(std::string const& title, std::string const& text);

  static constexpr int width = 800;
  // As the update notice's lines: a message may quote a file, whatever that holds.
  static constexpr std::size_t maxLineCharacters = 120;
};
