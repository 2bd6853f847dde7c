// The reference pronunciation dictionary: the words a custom phrase may use, with their
// phones. Kept as the file's own bytes and a hash index of each word's first line, about
// 4 MB for 135,000 words where a map of strings took 15, and read in a fraction of the time.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

class ReferenceDictionary {
 public:
  explicit ReferenceDictionary(std::ostream& log) : log(log) {}

  // Reads a pronunciation dictionary file ("word<TAB>phones" per line) in place of what was
  // read before. A word's first line with phones counts; words differing only in case are
  // one word; a line without phones gives none.
  // False, with a log line, when the file cannot be read; then nothing is known.
  bool load(std::filesystem::path const& path);

  // Lookups lower-case the word first. Alternative pronunciations are words of their own
  // ("read(2)").
  std::optional<std::string> get(std::string_view word) const;
  bool contains(std::string_view word) const;
  // Distinct words.
  std::size_t size() const { return wordCount; }

 private:
  // The line starting at `start`, without its line end.
  std::string_view line(std::uint32_t start) const;
  // The slot of `word` in `slots`: the one holding it, or the empty one where it would go.
  std::size_t slotOf(std::string_view word) const;

  std::string text;
  // Open addressing on the lower-cased word: each slot holds 1 + where a word's first line
  // starts in `text`, or 0 when empty. Never more than two thirds full.
  std::vector<std::uint32_t> slots;
  std::size_t wordCount = 0;
  std::array<unsigned char, 256> lower{};
  std::ostream& log;
};
