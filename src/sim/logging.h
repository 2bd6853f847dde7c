// The plug-in's two log streams into the simulator's log: `xplog` (main, lines begin
// with the plug-in's name) and `xplog_debug` (no prefix, switched by the "debug" setting).
#pragma once
#include <atomic>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

// A stream buffer without a put area: every character goes straight to the host's
// debug-string call, with `prefix` written before the first character of each line.
// Writes are serialised so that the recognition workers may log at the same time as the
// main thread.
class XPLoggingBuffer : public std::streambuf {
 public:
  std::string prefix;   // written at the start of every line; set on the main thread
  std::atomic<bool> enabled = true;  // false drops everything written

  virtual ~XPLoggingBuffer() = default;

  // Writes a whole text without another writer's characters in between.
  void writeText(std::string_view text);

 protected:
  int overflow(int ch) override;
  std::streamsize xsputn(char const* text, std::streamsize count) override;

 private:
  void put(char ch);  // caller holds `mutex`

  std::mutex mutex;
  bool lineStart = true;  // guarded by `mutex`
};

// An output stream over its own `XPLoggingBuffer`.
class XPLogger : public std::ostream {
 public:
  XPLogger();
  virtual ~XPLogger() = default;
  XPLogger(XPLogger const&) = delete;
  XPLogger& operator=(XPLogger const&) = delete;

  XPLoggingBuffer& buffer() { return logBuffer; }

 private:
  XPLoggingBuffer logBuffer;
};

extern XPLogger xplog;
extern XPLogger xplog_debug;

// Logs a whole text (usually a line ending in "\n") from any thread. A std::ostream's
// formatting state is not safe to share between threads, so code off the main thread
// formats its message first and hands it over here instead of using `<<` on the stream.
void logText(XPLogger& log, std::string_view text);
