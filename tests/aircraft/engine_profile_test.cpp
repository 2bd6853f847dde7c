// Engine bindings: reading, fixed per-engine names and wildcard replacement.
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "aircraft/engine_profile.h"

using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// These names come from the profile itself, whatever the JSON holds. "$" becomes the engine index
// and "#" the index plus one, as ReplacesWildcardsPerEngine traces.
void expectFixedNames(const EngineProfile& engine) {
  EXPECT_THAT(engine.failure_datarefs,
              ElementsAre("sim/operation/failures/rel_engfai$", "sim/operation/failures/rel_engfir$",
                          "sim/operation/failures/rel_engfla$",
                          "sim/operation/failures/rel_engsep$"));
  EXPECT_EQ(engine.running_dataref, "sim/flightmodel/engine/ENGN_running[$]");
  EXPECT_EQ(engine.engine_type_dataref, "sim/aircraft/prop/acf_en_type[$]");
  EXPECT_EQ(engine.magnetos_off, "sim/magnetos/magnetos_off_#");
  EXPECT_EQ(engine.magnetos_left, "sim/magnetos/magnetos_left_#");
  EXPECT_EQ(engine.magnetos_right, "sim/magnetos/magnetos_right_#");
  EXPECT_EQ(engine.magnetos_both, "sim/magnetos/magnetos_both_#");
  EXPECT_EQ(engine.ignition_dataref, "sim/cockpit/engine/ignition_on[$]");
  EXPECT_EQ(engine.throttle, ScalarControlProfile(
                                 "sim/cockpit2/engine/actuators/throttle_ratio[$]", 100,
                                 {{"sim/engines/throttle_up_#", "sim/engines/throttle_down_#", 1}}));
  EXPECT_EQ(engine.mixture, ScalarControlProfile(
                                "sim/cockpit2/engine/actuators/mixture_ratio[$]", 100,
                                {{"sim/engines/mixture_up_#", "sim/engines/mixture_down_#", 1}}));
}

TEST(EngineProfile, ReadsStartValuesAndKeepsFixedNames) {
  std::ostringstream log;
  // The "running_dataref" and "throttle" keys are ignored: expectFixedNames below still finds the
  // built-in names.
  auto engine = EngineProfile::fromJson(log, json::parse(R"({
    "startup_state": "x/n2[$]", "startup_threshold": 55.5, "timeout": 5,
    "running_dataref": "ignored", "throttle": {"value": "ignored"}})"));
  EXPECT_EQ(engine.startup_state, "x/n2[$]");
  EXPECT_FLOAT_EQ(engine.startup_threshold, 55.5f);
  EXPECT_FLOAT_EQ(engine.timeout, 5.0f);
  EXPECT_THAT(engine.startup_commands, IsEmpty());
  EXPECT_THAT(engine.shutdown_commands, IsEmpty());
  EXPECT_THAT(engine.prestart_commands, IsEmpty());
  EXPECT_THAT(engine.poststart_commands, IsEmpty());
  expectFixedNames(engine);
  // The profile holds a reference to the given stream, not a stream of its own.
  EXPECT_EQ(&engine.log.get(), &log);
}

TEST(EngineProfile, ReadsCommandListsAndDefaultTimeout) {
  std::ostringstream log;
  auto engine = EngineProfile::fromJson(log, json::parse(R"({
    "startup_state": "x", "startup_threshold": 1,
    "startup_commands": "start_#", "shutdown_commands": ["stop_#", "x[$]=0"],
    "prestart_commands": [], "poststart_commands": "after"})"));
  // Without a "timeout" key the timeout is 3.
  EXPECT_FLOAT_EQ(engine.timeout, 3.0f);
  // A single string given for a command list is read as a one-element list.
  EXPECT_THAT(engine.startup_commands, ElementsAre("start_#"));
  EXPECT_THAT(engine.shutdown_commands, ElementsAre("stop_#", "x[$]=0"));
  EXPECT_THAT(engine.prestart_commands, IsEmpty());
  EXPECT_THAT(engine.poststart_commands, ElementsAre("after"));
}

