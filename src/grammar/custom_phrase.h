// Which custom-command phrases the recognizer can be given: words of letters, digits,
// apostrophes, periods and hyphens, one blank between words.
#pragma once
#include <string>

// Why the phrase cannot be spoken, or an empty text when it can.
std::string customPhraseFault(const std::string& phrase);
