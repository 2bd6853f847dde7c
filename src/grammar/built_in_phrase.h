// Whether a custom phrase is also the phrase of a built-in command. Such a phrase stays
// allowed (an add-on aircraft may need its own command there), but the pilot is told that
// the custom command takes the built-in one's place.
#pragma once
#include <string>

// The built-in command the words would give (as its text, "Gear(Down)"), or the empty text
// when no built-in command has this phrase. Case does not matter, as for the recognizer's
// dictionary. The built-in grammar is built at the first call (once for the process) and
// only read afterwards, from any thread.
std::string builtInCommandFor(std::string const& phrase);
