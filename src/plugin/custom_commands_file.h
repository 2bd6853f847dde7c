// The user's custom commands, kept in "aerolocution_custom_commands.json" in the
// simulator's preferences folder: reading, writing, the limits on what the grammar takes,
// and the words they add to the recognizer's vocabulary. Nothing of the file is ever lost:
// what the plug-in could not read whole, or finds changed by another program, is kept
// beside it before the list is saved over it.
#pragma once
#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "commands/custom_command_record.h"
#include "platform/value_or_error.h"

using CustomCommandRecords = std::vector<std::shared_ptr<CustomCommandRecord>>;

inline constexpr char const* custom_commands_file_name = "aerolocution_custom_commands.json";

// Far beyond any pilot's list (a thousand commands take about 100 KB); a larger file is not
// read at all.
inline constexpr std::size_t kMaxCustomCommandsFileBytes = 1 << 20;

// One element of the file's "commands": "speech" (upper-cased) and "xp_command"; a member
// that is missing or not a string gives the empty text.
CustomCommandRecord customCommandFromJson(nlohmann::json const& element);

// What reading the file gave.
struct CustomCommandsReading {
  enum Outcome {
    Missing,  // no file: no records
    Whole,    // every record, just as the file holds it
    InPart,   // the records, but the file holds more than they carry (`problem` says what)
    Failed,   // no records: the file could not be read or is no list of commands (`problem`)
  } outcome = Missing;
  // In file order, one for each element of "commands" (records with unusable phrases
  // included, so that nothing is lost when the list is saved again).
  CustomCommandRecords records;
  std::string problem;
  // The file's text whenever it could be read (also when it is no list of commands).
  std::optional<std::string> text;
};

// The records of a file's text (Whole, InPart or Failed; `text` is left empty).
CustomCommandsReading parseCustomCommands(std::string const& text);

// Reads the file without ever waiting on it (a named pipe or a device in its place is not
// read); a file over kMaxCustomCommandsFileBytes fails unread.
CustomCommandsReading readCustomCommandsFile(std::filesystem::path const& path);

// The records, also of a file read in part; the problem when it failed. A missing file
// gives no records.
ValueOrError<CustomCommandRecords> loadCustomCommandsFile(std::filesystem::path const& path);

// The text the file is written with.
std::string customCommandsFileText(CustomCommandRecords const& records);

// Writes the records, in order, over whatever is there; the previous file stays whole when
// this fails.
ValueOrError<void> writeCustomCommandsFile(std::filesystem::path const& path,
                                           CustomCommandRecords records);

// The file as the running plug-in reads and saves it. It remembers the text it last read
// or wrote, and a save keeps a file on disk that differs from it (changed by another
// program, or never read whole) beside it before writing.
class CustomCommandsFile {
 public:
  explicit CustomCommandsFile(std::filesystem::path path) : path_(std::move(path)) {}

  std::filesystem::path const& path() const { return path_; }

  // What the start-up read, and what the pilot must be told when the file was not read
  // whole (where it was kept, or that it will be kept at the next save); `notice` is empty
  // when there is nothing to tell.
  struct Loaded {
    CustomCommandsReading reading;
    std::string notice;
  };
  Loaded load();

  // Writes the records. Whatever is on disk and differs from what was last read or written
  // is kept beside the file first; the save is refused when that fails. On success, what
  // the pilot must be told about a version kept (empty when none was).
  ValueOrError<std::string> save(CustomCommandRecords const& records);

 private:
  std::filesystem::path path_;
  // The text on disk that may be written over without keeping it: the last one read (or
  // kept aside) or written. Nothing while the file was missing or could not be kept.
  std::optional<std::string> replaceable;
};

// The records the grammar takes: those whose phrase it can hold, of the records it takes for
// their place (the first kMaxCustomCommands, within kMaxCustomCommandWords). Each one left
// out is logged with why (the records past the limits in one line), and so is each phrase
// that takes a built-in command's place.
CustomCommandRecords usableCustomCommands(CustomCommandRecords const& records, std::ostream& log);

// The words of the usable phrases in order, a word equal to the one just before dropped.
std::vector<std::string> getLiterals(CustomCommandRecords const& records);
