// The aircraft control layer's tests run the real systems against the real headless host,
// with a job list whose command jobs run once per frame.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "aircraft/aircraft_model.h"
#include "aircraft/aircraft_profile.h"
#include "host/headless_host.h"
#include "jobs_context.h"
#include "sim/logging.h"
#include "xplm/XPLMProcessing.h"

namespace controls_test {

using aerolocution::host::CommandCallKind;
using aerolocution::host::HeadlessHost;

// A host, a job list whose jobs run every frame, and helpers on the command log.
class HostTest : public ::testing::Test {
 protected:
  // As at an aircraft check: the jobs go before the systems they refer to.
  ~HostTest() override { jobs.callbacks.clear(); }

  // One simulator frame, then the plug-in's command jobs.
  void frames(int count = 1) {
    for (int i = 0; i < count; ++i) {
      host.runFrames(1);
      jobs.callbacks.run();
    }
  }
  // Frames until no job is left (at most `limit`); the number of frames run.
  int framesUntilIdle(int limit = 5000) {
    int run = 0;
    while (jobs.callbacks.size() > 0 && run < limit) {
      frames();
      ++run;
    }
    return run;
  }
  std::size_t pendingJobs() const { return jobs.callbacks.size(); }

  int fired(std::string const& name) { return host.commandCounts(name).value().once; }
  // Every call of the command log as "once name", "begin name" or "end name".
  std::vector<std::string> calls() {
    std::vector<std::string> result;
    for (auto const& call : host.commandLog()) {
      char const* kind = call.kind == CommandCallKind::Once ? "once " : call.kind == CommandCallKind::Begin ? "begin " : "end ";
      result.push_back(kind + call.name);
    }
    return result;
  }
  // A host-owned value that a test command may change directly.
  double& value(std::string const& name) { return host.datarefs().at(host.datarefs().find(name)).scalar; }
  void defineCommand(std::string const& name, std::function<void()> action = {}) {
    host.commands().define(name, "", std::move(action));
  }

  HeadlessHost host;
  JobsContext jobs;
};

// A profile file in a fresh temporary folder, loaded into `profile`.
class ProfileFile {
 public:
  explicit ProfileFile(std::string const& config) {
    std::string pattern = (std::filesystem::temp_directory_path() / "aerolocution-controls-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
    std::ofstream(folder / "profile.json") << R"({"$schema": "", "name": "Test profile", "author": "Tests",
      "name_filter": "", "author_filter": "", "config": )" << config << "}";
  }
  ~ProfileFile() {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Loads the file into `profile`; fails the test when it does not validate.
  void loadInto(AircraftProfile& profile) const {
    std::string error;
    ASSERT_TRUE(profile.load(folder / "profile.json", error)) << error;
  }

  std::filesystem::path folder;
};

}  // namespace controls_test
