// How much of a custom-commands list the grammar takes for the records' places in it: the
// first kMaxCustomCommands records, and of those no more than keep the words of all their
// phrases within kMaxCustomCommandWords. The records after stay in the list and the file.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "commands/custom_command_record.h"

// Far beyond any pilot's list.
inline constexpr std::size_t kMaxCustomCommands = 1000;

// Words of all custom phrases together. The recognizer's grammar takes time to build and to
// search in proportion to them: 4,000 words (250 phrases of 16 words, or 1,000 of 4) build
// in about a second and decode a second of speech in a fifth of one; sixteen thousand, the
// first limit's largest list, took several seconds for each and made every command's answer
// slower.
inline constexpr std::size_t kMaxCustomCommandWords = 4000;

// How many records, from the start of the list, the grammar takes for their place. A record
// it leaves out for its phrase counts no words.
std::size_t customCommandsTaken(std::vector<std::shared_ptr<CustomCommandRecord>> const& records);

// Why the record at `index` (from 0) is left out for its place when the grammar takes the
// first `taken` records, or the empty text.
std::string customCommandLeftOutForPlace(std::size_t index, std::size_t taken);
