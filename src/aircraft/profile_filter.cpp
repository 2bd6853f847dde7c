#include "aircraft/profile_filter.h"

#include <atomic>

#include <re2/re2.h>

namespace {

std::atomic<std::size_t> compiled{0};

// RE2 runs in linear time with bounded stack, so a stranger's filter or a long aircraft
// name can neither freeze nor crash the check. Latin-1 keeps matching byte for byte.
RE2::Options filterOptions() {
  RE2::Options options;
  options.set_encoding(RE2::Options::EncodingLatin1);
  options.set_log_errors(false);
  return options;
}

}  // namespace

ProfileFilter::ProfileFilter() = default;
ProfileFilter::~ProfileFilter() = default;

void ProfileFilter::set(const std::string& text) {
  if (text == pattern && (expression || text.empty())) return;
  expression.reset();
  pattern = text;
  if (pattern.empty()) return;
  expression = std::make_unique<RE2>(pattern, filterOptions());
  ++compiled;
}

bool ProfileFilter::valid() const { return !expression || expression->ok(); }

std::string ProfileFilter::error() const { return valid() ? std::string() : expression->error(); }

bool ProfileFilter::accepts(const std::string& text) const {
  if (!expression) return true;
  if (!expression->ok()) return false;
  return text.find(pattern) != std::string::npos || RE2::PartialMatch(text, *expression);
}

std::size_t ProfileFilter::compilations() { return compiled; }
