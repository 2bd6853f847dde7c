// The plain-text clipboard the text fields cut, copy and paste through: kept inside the
// process (this platform has no system pasteboard the plug-in may rely on).
#pragma once
#include <string>

// The clipboard's text; empty when nothing was copied.
std::string getClipboard();
void setClipboard(std::string const& text);