TEST(EngineProfile, MadeFromValuesTakesFixedNames) {
  std::ostringstream log;
  // Argument order: log, startup state, threshold, startup commands, shutdown commands, timeout,
  // prestart commands, poststart commands.
  EngineProfile engine(log, "s", 0.5f, {"start"}, {"stop"}, 10.0f, {"pre"}, {"post"});
  EXPECT_EQ(engine.startup_state, "s");
  EXPECT_FLOAT_EQ(engine.timeout, 10.0f);
  EXPECT_THAT(engine.poststart_commands, ElementsAre("post"));
  expectFixedNames(engine);

  EngineProfile copy = engine;  // a copy writes to the same stream
  copy.replaceWildcards(0, 1);
  EXPECT_THAT(log.str(), HasSubstr("Replace wildcards for engine 0 total engines 1\n"));
}

TEST(EngineProfile, ReplacesWildcardsPerEngine) {
  struct Case {
    int index, count;
    const char* letter;
  };
  // The letter is L and R for two engines and L, C and R for three. With eight engines or one
  // engine it is empty.
  const Case cases[] = {{0, 2, "L"}, {1, 2, "R"}, {0, 3, "L"}, {1, 3, "C"}, {2, 3, "R"},
                        {7, 8, ""},  {0, 1, ""}};
  for (const auto& c : cases) {
    std::ostringstream log;
    // Each string mixes wildcards: for index 1 of 3, "stop_%_#" becomes "stop_C_2" and "pre[$]=1"
    // becomes "pre[1]=1".
    EngineProfile engine(log, "n2_%[$]", 1.0f, {"start_#"}, {"stop_%_#"}, 3.0f, {"pre[$]=1"},
                         {"post_#"});
    engine.replaceWildcards(c.index, c.count);
    const std::string letter = c.letter;
    const std::string index = std::to_string(c.index);
    const std::string number = std::to_string(c.index + 1);
    SCOPED_TRACE(index + " of " + std::to_string(c.count));
    EXPECT_EQ(engine.startup_state, "n2_" + letter + "[" + index + "]");
    EXPECT_THAT(engine.startup_commands, ElementsAre("start_" + number));
    EXPECT_THAT(engine.shutdown_commands, ElementsAre("stop_" + letter + "_" + number));
    EXPECT_THAT(engine.prestart_commands, ElementsAre("pre[" + index + "]=1"));
    EXPECT_THAT(engine.poststart_commands, ElementsAre("post_" + number));
    EXPECT_EQ(engine.running_dataref, "sim/flightmodel/engine/ENGN_running[" + index + "]");
    EXPECT_EQ(engine.engine_type_dataref, "sim/aircraft/prop/acf_en_type[" + index + "]");
    EXPECT_EQ(engine.ignition_dataref, "sim/cockpit/engine/ignition_on[" + index + "]");
    EXPECT_EQ(engine.magnetos_both, "sim/magnetos/magnetos_both_" + number);
    EXPECT_EQ(engine.throttle.value, "sim/cockpit2/engine/actuators/throttle_ratio[" + index + "]");
    EXPECT_EQ(engine.throttle.adjustments[0].up, "sim/engines/throttle_up_" + number);
    EXPECT_EQ(engine.mixture.adjustments[0].down, "sim/engines/mixture_down_" + number);
    // Failure datarefs take the bare index without brackets, e.g. "rel_engsep1" for index 1.
    EXPECT_EQ(engine.failure_datarefs.back(), "sim/operation/failures/rel_engsep" + index);
    // Only the start is checked. In the cases with an empty letter, the "%" strings add
    // wildcard-problem lines after this one.
    EXPECT_TRUE(log.str().starts_with("Replace wildcards for engine " + index +
                                      " total engines " + std::to_string(c.count) + "\n"));
  }
}

TEST(EngineProfile, LogsEachPercentThatHasNoLetter) {
  std::ostringstream log;
  // Four engines give an empty letter, so each "%" is replaced by nothing and logged.
  EngineProfile engine(log, "n2_%", 1.0f, {}, {"stop_%%"}, 3.0f, {}, {});
  engine.replaceWildcards(0, 4);
  EXPECT_EQ(engine.startup_state, "n2_");
  EXPECT_EQ(engine.shutdown_commands[0], "stop_%");  // adjacent wildcards leave one
  // One problem block is written per string, quoting the string as it was before replacement, even
  // when it holds two wildcards.
  EXPECT_EQ(log.str(),
            "Replace wildcards for engine 0 total engines 4\n"
            "Wildcard problem: found wildcard '%' in string n2_%\n"
            " Engine #0 total 4\n"
            " Engine letter \n"
            "Wildcard problem: found wildcard '%' in string stop_%%\n"
            " Engine #0 total 4\n"
            " Engine letter \n");
}

}  // namespace
