// The plug-in's two log streams into the simulator's log: `xplog` (main, lines begin
// with the plug-in's name) and `xplog_debug` (no prefix, switched by the "debug" setting).
#pragma once
#include <atomic>
#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

// A stream buffer without a put area: each thread's characters are gathered into that
// thread's own line and handed to the host's debug-string call when the line ends, one
// call per character, with `prefix` before the first character of each line. A line
// written in many pieces therefore reaches the log whole even while other threads (the
// recognition workers) log at the same time. A flush hands over the thread's unfinished
// line at once.
class XPLoggingBuffer : public std::streambuf {
 public:
  std::string prefix;   // written at the start of every line; set on the main thread
  std::atomic<bool> enabled = true;  // false drops everything written

  virtual ~XPLoggingBuffer();

  // Writes a whole text without another writer's characters in between.
  void writeText(std::string_view text);

 protected:
  int overflow(int ch) override;
  std::streamsize xsputn(char const* text, std::streamsize count) override;
  int sync() override;

 private:
  // Appends to the calling thread's line and hands every finished line to the host.
  void append(std::string_view text);
  std::string& pendingOfThisThread();  // caller holds `mutex`
  void emit(std::string_view text);    // caller holds `mutex`

  std::mutex mutex;
  bool lineStart = true;  // guarded by `mutex`
  // Each writing thread's unfinished line; guarded by `mutex`. Entries are dropped once
  // empty, so this stays as short as the number of threads with a line in progress.
  std::vector<std::pair<std::thread::id, std::string>> pending;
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
