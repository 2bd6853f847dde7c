// One name or author filter of a profile: a substring, or else a regular expression. It is
// compiled once when its text is set and kept with the profile, so an aircraft check only
// matches.
#pragma once
#include <cstddef>
#include <memory>
#include <string>

namespace re2 {
class RE2;
}

class ProfileFilter {
 public:
  ProfileFilter();
  ~ProfileFilter();
  ProfileFilter(const ProfileFilter&) = delete;
  ProfileFilter& operator=(const ProfileFilter&) = delete;

  // Compiles `text` unless it is the text already held. Throws only when memory runs out.
  void set(const std::string& text);

  // An empty filter, or one that is a valid regular expression.
  bool valid() const;
  // Why the expression is not valid; empty when it is.
  std::string error() const;
  // True when the filter is empty, occurs in `text`, or as an expression matches part of it.
  // The substring test comes first, so a filter with expression characters still matches its
  // literal text. A filter that is not valid accepts nothing.
  bool accepts(const std::string& text) const;

  // Expressions compiled by every filter since the process started (for tests and benchmarks).
  static std::size_t compilations();

 private:
  std::string pattern;
  std::unique_ptr<re2::RE2> expression;  // null while the filter is empty
};
