// The guard at the simulator's doors: whatever is thrown becomes one whole log line and the
// fallback result.
#include "sim/guarded.h"

#include <gtest/gtest.h>

#include <new>
#include <sstream>
#include <stdexcept>
#include <string>

#include "sim/logging.h"
#include "debug_string_capture.h"

namespace {

TEST(Guarded, ResultPassesThroughAndNothingIsLogged) {
  std::ostringstream log;
  EXPECT_EQ(guarded(log, "a flight loop", [] { return 2.5f; }, 0.0f), 2.5f);
  EXPECT_EQ(log.str(), "");
}

TEST(Guarded, EachKindOfThrowGivesTheFallbackAndOneLine) {
  struct Case {
    void (*thrower)();
    char const* line;
  };
  Case const cases[] = {
      {[] { throw std::runtime_error("boom"); }, "Error in a menu item: boom\n"},
      {[] { throw std::bad_alloc(); }, "Out of memory in a menu item\n"},
      {[] { throw 42; }, "Unknown error in a menu item\n"},
  };
  for (auto const& c : cases) {
    std::ostringstream log;
    EXPECT_EQ(guarded(log, "a menu item", [&] { return c.thrower(), 7; }, -1), -1);
    guarded(log, "a menu item", c.thrower);
    EXPECT_EQ(log.str(), std::string(c.line) + c.line);
  }
}

// The failure may come from the log stream itself and leave it failed; the line still
// reaches the log through the stream's buffer.
TEST(Guarded, LineIsWrittenEvenWhenTheStreamHasFailed) {
  std::ostringstream log;
  log.setstate(std::ios::badbit);
  guarded(log, "the listen command", [] { throw std::runtime_error("stream broke"); });
  EXPECT_EQ(log.str(), "Error in the listen command: stream broke\n");
}

TEST(Guarded, LineOnTheMainStreamCarriesItsPrefix) {
  debugStringCalls().clear();
  XPLogger log;
  log.buffer().prefix = "Aerolocution: ";
  guarded(log, "a window", [] { throw std::logic_error("bad state"); });
  EXPECT_EQ(debugLog(), "Aerolocution: Error in a window: bad state\n");
}

}  // namespace
