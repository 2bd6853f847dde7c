// The user's custom commands, kept in "aerolocution_custom_commands.json" in the
// simulator's preferences folder: reading, writing, and the words they add to the
// recognizer's vocabulary.
#pragma once
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/custom_command_record.h"
#include "platform/value_or_error.h"

using CustomCommandRecords = std::vector<std::shared_ptr<CustomCommandRecord>>;

inline constexpr char const* custom_commands_file_name = "aerolocution_custom_commands.json";

// One element of the file's "commands": "speech" (upper-cased) and "xp_command"; a member
// that is missing or not a string gives the empty text.
CustomCommandRecord customCommandFromJson(nlohmann::json const& element);

// Every record of the file, in file order (records with unusable phrases included, so
// that nothing is lost when the list is saved again). A missing file gives no records.
ValueOrError<CustomCommandRecords> loadCustomCommandsFile(std::filesystem::path const& path);

// Writes the records, in order; the previous file stays whole when this fails.
ValueOrError<void> writeCustomCommandsFile(std::filesystem::path const& path,
                                           CustomCommandRecords records);

// The records whose phrase the grammar can hold; each one left out is logged with why.
CustomCommandRecords usableCustomCommands(CustomCommandRecords const& records, std::ostream& log);

// The words of the usable phrases in order, a word equal to the one just before dropped.
std::vector<std::string> getLiterals(CustomCommandRecords const& records);
