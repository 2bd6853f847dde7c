// A log stream that several threads may write at once, as the plug-in's own log allows:
// the recognition workers write whole lines straight to its buffer.
#pragma once

#include <mutex>
#include <ostream>
#include <streambuf>
#include <string>

class LockedLogBuffer : public std::streambuf {
 public:
  std::string text() {
    std::lock_guard lock(mutex);
    return written;
  }

 protected:
  int overflow(int ch) override {
    if (ch == traits_type::eof()) return traits_type::not_eof(ch);
    std::lock_guard lock(mutex);
    written += static_cast<char>(ch);
    return ch;
  }
  std::streamsize xsputn(char const* text, std::streamsize count) override {
    std::lock_guard lock(mutex);
    written.append(text, static_cast<std::size_t>(count));
    return count;
  }

 private:
  std::mutex mutex;
  std::string written;  // guarded by mutex
};

class LockedLog : public std::ostream {
 public:
  LockedLog() : std::ostream(&buffer) {}
  std::string text() { return buffer.text(); }

 private:
  LockedLogBuffer buffer;
};

// The speech library's log hook is process-wide: every recognizer of a test program logs here.
inline LockedLog& sharedLog() {
  static LockedLog log;
  return log;
}
