// Spoken words and their pronunciations (phones of the acoustic model): the recognizer
// vocabulary, built from the built-in words and the reference dictionary's.
#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

class ReferenceDictionary;

class SpeechDictionary {
 public:
  using Entries = std::unordered_map<std::string, std::string>;

  explicit SpeechDictionary(std::ostream& log) : log(log) {}

  // Reads a pronunciation dictionary file ("word<TAB>phones" per line) into the map; a word
  // already present keeps its phones, and a line without phones gives no word. False, with a log line, when the file cannot be opened.
  bool addFromFile(std::filesystem::path const& path);
  // Adds the built-in vocabulary; words already present keep their phones.
  void addDefaultVocabulary();
  // Adds each word with the reference's phones; false, with a log line, at the first word
  // the reference lacks.
  bool expandFromDictionary(ReferenceDictionary const& reference, std::vector<std::string> const& words);

  // Lookups lower-case the word first.
  std::optional<std::string> get(std::string const& word) const;
  bool contains(std::string_view const& word) const;

  bool write(std::filesystem::path const& path) const;

  Entries const& entries() const { return words; }

  // The built-in vocabulary, in the order it is added.
  static std::vector<std::pair<char const*, char const*>> const& defaultVocabulary();

 private:
  Entries words;
  std::ostream& log;
};
