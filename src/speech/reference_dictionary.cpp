/*
 * Indexes a pronunciation file without copying its words. `load` reads the whole file into `text`
 * and builds `slots`, an open-addressing table that maps each lower-cased word to the offset of
 * its first line. `get` and `contains` go through `slotOf`, which hashes the word with the `lower`
 * table and probes linearly until it finds that word or an empty slot. `line` turns a stored
 * offset back into the text of that line.
 */
#include "speech/reference_dictionary.h"

#include <algorithm>
#include <bit>
#include <fstream>
#include <limits>

#include "sim/quoted_path.h"
#include "speech/dictionary_line.h"

namespace {

constexpr std::size_t kNoSlot = static_cast<std::size_t>(-1);

// The whole file, or nothing when it cannot be read or is too large for the index.
std::optional<std::string> readWhole(std::filesystem::path const& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return std::nullopt;
  file.seekg(0, std::ios::end);
  std::streamoff const size = file.tellg();
  // Offsets are stored as start + 1 in a `std::uint32_t`, so a file of 4 GiB or more is refused
  // rather than indexed with offsets that would wrap.
  if (size < 0 || static_cast<std::uint64_t>(size) >= std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  file.seekg(0, std::ios::beg);
  std::string text(static_cast<std::size_t>(size), '\0');
  if (!file.read(text.data(), size)) return std::nullopt;
  return text;
}

}  // namespace

bool ReferenceDictionary::load(std::filesystem::path const& path) {
  text.clear();
  slots.clear();
  wordCount = 0;
  std::optional<std::string> read = readWhole(path);
  // On failure `text` and `slots` stay cleared, so every lookup then answers "not found" without
  // reaching `lower`.
  if (!read) {
    log << "Failed to open dictionary file " << quotedPath(path) << std::endl;
    return false;
  }
  // The lower-casing of each byte, looked up: every word read and looked up is hashed with it.
  for (std::size_t c = 0; c < lower.size(); ++c)
    lower[c] = static_cast<unsigned char>(lowerCaseChar(static_cast<char>(c)));
  text = std::move(*read);
  // One more than the number of newlines, because the last line may have no line end.
  std::size_t const lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  // At least one slot stays empty, where every probe for a missing word ends.
  slots.assign(std::bit_ceil(lines + lines / 2 + 1), 0);
  for (std::size_t at = 0; at < text.size();) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    std::string_view const entry = std::string_view(text).substr(at, end - at);
    std::size_t const slot = dictionaryLineHasWord(entry) ? slotOf(dictionaryLineWord(entry)) : kNoSlot;
    // A second line for the same word, in any case, probes to the slot that already holds it, so
    // only the first line is kept and `wordCount` counts distinct words.
    if (slot != kNoSlot && slots[slot] == 0) {
      slots[slot] = static_cast<std::uint32_t>(at + 1);
      ++wordCount;
    }
    // When `end` is `text.size()`, `at` passes the end and the loop stops, so a trailing newline
    // adds no empty entry.
    at = end + 1;
  }
  return true;
}

std::string_view ReferenceDictionary::line(std::uint32_t start) const {
  std::string_view const rest = std::string_view(text).substr(start);
  return rest.substr(0, rest.find('\n'));
}

std::size_t ReferenceDictionary::slotOf(std::string_view word) const {
  // 64-bit FNV-1a over the lower-cased bytes, its halves folded together.
  std::uint64_t hash = 14695981039346656037u;
  for (char const c : word) hash = (hash ^ lower[static_cast<unsigned char>(c)]) * 1099511628211u;
  std::size_t const mask = slots.size() - 1;
  // Linear probing ends because at least one slot is always empty. Each comparison reads the word
  // back out of `text` through the slot's offset.
  for (std::size_t slot = static_cast<std::size_t>(hash ^ (hash >> 32)) & mask;; slot = (slot + 1) & mask) {
    if (slots[slot] == 0) return slot;
    std::string_view const held = dictionaryLineWord(line(slots[slot] - 1));
    if (held.size() == word.size() && std::equal(held.begin(), held.end(), word.begin(), [this](char a, char b) {
          return lower[static_cast<unsigned char>(a)] == lower[static_cast<unsigned char>(b)];
        }))
      return slot;
  }
}

std::optional<std::string> ReferenceDictionary::get(std::string_view word) const {
  // `slotOf` needs at least one slot to mask and probe, and `slots` is empty before a load and
  // after a failed one.
  if (slots.empty()) return std::nullopt;
  std::uint32_t const held = slots[slotOf(word)];
  if (held == 0) return std::nullopt;
  return dictionaryLinePhones(line(held - 1));
}

bool ReferenceDictionary::contains(std::string_view word) const {
  return slots.empty() ? false : slots[slotOf(word)] != 0;
}
