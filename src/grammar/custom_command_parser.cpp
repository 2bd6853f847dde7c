// The user's own phrases: one rule per custom-command record, each yielding a
// CustomCommand that refers to its record, all of them in one flat alternative (a list
// of thousands must not nest once per record). Records whose phrase cannot be spoken
// are left out and logged to the caller's log.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "commands/custom_command.h"
#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"
#include "grammar/parser.h"
#include "parser/utf8_text.h"

namespace {

// The command keeps only a weak reference: it must not keep a replaced record alive.
std::unique_ptr<Command const> commandFor(std::shared_ptr<CustomCommandRecord> record) {
  return std::make_unique<CustomCommand const>(std::weak_ptr<CustomCommandRecord>(record));
}

}  // namespace

std::optional<ParserNode<std::unique_ptr<Command const>>> createCustomCommandParser(
    std::vector<std::shared_ptr<CustomCommandRecord>> const& records, std::ostream& log) {
  std::vector<ParserRef<std::unique_ptr<Command const>>> rules;
  rules.reserve(records.size());
  // Rules are numbered by the record's place in the list, so a left-out record leaves a
  // gap rather than renaming the ones after it.
  std::uint64_t number = 0;
  for (const auto& record : records) {
    const std::uint64_t index = number++;
    if (!record) {
      log << "Custom command " << index << " left out of the grammar: no record\n";
      continue;
    }
    const std::string problem = customPhraseProblem(record->speech);
    if (!problem.empty()) {
      log << "Custom command " << index << " \"" << shortenedText(record->speech, kMaxCustomPhraseCharacters)
          << "\" (" << shortenedText(record->xp_command, kMaxCustomPhraseCharacters)
          << ") left out of the grammar: " << problem << "\n";
      continue;
    }
    ParserRef<std::nullptr_t> words;
    for (const std::string& piece : string_split(record->speech, ' ')) words = words >> lit(piece);
    ParserNode<std::unique_ptr<Command const>> rule("custom_command_" + std::to_string(index));
    rule = words >> attr(record)[commandFor];
    rules.emplace_back(rule);
  }
  if (rules.empty()) return std::nullopt;
  ParserNode<std::unique_ptr<Command const>> custom_commands("custom_commands");
  custom_commands = anyOf(rules);
  return custom_commands;
}
