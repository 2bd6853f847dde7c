/*
 * Stands in for the host's XPLMDebugString: it appends each text to one process-wide vector and
 * joins them on request. Both writer and reader take the same mutex.
 */
#include "debug_string_capture.h"

#include <mutex>

#include "xplm/XPLMUtilities.h"

namespace {
std::mutex calls_mutex;
}

// The vector is a function-local static, so it is built on first use, whichever file logs first.
std::vector<std::string>& debugStringCalls() {
  static std::vector<std::string> calls;
  return calls;
}

std::string debugLog() {
  std::lock_guard lock(calls_mutex);
  std::string all;
  for (auto const& call : debugStringCalls()) all += call;
  return all;
}

void XPLMDebugString(char const* text) {
  std::lock_guard lock(calls_mutex);
  debugStringCalls().emplace_back(text);
}
