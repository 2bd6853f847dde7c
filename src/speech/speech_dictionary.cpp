/*
 * Builds a recognizer vocabulary in a hash map keyed by lower-cased word. Three sources feed it: a
 * file, the built-in list and words copied from a `ReferenceDictionary`. Each one adds with
 * `try_emplace`, so whichever source a word came from first keeps its phones. `write` dumps the
 * map in the same tab-separated line format that `addFromFile` reads.
 */
#include "speech/speech_dictionary.h"

#include <fstream>

#include "sim/quoted_path.h"
#include "speech/dictionary_line.h"
#include "speech/reference_dictionary.h"

bool SpeechDictionary::addFromFile(std::filesystem::path const& path) {
  std::ifstream file(path);
  if (!file) {
    log << "Failed to open dictionary file " << quotedPath(path) << std::endl;
    return false;
  }
  std::string line;
  while (std::getline(file, line))
    if (dictionaryLineHasWord(line)) words.try_emplace(lowerCase(dictionaryLineWord(line)), dictionaryLinePhones(line));
  return true;
}

void SpeechDictionary::addDefaultVocabulary() {
  for (auto const& [word, phones] : defaultVocabulary()) words.try_emplace(word, phones);
}

bool SpeechDictionary::expandFromDictionary(ReferenceDictionary const& reference, std::vector<std::string> const& wanted) {
  for (std::string const& word : wanted) {
    std::optional<std::string> phones = reference.get(word);
    if (!phones) {
      log << "Can't find word in dictionary: " << word << std::endl;
      // Words earlier in `wanted` stay in the map when a later one is missing.
      return false;
    }
    words.try_emplace(word, std::move(*phones));
  }
  return true;
}

std::optional<std::string> SpeechDictionary::get(std::string const& word) const {
  auto found = words.find(lowerCase(word));
  if (found == words.end()) return std::nullopt;
  return found->second;
}

bool SpeechDictionary::contains(std::string_view const& word) const { return words.contains(lowerCase(word)); }

bool SpeechDictionary::write(std::filesystem::path const& path) const {
  std::ofstream file(path, std::ios::trunc);
  if (!file) return false;
  // The lines come out in the map's iteration order, which is unspecified.
  for (auto const& [word, phones] : words) file << word << '\t' << phones << '\n';
  // A write error shows up in the stream state only after the buffer is flushed, so the flush must
  // come before the `fail` check.
  file.flush();
  return !file.fail();
}
