#include "ui/custom_commands_store.h"

#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"

std::string customPhraseRefusal(std::string const& phrase, CustomCommandsStore const& store) {
  // An empty phrase or word, or a character the grammar cannot hold, could never be
  // recognized: say so plainly rather than naming an empty "word".
  if (auto const problem = customPhraseProblem(phrase); !problem.empty()) return "Invalid phrase: " + problem;
  for (auto const& word : string_split(phrase, ' ')) {
    if (!store.canSay(word)) return "Unknown word: " + word;
  }
  return {};
}
