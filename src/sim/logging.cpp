#include "sim/logging.h"

#include <algorithm>
#include <new>

#include "xplm/XPLMUtilities.h"

XPLoggingBuffer::~XPLoggingBuffer() {
  // Unfinished lines still reach the log rather than vanish.
  std::lock_guard lock(mutex);
  for (auto const& [thread, text] : pending) emit(text);
}

std::string& XPLoggingBuffer::pendingOfThisThread() {
  auto const self = std::this_thread::get_id();
  auto found = std::find_if(pending.begin(), pending.end(), [&](auto const& entry) { return entry.first == self; });
  if (found == pending.end()) return pending.emplace_back(self, std::string()).second;
  return found->second;
}

void XPLoggingBuffer::emit(std::string_view text) {
  for (char const ch : text) {
    if (lineStart) XPLMDebugString(prefix.c_str());
    lineStart = ch == '\n';
    char const one[2] = {ch, '\0'};
    XPLMDebugString(one);
  }
}

void XPLoggingBuffer::append(std::string_view text) {
  if (!enabled || text.empty()) return;
  std::lock_guard lock(mutex);
  try {
    std::string& line = pendingOfThisThread();
    line.append(text);
    auto const lastNewline = line.rfind('\n');
    if (lastNewline == std::string::npos) return;
    emit(std::string_view(line).substr(0, lastNewline + 1));
    line.erase(0, lastNewline + 1);
  } catch (std::bad_alloc const&) {
    // Without memory for the line the text is lost; the stream must stay good for the next.
  }
  std::erase_if(pending, [](auto const& entry) { return entry.second.empty(); });
}

int XPLoggingBuffer::overflow(int ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return ch;
  char const one = traits_type::to_char_type(ch);
  append(std::string_view(&one, 1));
  return ch;
}

std::streamsize XPLoggingBuffer::xsputn(char const* text, std::streamsize count) {
  append(std::string_view(text, static_cast<std::size_t>(count)));
  return count;
}

int XPLoggingBuffer::sync() {
  std::lock_guard lock(mutex);
  std::string& line = pendingOfThisThread();
  emit(line);
  line.clear();
  std::erase_if(pending, [](auto const& entry) { return entry.second.empty(); });
  return 0;
}

void XPLoggingBuffer::writeText(std::string_view text) { append(text); }

XPLogger::XPLogger() : std::ostream(nullptr) { rdbuf(&logBuffer); }

void logText(XPLogger& log, std::string_view text) { log.buffer().writeText(text); }

// Built before, and destroyed after, every other static object of the plug-in, so code
// that runs during static initialisation or at exit can always log.
#if defined(__ELF__)
#define AEROLOCUTION_EARLY_INIT __attribute__((init_priority(101)))
#else
#define AEROLOCUTION_EARLY_INIT
#endif
XPLogger xplog AEROLOCUTION_EARLY_INIT;
XPLogger xplog_debug AEROLOCUTION_EARLY_INIT;
