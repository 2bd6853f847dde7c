// The words that the user's custom phrases add to the recognizer's vocabulary, and the
// records whose every word the pronunciation dictionary can say.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "commands/custom_command_record.h"
#include "speech/reference_dictionary.h"

using CustomCommandRecords = std::vector<std::shared_ptr<CustomCommandRecord>>;

// The words of the phrases the grammar can hold, in order (a phrase the grammar leaves out
// adds none).
std::vector<std::string> customCommandWords(CustomCommandRecords const& records);

// The records without a word that `reference` lacks; each one left out is logged with the
// word. Records whose phrase the grammar leaves out anyway are kept for it to drop.
CustomCommandRecords recordsInVocabulary(CustomCommandRecords const& records, ReferenceDictionary const& reference,
                                         std::ostream& log);
