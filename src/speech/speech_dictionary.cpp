#include "speech/speech_dictionary.h"

#include <algorithm>
#include <cctype>
#include <fstream>

#include "sim/quoted_path.h"

namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

std::string trimmed(std::string_view text) {
  auto first = std::find_if_not(text.begin(), text.end(), isBlank);
  auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), isBlank).base();
  return std::string(first, last);
}

}  // namespace

bool SpeechDictionary::addFromFile(std::filesystem::path const& path) {
  std::ifstream file(path);
  if (!file) {
    log << "Failed to open dictionary file " << quotedPath(path) << std::endl;
    return false;
  }
  std::string line;
  while (std::getline(file, line)) {
    std::size_t const tab = line.find('\t');
    std::string_view const whole(line);
    std::string_view const word = tab == std::string::npos ? whole : whole.substr(0, tab);
    std::string_view const phones = tab == std::string::npos ? whole : whole.substr(tab + 1);
    words.try_emplace(lowerCase(word), trimmed(phones));
  }
  return true;
}

void SpeechDictionary::addDefaultVocabulary() {
  for (auto const& [word, phones] : defaultVocabulary()) words.try_emplace(word, phones);
}

bool SpeechDictionary::expandFromDictionary(SpeechDictionary const& reference, std::vector<std::string> const& wanted) {
  for (std::string const& word : wanted) {
    std::optional<std::string> phones = reference.get(word);
    if (!phones) {
      log << "Can't find word in dictionary: " << word << std::endl;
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
  for (auto const& [word, phones] : words) file << word << '\t' << phones << '\n';
  file.flush();
  return !file.fail();
}
