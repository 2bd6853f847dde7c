/*
 * Decides how far down a custom-command list the grammar reaches. It counts words in list order
 * and stops at the first record that would pass the word limit.
 */
#include "commands/custom_command_places.h"

#include <algorithm>

#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"

std::size_t customCommandsTaken(std::vector<std::shared_ptr<CustomCommandRecord>> const& records) {
  std::size_t const considered = std::min(records.size(), kMaxCustomCommands);
  std::size_t words = 0;
  for (std::size_t index = 0; index < considered; ++index) {
    auto const& record = records[index];
    if (!record || !customPhraseProblem(record->speech).empty()) continue;
    words += string_split(record->speech, ' ').size();
    // Example: phrases of 3,000 and then 1,500 words reach 4,500 at index 1, so 1 is returned and
    // only record 0 is taken.
    if (words > kMaxCustomCommandWords) return index;
  }
  return considered;
}

std::string customCommandLeftOutForPlace(std::size_t index, std::size_t taken) {
  if (index >= kMaxCustomCommands)
    return "only the first " + std::to_string(kMaxCustomCommands) + " custom commands are used";
  if (index < taken) return {};
  return "only the custom commands up to " + std::to_string(kMaxCustomCommandWords) + " words in all are used";
}
