#include "plugin/custom_commands_file.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iomanip>
#include <system_error>

#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"
#include "sim/atomic_file.h"
#include "sim/json_text.h"

namespace fs = std::filesystem;

namespace {
// Written for readers of the file; nothing reads it back.
constexpr char const* schema_url = "https://aerolocution.invalid/schema/custom_command_v3.2.json";

std::string stringMember(nlohmann::json const& object, char const* key) {
  if (!object.is_object()) return {};
  auto const found = object.find(key);
  return found != object.end() && found->is_string() ? found->get<std::string>() : std::string();
}
}  // namespace

CustomCommandRecord customCommandFromJson(nlohmann::json const& element) {
  CustomCommandRecord record{stringMember(element, "speech"), stringMember(element, "xp_command")};
  for (char& ch : record.speech) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return record;
}

ValueOrError<CustomCommandRecords> loadCustomCommandsFile(fs::path const& path) {
  using Result = ValueOrError<CustomCommandRecords>;
  std::error_code error;
  if (!fs::exists(path, error)) return CustomCommandRecords{};
  auto const size = fs::file_size(path, error);
  if (error) return Result::failure("Couldn't read file " + path.string() + ": " + error.message());

  std::ifstream file(path, std::ios::binary);
  if (!file) return Result::failure("Couldn't open file " + path.string());
  std::string text(size, '\0');
  if (!file.read(text.data(), static_cast<std::streamsize>(size)))
    return Result::failure("Couldn't read from file " + path.string());

  std::string parseError;
  auto const json = parseJsonText(text, parseError);
  if (json.is_null()) return Result::failure("Failed to parse command file: " + parseError);

  CustomCommandRecords records;
  if (json.is_object()) {
    auto const commands = json.find("commands");
    if (commands != json.end() && commands->is_array())
      for (auto const& element : *commands)
        records.push_back(std::make_shared<CustomCommandRecord>(customCommandFromJson(element)));
  }
  return records;
}

ValueOrError<void> writeCustomCommandsFile(fs::path const& path, CustomCommandRecords records) {
  auto commands = nlohmann::json::array();
  for (auto const& record : records)
    if (record) commands.push_back({{"speech", record->speech}, {"xp_command", record->xp_command}});
  nlohmann::json const json = {{"$schema", schema_url}, {"commands", std::move(commands)}};
  if (!replaceFileAtomically(path, toJsonText(json)))
    return ValueOrError<void>::failure("Failed to write to file " + path.string());
  return {};
}

CustomCommandRecords usableCustomCommands(CustomCommandRecords const& records, std::ostream& log) {
  CustomCommandRecords usable;
  for (auto const& record : records) {
    if (!record) continue;
    auto const problem = customPhraseProblem(record->speech);
    if (problem.empty()) {
      usable.push_back(record);
      continue;
    }
    log << "Custom command " << std::quoted(record->speech) << " (" << record->xp_command
        << ") left out: " << problem << "\n";
  }
  return usable;
}

std::vector<std::string> getLiterals(CustomCommandRecords const& records) {
  std::vector<std::string> words;
  for (auto const& record : records) {
    if (!record || !customPhraseProblem(record->speech).empty()) continue;
    for (auto& word : string_split(record->speech, ' ')) words.push_back(std::move(word));
  }
  words.erase(std::unique(words.begin(), words.end()), words.end());
  return words;
}
