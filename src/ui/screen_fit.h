// Keeps windows within the screen: a text of any length gives a window no taller than the
// host's screen, showing the lines that fit, and no line wider than a window should be; a
// window of any size opens with its title bar on the screen.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "ui/layout_object.h"
#include "ui/widget11_text.h"

// The tallest a window's content may be: the screen's height less room for the window's
// title bar and frame.
int tallestWindowContent();

// Limits `text`, a part of the tree `root`, so that `root` is no taller than
// tallestWindowContent(); lines beyond that are not shown.
void fitTextToScreen(Widget11Text& text, LayoutObject const& root);

// `text` with every line longer than `maxLineCharacters` characters broken into lines
// within it: at the last blank that fits (the blank dropped), or, in a run without one,
// after exactly that many characters. No character is split.
std::string wrappedLines(std::string_view text, std::size_t maxLineCharacters);

// Moves the window's rectangle (host coordinates, top above bottom) onto the screen, keeping
// its size: wholly on it when it fits, else with its top-left corner, where the title bar
// begins, at the screen's.
void keepOnScreen(int& left, int& top, int& right, int& bottom);
