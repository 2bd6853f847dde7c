// The keyword-list file that gives the decoder its wake words: made in the temporary folder
// for one keyword-search set-up and removed right after.
#pragma once

#include <filesystem>
#include <string>

class KeywordFile {
 public:
  // The wake words with their detection thresholds, in the decoder's keyword-list format,
  // both calibrated on the whole speech evaluation set, with the search's phone-loop penalty
  // and noise suppression. "copilot": lower, speech in noise wakes it; higher, it misses wake
  // words in noise. "simulator", a longer word, woke on no other speech even ten thousand
  // times lower; higher, it misses wake words in noise.
  static constexpr char const* kContent = "copilot /1e-12/\nsimulator /1e-16/";

  // "aerolocution_keywords_<process number>.txt" in the system's temporary folder.
  static std::filesystem::path defaultPath();

  // Creates the file exclusively (owner-only, never through a link; a stale file of our
  // own from an earlier process of the same number is replaced) and writes the content.
  explicit KeywordFile(std::filesystem::path path = defaultPath());
  KeywordFile(KeywordFile const&) = delete;
  KeywordFile& operator=(KeywordFile const&) = delete;
  // Removes the file when this object made it.
  ~KeywordFile();

  std::filesystem::path const& path() const { return filePath; }
  // The file is ours: made by this object, so the decoder may read it.
  bool created() const { return madeHere; }
  // Everything was written and the file closed without error.
  bool written() const { return writtenWhole; }

 private:
  std::filesystem::path filePath;
  bool madeHere = false;
  bool writtenWhole = false;
};
