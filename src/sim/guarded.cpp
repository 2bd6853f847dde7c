#include "sim/guarded.h"

#include <new>
#include <string>

namespace {
// Straight to the stream's buffer: in one piece, without the stream's formatting state
// (a worker thread may log on a stream the main thread also writes to), and even when
// the failure being reported has left the stream itself in a failed state.
void write(std::ostream& log, std::string_view text) {
  if (std::streambuf* buffer = log.rdbuf()) buffer->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}
}  // namespace

void logEscapedException(std::ostream& log, std::string_view where) noexcept {
  try {
    try {
      throw;
    } catch (std::bad_alloc const&) {
      // No new text to build: the pieces go out as they are.
      write(log, "Out of memory in ");
      write(log, where);
      write(log, "\n");
    } catch (std::exception const& error) {
      write(log, "Error in " + std::string(where) + ": " + error.what() + "\n");
    } catch (...) {
      write(log, "Unknown error in " + std::string(where) + "\n");
    }
  } catch (...) {
    // Nothing more can be done: logging itself failed.
  }
}
