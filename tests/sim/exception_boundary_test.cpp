// Flight loops and published datarefs under the headless host: what their functions throw
// stays in the plug-in, is logged with the plug-in's prefix, and the host goes on.
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>

#include "host/headless_host.h"
#include "sim/dataref_provider.h"
#include "sim/flight_loop_callback.h"
#include "sim/logging.h"
#include "plugin_log_test.h"

namespace {

// An empty tag type gives these loops their own FlightLoopCallback instantiation.
struct BoundaryTag {};
constexpr int kAfterFlightModel = xplm_FlightLoop_Phase_AfterFlightModel;

using ExceptionBoundaryTest = PluginLogTest;

TEST_F(ExceptionBoundaryTest, FlightLoopThatThrowsStopsUnlessItAsksToGoOn) {
  int stoppingCalls = 0;
  int ongoingCalls = 0;
  // This loop throws on every call, yet it runs only once in three frames: a throw ends its
  // scheduling.
  FlightLoopCallback<BoundaryTag> stopping([&]() -> float {
    ++stoppingCalls;
    throw std::runtime_error("profile broken");
  }, kAfterFlightModel);
  // The third argument, -1, is the interval used after a throw, so this loop survives its
  // first-call bad_alloc and is called on all three frames.
  FlightLoopCallback<BoundaryTag> ongoing([&]() -> float {
    if (++ongoingCalls == 1) throw std::bad_alloc();
    return -1.0f;
  }, kAfterFlightModel, -1.0f);
  XPLMScheduleFlightLoop(stopping.id, -1.0f, 0);
  XPLMScheduleFlightLoop(ongoing.id, -1.0f, 0);
  // Only log lines written after this point are checked, so earlier output cannot satisfy the
  // search.
  auto const from = host.log().size();

  host.runFrames(3);

  EXPECT_EQ(stoppingCalls, 1);
  EXPECT_EQ(ongoingCalls, 3);
  std::string const log = logSince(from);
  EXPECT_NE(log.find("Aerolocution: Error in a flight loop: profile broken\n"), std::string::npos) << log;
  // A bad_alloc is logged as out of memory, with no message text.
  EXPECT_NE(log.find("Aerolocution: Out of memory in a flight loop\n"), std::string::npos) << log;
}

TEST_F(ExceptionBoundaryTest, DatarefAccessorsThatThrowGiveNothingAndLog) {
  auto const fail = [] { throw std::runtime_error("no value"); };
  DatarefProvider<bool> flag("test/flag", [&]() -> bool { fail(); return true; }, [&](bool) { fail(); });
  DatarefProvider<float> level("test/level", [&]() -> float { fail(); return 1.0f; }, [&](float) { fail(); });
  DatarefProvider<std::string> text("test/text", [&]() -> std::string { fail(); return "x"; },
                                    [&](std::string const&) { fail(); });
  auto const from = host.log().size();

  // A throwing getter yields zero or an empty text to the host instead of a value.
  EXPECT_EQ(host.readInt("test/flag"), 0);
  EXPECT_EQ(host.readFloat("test/level"), 0.0f);
  EXPECT_EQ(host.readBytes("test/text"), "");
  host.writeInt("test/flag", 1);
  host.writeFloat("test/level", 0.5f);
  host.writeBytes("test/text", "abc");

  std::string const log = logSince(from);
  auto count = [&](std::string const& line) {
    std::size_t n = 0;
    // Counts every occurrence of the line, searching again from just past each match.
    for (auto at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  };
  // Reads are checked for at least one line each, while each of the three writes must log exactly
  // once.
  EXPECT_GE(count("Aerolocution: Error in a dataref read: no value\n"), 3u) << log;
  EXPECT_EQ(count("Aerolocution: Error in a dataref write: no value\n"), 3u) << log;
}

}  // namespace
