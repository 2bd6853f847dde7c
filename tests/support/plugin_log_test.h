// Tests of what the plug-in's code throws under the headless host: the plug-in's log lines
// carry its prefix, as in the simulator's log, and the host's log is read from a point on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/headless_host.h"
#include "sim/logging.h"

class PluginLogTest : public ::testing::Test {
 protected:
  void SetUp() override { xplog.buffer().prefix = "Aerolocution: "; }
  void TearDown() override { xplog.buffer().prefix.clear(); }
  std::string logSince(std::size_t from) const { return host.log().substr(from); }

  aerolocution::host::HeadlessHost host;
};
