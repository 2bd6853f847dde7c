/*
 * A record counts for the grammar only when it is non-null and customPhraseProblem finds nothing
 * wrong with its speech. Its words are what splitting that speech on single spaces gives.
 */
#include "speech/custom_vocabulary.h"

#include "commands/custom_phrase_check.h"
#include "commands/string_split.h"

namespace {

bool grammarHolds(std::shared_ptr<CustomCommandRecord> const& record) {
  return record && customPhraseProblem(record->speech).empty();
}

}  // namespace

std::vector<std::string> customCommandWords(CustomCommandRecords const& records) {
  std::vector<std::string> words;
  for (auto const& record : records) {
    if (!grammarHolds(record)) continue;
    for (auto& word : string_split(record->speech, ' ')) words.push_back(std::move(word));
  }
  return words;
}

CustomCommandRecords recordsInVocabulary(CustomCommandRecords const& records, ReferenceDictionary const& reference,
                                         std::ostream& log) {
  CustomCommandRecords kept;
  for (auto const& record : records) {
    // Records that fail the grammar check skip the lookup and are kept as they are, null ones
    // included.
    if (grammarHolds(record)) {
      std::string missing;
      bool lacksWord = false;
      for (auto const& word : string_split(record->speech, ' ')) {
        if (reference.get(word)) continue;
        missing = word;
        lacksWord = true;
        // Only the first missing word is looked for and logged.
        break;
      }
      if (lacksWord) {
        log << "Custom command \"" << record->speech << "\" left out: the word \"" << missing
            << "\" is not in the pronunciation dictionary" << std::endl;
        continue;
      }
    }
    kept.push_back(record);
  }
  return kept;
}
