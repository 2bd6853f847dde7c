// Text from the network made safe for the log: a reply must not forge log lines or send
// terminal control sequences.
#pragma once
#include <string>
#include <string_view>

// The text without its control characters (bytes below 0x20, and 0x7f); other bytes,
// UTF-8 sequences included, stay as they are.
std::string withoutControlCharacters(std::string_view text);
