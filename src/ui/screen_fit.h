// Keeps windows of text within the screen: a text of any length gives a window no taller
// than the host's screen, showing the lines that fit.
#pragma once
#include "ui/layout_object.h"
#include "ui/widget11_text.h"

// The tallest a window's content may be: the screen's height less room for the window's
// title bar and frame.
int tallestWindowContent();

// Limits `text`, a part of the tree `root`, so that `root` is no taller than
// tallestWindowContent(); lines beyond that are not shown.
void fitTextToScreen(Widget11Text& text, LayoutObject const& root);
