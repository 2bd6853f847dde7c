/*
 * Reads, checks and writes the custom-commands file, a JSON object whose "commands" array holds
 * records of "speech" and "xp_command" texts. parseCustomCommands grades a text as Whole, InPart
 * or Failed and names what a save would not write back. CustomCommandsFile::load keeps a copy of
 * any readable file not read whole, and remembers in replaceable the text a save may overwrite.
 * save keeps a copy of any other version it finds on disk, replaces the file atomically, then
 * remembers what it wrote. usableCustomCommands and getLiterals pick the records the grammar may
 * take.
 */
#include "plugin/custom_commands_file.h"

#include <algorithm>
#include <cctype>
#include <iomanip>

#include "commands/custom_command_places.h"
#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"
#include "grammar/built_in_phrase.h"
#include "parser/utf8_text.h"
#include "sim/atomic_file.h"
#include "sim/bounded_file.h"
#include "sim/json_repeated_key.h"
#include "sim/json_text.h"
#include "sim/kept_copy.h"
#include "sim/quoted_path.h"

namespace fs = std::filesystem;

namespace {
// Written for readers of the file; nothing reads it back.
constexpr char const* schema_url = "https://aerolocution.invalid/schema/custom_command_v3.2.json";
// The names the plug-in keeps the user's versions under, beside the file.
constexpr char const* unreadable_suffix = ".unreadable";
constexpr char const* changed_suffix = ".changed";
// A name from the file quoted in a message: enough to find it, never a megabyte of it.
constexpr std::size_t kMaxQuotedNameCharacters = 60;

// Returns the member's text, or the empty text when the value is not an object, lacks the key, or
// holds a non-string there.
std::string stringMember(nlohmann::json const& object, char const* key) {
  if (!object.is_object()) return {};
  auto const found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Whether the element is a record just as the file writes one: an object of two texts.
bool isPlainRecord(nlohmann::json const& element) {
  // Exactly two members are required. A record with any extra member is odd even when its speech
  // and xp_command are texts, since a save writes only those two.
  if (!element.is_object() || element.size() != 2) return false;
  auto const speech = element.find("speech");
  auto const command = element.find("xp_command");
  return speech != element.end() && speech->is_string() && command != element.end() && command->is_string();
}

// Where a repeated key is, in the words of the file's readers.
std::string placeOf(RepeatedJsonKey const& repeated) {
  auto const& path = repeated.path;
  if (path.empty()) return "the file's top level";
  auto const* member = std::get_if<std::string>(&path[0]);
  auto const* entry = path.size() > 1 ? std::get_if<std::size_t>(&path[1]) : nullptr;
  // path[0] is the member name and path[1] the array index. A repeated key inside the third
  // record, with path {"commands", 2}, therefore reads "entry 3 of \"commands\"".
  if (member && *member == "commands" && entry) return "entry " + std::to_string(*entry + 1) + " of \"commands\"";
  return "an object inside the file";
}

// What of the file a save would not write again because the JSON library keeps only the last
// value of a repeated key, or the empty text.
std::string repeatedKeyProblem(std::string const& text) {
  // The JSON library keeps only the last value of a repeated key, so the parsed tree cannot show
  // the repetition; the raw text is searched again instead.
  auto const repeated = firstRepeatedJsonKey(text);
  if (!repeated) return {};
  return "the key \"" + shortenedText(repeated->key, kMaxQuotedNameCharacters) + "\" appears more than once in " +
         placeOf(*repeated) +
         " (only its last value was read)";
}

void appendProblem(std::string& problems, std::string const& problem) {
  if (problem.empty()) return;
  if (!problems.empty()) problems += "; ";
  problems += problem;
}

// What of the file's top level a save would not write again, or the empty text.
std::string droppedMember(nlohmann::json const& json) {
  // Only the first unknown member is named. "$schema" is accepted because a save writes it back.
  for (auto const& member : json.items())
    if (member.key() != "commands" && member.key() != "$schema")
      return "its member \"" + shortenedText(member.key(), kMaxQuotedNameCharacters) +
             "\" is not part of a list of commands";
  return {};
}
}  // namespace

CustomCommandRecord customCommandFromJson(nlohmann::json const& element) {
  CustomCommandRecord record{stringMember(element, "speech"), stringMember(element, "xp_command")};
  // Speech is upper-cased byte by byte, going through unsigned char so that bytes above 127 reach
  // toupper as valid values.
  for (char& ch : record.speech) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return record;
}

CustomCommandsReading parseCustomCommands(std::string const& text) {
  CustomCommandsReading reading;
  std::string parseError;
  auto const json = parseJsonText(text, parseError);
  // parseJsonText returns null both on a syntax error and for a file holding just null; only a
  // syntax error leaves a message.
  if (json.is_null()) {
    reading.outcome = CustomCommandsReading::Failed;
    reading.problem = "Failed to parse command file: " + (parseError.empty() ? "it holds only null" : parseError);
    return reading;
  }
  auto const commands = json.is_object() ? json.find("commands") : json.end();
  if (!json.is_object() || commands == json.end() || !commands->is_array()) {
    reading.outcome = CustomCommandsReading::Failed;
    reading.problem = "The file is not a list of commands: it must be a JSON object whose \"commands\" "
                      "is a list of records of \"speech\" and \"xp_command\"";
    return reading;
  }
  reading.records.reserve(commands->size());
  std::size_t oddRecords = 0;
  std::size_t firstOdd = 0;
  for (auto const& element : *commands) {
    // Odd elements are still kept, with missing or non-text members read as empty texts.
    // oddRecords++ == 0 is true only for the first odd element, whose 1-based index is recorded.
    // With the second and fourth of four elements odd, firstOdd is 2 and the problem reads "entry
    // 2 ... (and 1 more)".
    if (!isPlainRecord(element) && oddRecords++ == 0) firstOdd = reading.records.size() + 1;
    reading.records.push_back(std::make_shared<CustomCommandRecord>(customCommandFromJson(element)));
  }
  reading.problem = repeatedKeyProblem(text);
  appendProblem(reading.problem, droppedMember(json));
  if (oddRecords > 0) {
    std::string odd = "entry " + std::to_string(firstOdd) + " of \"commands\"";
    if (oddRecords > 1) odd += " (and " + std::to_string(oddRecords - 1) + " more)";
    appendProblem(reading.problem, odd + " is not a record of just a \"speech\" and an \"xp_command\" text");
  }
  // Any noted problem, however small, makes the outcome InPart; Whole means nothing was noted.
  reading.outcome = reading.problem.empty() ? CustomCommandsReading::Whole : CustomCommandsReading::InPart;
  return reading;
}

CustomCommandsReading readCustomCommandsFile(fs::path const& path) {
  auto const file = readBoundedFile(path, kMaxCustomCommandsFileBytes);
  if (file.status == BoundedFile::Missing) return {};
  if (file.status == BoundedFile::Unreadable) {
    CustomCommandsReading reading;
    reading.outcome = CustomCommandsReading::Failed;
    reading.problem = "Couldn't read file " + path.string() + ": " + file.problem;
    return reading;
  }
  auto reading = parseCustomCommands(file.text);
  // The raw text is kept whenever the file could be read, even if parsing then failed. load uses
  // it to keep a copy, and save uses it to compare.
  reading.text = std::move(file.text);
  return reading;
}

ValueOrError<CustomCommandRecords> loadCustomCommandsFile(fs::path const& path) {
  auto reading = readCustomCommandsFile(path);
  if (reading.outcome == CustomCommandsReading::Failed)
    return ValueOrError<CustomCommandRecords>::failure(std::move(reading.problem));
  return std::move(reading.records);
}

std::string customCommandsFileText(CustomCommandRecords const& records) {
  auto commands = nlohmann::json::array();
  for (auto const& record : records)
    if (record) commands.push_back({{"speech", record->speech}, {"xp_command", record->xp_command}});
  nlohmann::json const json = {{"$schema", schema_url}, {"commands", std::move(commands)}};
  return toJsonText(json);
}

ValueOrError<void> writeCustomCommandsFile(fs::path const& path, CustomCommandRecords records) {
  if (!replaceFileAtomically(path, customCommandsFileText(records)))
    return ValueOrError<void>::failure("Failed to write to file " + path.string());
  return {};
}

CustomCommandsFile::Loaded CustomCommandsFile::load() {
  Loaded loaded{readCustomCommandsFile(path_), {}};
  auto const& reading = loaded.reading;
  // Cleared first, so it ends up set only when the file was read whole or a copy of it was kept.
  replaceable.reset();
  if (reading.outcome == CustomCommandsReading::Whole) replaceable = reading.text;
  if (reading.outcome == CustomCommandsReading::Missing || reading.outcome == CustomCommandsReading::Whole)
    return loaded;

  std::string& notice = loaded.notice;
  notice = reading.problem + "\n";
  // No text means the file could not be read at all; save moves it aside if it still cannot be
  // read.
  if (!reading.text) {
    notice += "The file is left as it is; saving the list first moves it aside, to a name ending in \"" +
              std::string(unreadable_suffix) + "\".";
    return loaded;
  }
  auto const kept = keepCopy(path_, *reading.text, unreadable_suffix);
  // Without a copy, replaceable stays unset. A save then finds that the file differs and must keep
  // it as a changed copy before writing over it.
  if (!kept) {
    notice += "No copy of it could be made (" + kept.error() +
              "); the list is not saved over it until a copy can be made.";
    return loaded;
  }
  // The copy holds the file as it was, so a save may now overwrite it without keeping another.
  replaceable = reading.text;
  notice += "The file as it was is kept in " + quotedPath(kept.value()) + ".";
  if (reading.outcome == CustomCommandsReading::InPart)
    notice += " Saving the list writes only the commands the list shows.";
  return loaded;
}

ValueOrError<std::string> CustomCommandsFile::save(CustomCommandRecords const& records) {
  std::string notice;
  auto const onDisk = readBoundedFile(path_, kMaxCustomCommandsFileBytes);
  // An unset replaceable never equals the text, so a file that was missing at load and has since
  // appeared is kept before saving. A missing file matches neither branch and is simply written.
  if (onDisk.status == BoundedFile::Read && onDisk.text != replaceable) {
    auto const kept = keepCopy(path_, onDisk.text, changed_suffix);
    if (!kept)
      return ValueOrError<std::string>::failure(
          "Custom commands not saved: the file " + quotedPath(path_) +
          " differs from what was last read or written, and no copy of it could be made: " + kept.error());
    notice = "The custom commands file differed from what was last read or written (another program changed "
             "it); that version is kept in " + quotedPath(kept.value()) + ".";
  } else if (onDisk.status == BoundedFile::Unreadable) {
    auto const moved = moveAside(path_, unreadable_suffix);
    if (!moved)
      return ValueOrError<std::string>::failure("Custom commands not saved: the file " + quotedPath(path_) +
                                                " could not be read (" + onDisk.problem +
                                                ") and could not be moved aside: " + moved.error());
    notice = "The custom commands file that could not be read (" + onDisk.problem + ") is kept in " +
             quotedPath(moved.value()) + ".";
  }
  std::string text = customCommandsFileText(records);
  // On failure, replaceable keeps its previous text, so the next save still compares against what
  // was last read or written.
  if (!replaceFileAtomically(path_, text))
    return ValueOrError<std::string>::failure("Failed to write to file " + path_.string());
  replaceable = std::move(text);
  return notice;
}

CustomCommandRecords usableCustomCommands(CustomCommandRecords const& records, std::ostream& log) {
  CustomCommandRecords usable;
  // Only the first customCommandsTaken records are considered; the rest stay in the list and the
  // file but out of the grammar.
  std::size_t const considered = customCommandsTaken(records);
  for (std::size_t index = 0; index < considered; ++index) {
    auto const& record = records[index];
    if (!record) continue;
    auto const problem = customPhraseProblem(record->speech);
    if (!problem.empty()) {
      // A phrase of thousands of characters is no help in the log: its start names it.
      log << "Custom command " << std::quoted(shortenedText(record->speech, kMaxCustomPhraseCharacters)) << " ("
          << shortenedText(record->xp_command, kMaxCustomPhraseCharacters) << ") left out: " << problem << "\n";
      continue;
    }
    // A phrase equal to a built-in one is kept and only logged, with the custom command taking
    // that phrase's place.
    if (auto const builtIn = builtInCommandFor(record->speech); !builtIn.empty())
      log << "Custom command " << std::quoted(record->speech) << " ("
          << shortenedText(record->xp_command, kMaxCustomPhraseCharacters)
          << ") takes the place of the built-in command " << builtIn << " with the same phrase\n";
    usable.push_back(record);
  }
  if (records.size() > considered)
    log << records.size() - considered << " of the custom commands are left out of the grammar ("
        << customCommandLeftOutForPlace(considered, considered) << "); they stay in the list and the file\n";
  return usable;
}

std::vector<std::string> getLiterals(CustomCommandRecords const& records) {
  std::vector<std::string> words;
  std::size_t const considered = customCommandsTaken(records);
  for (std::size_t index = 0; index < considered; ++index) {
    auto const& record = records[index];
    if (!record || !customPhraseProblem(record->speech).empty()) continue;
    for (auto& word : string_split(record->speech, ' ')) words.push_back(std::move(word));
  }
  // unique drops a word only when it repeats the word just before it, as when one phrase ends with
  // the word the next begins with. For example, "GEAR UP" then "UP LIGHTS" gives GEAR, UP, LIGHTS.
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}
