#include "sim/logging.h"

#include "xplm/XPLMUtilities.h"

void XPLoggingBuffer::put(char ch) {
  if (!enabled) return;
  if (lineStart) XPLMDebugString(prefix.c_str());
  lineStart = ch == '\n';
  char const one[2] = {ch, '\0'};
  XPLMDebugString(one);
}

int XPLoggingBuffer::overflow(int ch) {
  if (traits_type::eq_int_type(ch, traits_type::eof())) return ch;
  std::lock_guard lock(mutex);
  put(traits_type::to_char_type(ch));
  return ch;
}

std::streamsize XPLoggingBuffer::xsputn(char const* text, std::streamsize count) {
  std::lock_guard lock(mutex);
  for (std::streamsize i = 0; i < count; ++i) put(text[i]);
  return count;
}

void XPLoggingBuffer::writeText(std::string_view text) {
  xsputn(text.data(), static_cast<std::streamsize>(text.size()));
}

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
