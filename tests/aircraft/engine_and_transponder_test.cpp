// Engine systems and transponder strategies against the headless host's aircraft (two
// injected piston engines, a starter that starts an engine after 2 s of cranking).
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "aircraft/engine_system.h"
#include "aircraft/transponder_controls.h"
#include "aircraft/transponder_strategies.h"
#include "controls_test_support.h"

namespace controls_test {
namespace {

using ::testing::HasSubstr;

// Adds a profile whose built-in engine entry supplies the bindings. The profile writes its own
// messages to profileLog.
class EngineSystemTest : public HostTest {
 protected:
  // The built-in engine entry for engine 0 of 2.
  EngineProfile builtIn(int engine = 0) {
    // The profile's engine entry still holds wildcards. replaceWildcards(engine, 2) fills them for
    // that index of two engines, so index 0 gives starter "sim/starters/engage_starter_1".
    EngineProfile entry = defaults.getEngineProfile();
    entry.replaceWildcards(engine, 2);
    return entry;
  }
  // Reads the host's whole running array and picks one engine's element. at() throws for an index
  // past the array.
  bool running(int engine) { return host.readInts("sim/flightmodel/engine/ENGN_running")->at(engine) != 0; }

  // Must be declared before defaults: members are built in declaration order, and defaults is
  // built with a reference to this stream.
  std::ostringstream profileLog;
  AircraftProfile defaults{profileLog};
};

TEST_F(EngineSystemTest, StartHoldsTheStarterUntilTheEngineRuns) {
  EngineSystem engine(builtIn(), jobs);
  // The constructor logs a summary of the resolved entry: the size of each command list, the
  // number of failure datarefs, and the timeout.
  EXPECT_THAT(host.log(), HasSubstr("Engine system details:\n 1 startup commands\n 2 shutdown commands\n"
                                    " 2 prestart commands\n 0 poststart commands\n 4 fail datarefs\n Timeout: 10\n"));
  engine.start();
  // Only the magneto command and the starter begin appear in the log. The mixture reaching 1.0 is
  // seen on the dataref below, not in the command log.
  EXPECT_EQ(calls(), (std::vector<std::string>{"once sim/magnetos/magnetos_both_1", "begin sim/starters/engage_starter_1"}));
  EXPECT_EQ(host.readFloats("sim/cockpit2/engine/actuators/mixture_ratio")->at(0), 1.0f);
  EXPECT_EQ(engine.getMagnetoState(), magneto_pair_state::Both);

  int frameCount = 0;
  // Runs until the start job leaves the job list. The 1000-frame cap keeps a job that never ends
  // from hanging the test.
  while (pendingJobs() > 0 && frameCount < 1000) {
    frames();
    ++frameCount;
    // The starter is let go in the first job frame in which the engine runs.
    EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_1")->holds, running(0) ? 0 : 1);
  }
  EXPECT_TRUE(running(0));
  EXPECT_TRUE(engine.running.get());
  EXPECT_NEAR(frameCount, 120, 3);  // two seconds of cranking at 60 frames a second
  // The hold begun by start is ended exactly once.
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_1")->end, 1);
}

TEST_F(EngineSystemTest, AStartThatNeverCatchesEndsAtTheTimeoutAndRunsThePoststartActions) {
  defineCommand("test/after_start");
  EngineProfile entry = builtIn();
  // A 1 s timeout is 60 frames at 60 a second. After 59 frames the starter is still held; two more
  // frames let the job finish.
  entry.timeout = 1.0f;
  entry.poststart_commands = {"test/after_start"};
  entry.prestart_commands = {};  // no magnetos, no mixture: the engine cannot start
  EngineSystem engine(entry, jobs);
  engine.start();
  // poststart commands run only when the job ends. That is why after_start has not fired yet while
  // the starter is still held.
  frames(59);
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_1")->holds, 1);
  EXPECT_EQ(fired("test/after_start"), 0);
  frames(2);
  EXPECT_EQ(pendingJobs(), 0u);
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_1")->holds, 0);
  EXPECT_EQ(fired("test/after_start"), 1);
  EXPECT_FALSE(running(0));
}

TEST_F(EngineSystemTest, ShutdownDuringAStartLeavesTheStarterToTheStartJob) {
  EngineSystem engine(builtIn(), jobs);
  engine.start();
  frames(10);
  // Shutdown switches the magnetos off and writes mixture 0 at once, but leaves the starter hold
  // to the still-pending start job.
  engine.shutdown();
  EXPECT_EQ(fired("sim/magnetos/magnetos_off_1"), 1);
  EXPECT_EQ(host.readFloats("sim/cockpit2/engine/actuators/mixture_ratio")->at(0), 0.0f);
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_1")->holds, 1);
}

TEST_F(EngineSystemTest, ASecondStartBeginsNewHoldsBeforeTheOldOnesEnd) {
  EngineSystem engine(builtIn(), jobs);
  engine.start();
  host.clearCommandLog();
  // A second start adds a second job without removing the first.
  engine.start();
  // The new begin comes before the old hold's end, so the hold count never falls to zero in
  // between and finishes at 1.
  EXPECT_EQ(calls(), (std::vector<std::string>{"once sim/magnetos/magnetos_both_1", "begin sim/starters/engage_starter_1",
                                               "end sim/starters/engage_starter_1"}));
  EXPECT_EQ(pendingJobs(), 2u);
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_1")->holds, 1);
}

// The inner scope destroys the engine after its job is cleared. The destructor then ends the
// starter hold that the cleared job can no longer release.
TEST_F(EngineSystemTest, DestroyingAStartingEngineReleasesItsStarter) {
  {
    // Engine index 1 resolves to the "_2" starter command checked below.
    EngineSystem engine(builtIn(1), jobs);
    engine.start();
    jobs.callbacks.clear();  // as the aircraft check does before replacing the controls
  }
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_2")->holds, 0);
  EXPECT_EQ(host.commandCounts("sim/starters/engage_starter_2")->end, 1);
}

TEST_F(EngineSystemTest, MagnetosTypesAndFailures) {
  EngineSystem const engine(builtIn(1), jobs);
  // Ignition values map 0 to Off, 1 to Right, 2 to Left and 3 to Both. Values outside that range,
  // such as 7 and -1, read as Both.
  for (auto [ignition, state] : {std::pair{0, magneto_pair_state::Off}, {1, magneto_pair_state::Right},
                                 {2, magneto_pair_state::Left}, {3, magneto_pair_state::Both},
                                 {7, magneto_pair_state::Both}, {-1, magneto_pair_state::Both}}) {
    host.writeInts("sim/cockpit/engine/ignition_on", 1, {ignition});
    EXPECT_EQ(engine.getMagnetoState(), state) << ignition;
  }
  // Writing uses the same mapping as reading: Left writes 2 and Right writes 1 to this engine's
  // element.
  engine.setMagnetoState(magneto_pair_state::Left);
  EXPECT_EQ(host.readInts("sim/cockpit/engine/ignition_on")->at(1), 2);
  engine.setMagnetoState(magneto_pair_state::Right);
  EXPECT_EQ(host.readInts("sim/cockpit/engine/ignition_on")->at(1), 1);

  // Engine types 0 and 1 report magnetos; types 2 and -1 do not.
  for (auto [type, magnetos] : {std::pair{0, true}, {1, true}, {2, false}, {-1, false}}) {
    host.writeInts("sim/aircraft/prop/acf_en_type", 1, {type});
    EXPECT_EQ(engine.hasMagnetos(), magnetos) << type;
  }

  EXPECT_FALSE(engine.isFailed());
  // Writing one of the engine's failure datarefs is enough to make isFailed true.
  host.writeInt("sim/operation/failures/rel_engfla1", 6);
  EXPECT_TRUE(engine.isFailed());
  EngineProfile noFailures = builtIn(1);
  noFailures.failure_datarefs.clear();
  // With an empty failure list the engine reads as not failed, even though the failure dataref
  // written above still holds its value.
  EXPECT_FALSE(EngineSystem(noFailures, jobs).isFailed());
}

// Every name is resolved in the constructor, so a bad entry throws before any system is built.
TEST_F(EngineSystemTest, ConstructionFailsOnAnyNameThatDoesNotResolve) {
  EngineProfile assignmentStarter = builtIn();
  // An assignment string in the startup list throws CommandrefError: startup entries are resolved
  // as commands.
  assignmentStarter.startup_commands = {"sim/cockpit2/engine/actuators/mixture_ratio[0]=1"};
  EXPECT_THROW(EngineSystem(assignmentStarter, jobs), CommandrefError);
  EngineProfile emptyState = builtIn();
  // An empty startup state throws DatarefMissingError.
  emptyState.startup_state = "";
  EXPECT_THROW(EngineSystem(emptyState, jobs), DatarefMissingError);
  EngineProfile unreplaced = defaults.getEngineProfile();  // wildcards still in the names
  // Only std::exception is required for names that still carry wildcards; the exact type is left
  // open.
  EXPECT_THROW(EngineSystem(unreplaced, jobs), std::exception);
}

class TransponderTest : public HostTest {
 protected:
  void setCode(int code) { host.writeInt("sim/cockpit2/radios/actuators/transponder_code", code); }
  int code() { return host.readInt("sim/cockpit2/radios/actuators/transponder_code").value(); }
  int pressed(std::string const& name) { return fired("sim/transponder/transponder_" + name); }
};

// Selection order: G1000 wins over both knob flags, two knobs win over four, and the keypad is
// used when no flag is set.
TEST_F(TransponderTest, TheModelChoosesHowTheCodeIsDialled) {
  struct Case {
    bool g1000;
    bool knob2;
    bool knob4;
    char const* word;
  };
  for (auto const& c : {Case{true, true, true, "G1000"}, Case{false, true, true, "knob2"},
                        Case{false, false, true, "knob4"}, Case{false, false, false, "digits"}}) {
    AircraftModel model;
    model.hasG1000N1 = c.g1000;
    model.hasTransponder2Knob = c.knob2;
    model.hasTransponder4Knob = c.knob4;
    model.hasTransponderDigits = false;  // the keypad is the fallback, whatever the flag
    auto const transponder = TransponderControls::create(model);
    ASSERT_TRUE(transponder);
    setCode(1200);
    // The host log keeps growing across iterations, so each case's own line is still found after
    // earlier cases have logged theirs.
    EXPECT_THAT(host.log(), HasSubstr(std::string("Creating transponder with type ") + c.word + "\n"));
    transponder->tune(4321);
    EXPECT_EQ(code(), 4321) << c.word;
  }
  // This model-info line matches the first case's flags, all set.
  EXPECT_THAT(host.log(), HasSubstr("Model info for xpdr: G1K 1 2K: 1 4k: 1\n"));
  // An unknown type value gives nullptr rather than throwing.
  EXPECT_EQ(TransponderControls::create(static_cast<transponder_type>(9)), nullptr);
}

TEST_F(TransponderTest, TwoKnobsTurnEachPairWithoutGoingRound) {
  TransponderControls2Knob transponder;
  setCode(1200);
  transponder.tune(7000);  // first pair 10 -> 56, second 0 -> 0
  // Each pair is dialled as one number from 0 to 63. Going from 10 to 56 takes 56 - 10 = 46 up
  // presses, and no pair wraps past 63 to 0.
  EXPECT_EQ(pressed("12_up"), 46);
  EXPECT_EQ(pressed("34_up") + pressed("34_down") + pressed("12_down"), 0);
  setCode(7777);
  transponder.tune(0);
  // From 7777 each pair stands at 63, and reaching 0 takes 63 down presses rather than one up
  // press that goes round.
  EXPECT_EQ(pressed("12_down"), 63);
  EXPECT_EQ(pressed("34_down"), 63);
  EXPECT_EQ(code(), 0);
}

TEST_F(TransponderTest, FourKnobsTurnEachDigit) {
  TransponderControls4Knob transponder;
  setCode(1200);
  transponder.tune(7000);
  // Each digit moves by its own difference: thousands 1 to 7 is 6 ups, hundreds 2 to 0 is 2 downs.
  // Unchanged digits get no presses.
  EXPECT_EQ(pressed("thousands_up"), 6);
  EXPECT_EQ(pressed("hundreds_down"), 2);
  EXPECT_EQ(pressed("tens_up") + pressed("tens_down") + pressed("ones_up") + pressed("ones_down"), 0);
  EXPECT_EQ(code(), 7000);
}

TEST_F(TransponderTest, KeypadClearsThenTypesFourDigitsEvenWhenSet) {
  TransponderControlsDigits transponder;
  setCode(7000);
  // The code already reads 7000, yet CLR and all four digits are sent.
  transponder.tune(7000);
  EXPECT_EQ(calls(), (std::vector<std::string>{"once sim/transponder/transponder_CLR", "once sim/transponder/transponder_digit_7",
                                               "once sim/transponder/transponder_digit_0", "once sim/transponder/transponder_digit_0",
                                               "once sim/transponder/transponder_digit_0"}));
  host.clearCommandLog();
  transponder.tune(7800);  // no key for 8: nothing is typed
  // A negative code also sends nothing, and the code stays at 7000.
  transponder.tune(-1);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(code(), 7000);
}

TEST_F(TransponderTest, G1000UsesItsSoftKeys) {
  TransponderControlsG1000 transponder;
  transponder.tune(7000);
  // Tuning 7000 is expected to send softkey8 three times, then softkey1 three times.
  std::vector<std::string> expected(3, "once sim/GPS/g1000n1_softkey8");
  expected.insert(expected.end(), 3, "once sim/GPS/g1000n1_softkey1");
  EXPECT_EQ(calls(), expected);
  EXPECT_EQ(code(), 7000);
  host.clearCommandLog();
  transponder.ident();
  EXPECT_EQ(calls(), (std::vector<std::string>{"once sim/GPS/g1000n1_softkey8", "once sim/GPS/g1000n1_softkey7"}));
  host.clearCommandLog();
  // A code holding a 9 sends nothing at all, as the 8 does on the keypad.
  transponder.tune(1290);
  EXPECT_TRUE(calls().empty());
}

TEST_F(TransponderTest, ModesAndWhetherACodeCanBeSet) {
  TransponderControlsDigits transponder;
  for (auto mode : {transponder_mode_type::Off, transponder_mode_type::Standby, transponder_mode_type::On,
                    transponder_mode_type::Alt, transponder_mode_type::Test}) {
    transponder.setMode(mode);
    EXPECT_EQ(transponder.getMode(), mode);
    // Only Standby, On and Alt accept a code; Off and Test do not.
    bool const accepts = mode == transponder_mode_type::Standby || mode == transponder_mode_type::On ||
                         mode == transponder_mode_type::Alt;
    EXPECT_EQ(transponder.canSet(), accepts);
  }
  for (int odd : {5, -1}) {
    // Mode values outside the known range read back as Off, and canSet is then false.
    host.writeInt("sim/cockpit2/radios/actuators/transponder_mode", odd);
    EXPECT_EQ(transponder.getMode(), transponder_mode_type::Off);
    EXPECT_FALSE(transponder.canSet());
  }
  host.clearCommandLog();
  // An unknown mode value sends no command.
  transponder.setMode(static_cast<transponder_mode_type>(9));
  EXPECT_TRUE(calls().empty());
  transponder.ident();
  // Ident is seen on the host aircraft's ident flag, not in the command log.
  EXPECT_TRUE(host.aircraft().transponderIdent());
}

}  // namespace
}  // namespace controls_test
