// Look-ups of bindings in the default profile and in a loaded profile.
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "keyed_defaults.h"
#include "profile_fixtures.h"

using testing::ElementsAre;
using testing::HasSubstr;
using Adjustment = ScalarControlProfile::Adjustment;

namespace {

// Checks every field of the built-in engine before any wildcard is replaced, so "#" and "[$]"
// still appear literally. running_dataref names the same dataref as startup_state.
void expectBuiltInEngine(const EngineProfile& engine) {
  EXPECT_EQ(engine.startup_state, "sim/flightmodel/engine/ENGN_running[$]");
  EXPECT_FLOAT_EQ(engine.startup_threshold, 0.5f);
  EXPECT_FLOAT_EQ(engine.timeout, 10.0f);
  EXPECT_THAT(engine.startup_commands, ElementsAre("sim/starters/engage_starter_#"));
  EXPECT_THAT(engine.shutdown_commands,
              ElementsAre("sim/cockpit2/engine/actuators/mixture_ratio[$]=0",
                          "sim/magnetos/magnetos_off_#"));
  EXPECT_THAT(engine.prestart_commands,
              ElementsAre("sim/magnetos/magnetos_both_#",
                          "sim/cockpit2/engine/actuators/mixture_ratio[$]=1"));
  EXPECT_TRUE(engine.poststart_commands.empty());
  EXPECT_EQ(engine.running_dataref, "sim/flightmodel/engine/ENGN_running[$]");
}

// Every look-up on an unloaded profile returns the given fallback. The log is built in call order:
// on/off and action look-ups write nothing, each scalar look-up writes a defaults line, and then
// the engine and flaps lines follow.
TEST(DefaultProfile, AnswersEveryLookUpWithTheDefault) {
  std::ostringstream log;
  AircraftProfile profile(log);
  EXPECT_EQ(profile.name, "Default profile");
  EXPECT_EQ(profile.author, "Orvel Danz");
  EXPECT_EQ(profile.name_filter, "");
  EXPECT_EQ(profile.author_filter, "");

  std::string expectedLog;
  for (const auto& entry : kOnOffDefaults) {
    EXPECT_EQ(profile.getOnOffProfile(entry.key, *entry.fallback), *entry.fallback) << entry.key;
  }
  for (const auto& entry : kActionDefaults) {
    EXPECT_EQ(profile.getActionProfile(entry.key, *entry.fallback), *entry.fallback) << entry.key;
  }
  for (const auto& entry : kScalarDefaults) {
    EXPECT_EQ(profile.getScalarControlProfile(entry.key, *entry.fallback), *entry.fallback)
        << entry.key;
    expectedLog += std::string("Loading defaults for scalar profile ") + entry.key + "\n";
  }
  expectBuiltInEngine(profile.getEngineProfile());
  EXPECT_EQ(profile.getFlapsProfile(), FlapsProfile());
  expectedLog += "Loading default engine profile\nDefault flaps profile\n";
  EXPECT_EQ(log.str(), expectedLog);
}

// getEngineProfile returns a separate object each time, so replacing wildcards in one copy leaves
// the next call's result built-in.
TEST(DefaultProfile, EngineIsAFreshCopyEachTime) {
  std::ostringstream log;
  AircraftProfile profile(log);
  auto first = profile.getEngineProfile();
  first.replaceWildcards(1, 2);
  EXPECT_EQ(first.startup_commands[0], "sim/starters/engage_starter_2");
  expectBuiltInEngine(profile.getEngineProfile());
}

class LoadedProfile : public testing::Test {
 protected:
  // Loads twin.json and then clears the log, so each test sees only the lines that its own
  // look-ups write.
  void SetUp() override {
    std::string error;
    ASSERT_TRUE(profile.load(kProfiles / "twin.json", error)) << error;
    log.str("");
  }
  std::ostringstream log;
  // Members are built in declaration order, so log exists before profile is constructed with it.
  AircraftProfile profile{log};
};

// Loaded scalar look-ups log "Loading scalar profile" and a loaded flaps entry logs "Custom flaps
// profile". The on/off and action look-ups add nothing to the log.
TEST_F(LoadedProfile, ReadsItsOwnBindings) {
  EXPECT_EQ(profile.name, "Test twin");
  EXPECT_EQ(profile.author, "Aerolocution tests");
  EXPECT_EQ(profile.name_filter, "^Baron");

  EXPECT_EQ(profile.getOnOffProfile("landing_light", AP::landing_light_default),
            OnOffProfile("twin/lights/landing", {"twin/lights/landing_on"},
                         {"twin/lights/landing_off", "twin/lights/landing=0"}));
  EXPECT_EQ(profile.getScalarControlProfile("ap_heading", AP::ap_heading_default),
            ScalarControlProfile("twin/ap/heading", 1,
                                 {Adjustment("twin/ap/heading_up_fast", "twin/ap/heading_down_fast", 10),
                                  Adjustment("twin/ap/heading_up", "twin/ap/heading_down", 1)}));
  EXPECT_EQ(profile.getScalarControlProfile("altimeter", AP::altimeter_default),
            ScalarControlProfile("twin/baro", 100, {}));
  EXPECT_THAT(profile.getActionProfile("sync_heading", AP::sync_heading_default).commands,
              ElementsAre("twin/ap/hdg_sync", "twin/ap/hdg_sync_confirm=1"));

  auto flaps = profile.getFlapsProfile();
  EXPECT_THAT(flaps.getFlapsSettings(), testing::Optional(ElementsAre(0, 15, 30)));
  EXPECT_EQ(flaps.response, flaps_readback_type::Degrees);

  EXPECT_EQ(log.str(),
            "Loading scalar profile ap_heading\nLoading scalar profile altimeter\n"
            "Custom flaps profile\n");
}

// Keys that are absent or null in twin.json give the fallback. Of these four look-ups, only the
// scalar one writes a log line.
TEST_F(LoadedProfile, AbsentAndNullEntriesGiveTheDefault) {
  EXPECT_EQ(profile.getOnOffProfile("ap_pitch_hold", AP::ap_pitch_hold_default),
            AP::ap_pitch_hold_default);
  EXPECT_EQ(profile.getOnOffProfile("taxi_light", AP::taxi_light_default),
            AP::taxi_light_default);
  EXPECT_EQ(profile.getScalarControlProfile("obs1", AP::obs1_default), AP::obs1_default);
  EXPECT_EQ(profile.getActionProfile("sync_pitch", AP::sync_pitch_default),
            AP::sync_pitch_default);
  EXPECT_EQ(log.str(), "Loading defaults for scalar profile obs1\n");
}

// The engine comes from the file alone: prestart_commands stays empty instead of taking the
// built-in list. With arguments 1 and 2, "%" became "R", "[$]" became "[1]", and "#" became "2".
TEST_F(LoadedProfile, EngineComesFromTheProfile) {
  auto engine = profile.getEngineProfile();
  EXPECT_EQ(log.str(), "Loading custom engine profile\n");
  EXPECT_EQ(engine.startup_state, "twin/engine/n2_%[$]");
  EXPECT_FLOAT_EQ(engine.startup_threshold, 55.5f);
  EXPECT_FLOAT_EQ(engine.timeout, 30.0f);
  EXPECT_THAT(engine.startup_commands, ElementsAre("twin/engine/start_#"));
  EXPECT_THAT(engine.shutdown_commands, ElementsAre("twin/engine/cutoff_#"));
  EXPECT_TRUE(engine.prestart_commands.empty());  // not the built-in engine's

  engine.replaceWildcards(1, 2);
  EXPECT_EQ(engine.startup_state, "twin/engine/n2_R[1]");
  EXPECT_EQ(engine.startup_commands[0], "twin/engine/start_2");
  EXPECT_THAT(log.str(), HasSubstr("Replace wildcards for engine 1 total engines 2\n"));
}

// A loaded file without an engine or flaps entry falls back to the built-in engine and a default
// FlapsProfile.
TEST(LoadedProfileWithoutEngine, UsesTheBuiltInEngine) {
  std::ostringstream log;
  AircraftProfile profile(log);
  std::string error;
  ASSERT_TRUE(profile.load(kProfiles / "minimal.json", error)) << error;
  expectBuiltInEngine(profile.getEngineProfile());
  EXPECT_EQ(profile.getFlapsProfile(), FlapsProfile());
}

}  // namespace
