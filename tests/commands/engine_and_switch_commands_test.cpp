// Executing the switch, engine, APU and fuel commands, and the APU start job.
#include <functional>
#include <string>
#include <vector>

#include "command_execution_fixture.h"
#include "commands/apu_commands.h"
#include "commands/engine_commands.h"
#include "commands/fuel_commands.h"
#include "commands/switch_commands.h"

namespace {

using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;

using SwitchCommandsTest = CommandExecutionTest;
using EngineCommandsTest = CommandExecutionTest;
using ApuCommandsTest = CommandExecutionTest;

// One switch under test: two callbacks that arm the getter expectation, returning a given state,
// and the setter expectation, for a requested state, on whichever mock they are handed, plus the
// two answers expected when turning it on.
struct SwitchCase {
  simple_switch_t which;
  std::function<void(MockAircraftControls&, on_off_t current)> expect_get;
  std::function<void(MockAircraftControls&, on_off_t requested)> expect_set;
  std::string done_on;
  std::string already_on;
};

// A macro rather than a function, because EXPECT_CALL needs the accessor names written as tokens.
// It expands them into two captureless lambdas that return the given state from the getter and
// expect the setter with the requested state.
#define SWITCH_CASE(which, getter, setter, done, already)                                     \
  SwitchCase {                                                                              \
    which, [](MockAircraftControls& c, on_off_t v) { EXPECT_CALL(c, getter()).WillOnce(Return(v)); }, \
        [](MockAircraftControls& c, on_off_t v) { EXPECT_CALL(c, setter(v)); }, done, already \
  }

// Some answers end with a full stop and others do not, so each expected string must match exactly.
TEST(SimpleSwitches, EachSwitchUsesItsOwnPairAndAnswers) {
  using S = simple_switch_t;
  const std::vector<SwitchCase> cases = {
      SWITCH_CASE(S::PitotHeat, getPitotHeatState, setPitotHeatState, "Pitot heat on",
                  "Pitot heat already on"),
      SWITCH_CASE(S::PropHeat, getPropHeatState, setPropHeatState, "Prop heat on",
                  "Prop heat already on"),
      SWITCH_CASE(S::CarbHeat, getCarbHeatState, setCarbHeatState, "Carb heat on",
                  "Carb heat already on"),
      SWITCH_CASE(S::YawDamper, getYawDamperSwitch, setYawDamperSwitch, "Yaw damper on",
                  "Yaw damper already on"),
      SWITCH_CASE(S::PropSync, getPropSyncSwitch, setPropSyncSwitch, "Prop sync on",
                  "Prop sync already on"),
      SWITCH_CASE(S::TaxiLights, getTaxiLightState, setTaxiLightState, "Taxi lights on.",
                  "Taxi lights already on."),
      SWITCH_CASE(S::LandingLights, getLandingLightState, setLandingLightState,
                  "Landing lights on.", "Landing lights already on."),
      SWITCH_CASE(S::NavLights, getNavLightState, setNavLightState, "Navigation lights on",
                  "Navigation lights already on"),
      SWITCH_CASE(S::StrobeLights, getStrobeLightState, setStrobeLightState, "Strobe lights on",
                  "Strobe lights already on"),
      SWITCH_CASE(S::BeaconLights, getBeaconLightState, setBeaconLightState, "Beacon lights on",
                  "Beacon lights already on"),
      SWITCH_CASE(S::SmokingSign, getSmokingLightState, setSmokingLight, "No smoking light on",
                  "No smoking light already on"),
      SWITCH_CASE(S::SeatBeltSign, getSeatbeltLightState, setSeatbeltLight, "Seatbelt light on",
                  "Seatbelt light already on"),
      SWITCH_CASE(S::BatteryAll, getBatterySwitch, setBatterySwitch, "Battery on",
                  "Battery already on"),
      SWITCH_CASE(S::Avionics, getAvionicsSwitch, setAvionicsSwitch, "Avionics switch on",
                  "Avionics switch already on"),
      SWITCH_CASE(S::GeneratorAll, getGeneratorSwitch, setGeneratorSwitch, "Generator switch on",
                  "Generator switch already on"),
      SWITCH_CASE(S::FuelPumpAll, getFuelPumpSwitch, setFuelPumpSwitch, "Fuel pump on",
                  "Fuel pump already on"),
      SWITCH_CASE(S::MasterSwitch, getMasterSwitch, setMasterSwitch, "Master switch on",
                  "Master switch already on"),
      // A switch the list does not know is the taxi lights.
      SWITCH_CASE(S{20}, getTaxiLightState, setTaxiLightState, "Taxi lights on.",
                  "Taxi lights already on."),
  };
  // Each switch is run twice, each time with a fresh strict mock: once from Off, where it must
  // read and then set, and once when it is already on, where it must only read.
  for (const SwitchCase& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.which));
    {
      StrictMock<MockAircraftControls> controls;
      FakeExecutionContext context;
      // Makes the getter expectation precede the setter expectation, so a set before the read
      // fails the test.
      InSequence getter_before_setter;
      c.expect_get(controls, on_off_t::Off);
      c.expect_set(controls, on_off_t::On);
      const SimpleSwitchCommand command(c.which, on_off_t::On);
      EXPECT_EQ(command.execute(&controls, &context)->getDisplayString(), c.done_on);
    }
    {
      // Only the getter is armed here; because the mock is strict, any call to the setter on an
      // already-on switch fails the test.
      StrictMock<MockAircraftControls> controls;
      FakeExecutionContext context;
      c.expect_get(controls, on_off_t::On);
      const SimpleSwitchCommand command(c.which, on_off_t::On);
      EXPECT_EQ(command.execute(&controls, &context)->getDisplayString(), c.already_on);
    }
  }
}

// The numbered batteries use their own accessors, and both the done answer and the already answer
// name the number.
TEST_F(SwitchCommandsTest, NumberedBatteriesNameTheirNumber) {
  EXPECT_CALL(controls, getBattery2Switch()).WillOnce(Return(on_off_t::On));
  EXPECT_CALL(controls, setBattery2Switch(on_off_t::Off));
  EXPECT_EQ(run(SimpleSwitchCommand(simple_switch_t::Battery2, on_off_t::Off)), "Battery 2 off");

  EXPECT_CALL(controls, getBattery1Switch()).WillOnce(Return(on_off_t::On));
  EXPECT_EQ(run(SimpleSwitchCommand(simple_switch_t::Battery1, on_off_t::On)),
            "Battery 1 already on");
}

TEST_F(SwitchCommandsTest, Pause) {
  // One return value is used for each of the four runs below, in order: On (already paused), Off
  // (already not paused), Off (pause is set), and On (pause is cleared).
  EXPECT_CALL(controls, getSimPaused())
      .WillOnce(Return(on_off_t::On))
      .WillOnce(Return(on_off_t::Off))
      .WillOnce(Return(on_off_t::Off))
      .WillOnce(Return(on_off_t::On));
  // Each setter is expected once, so only the third and fourth runs may change the pause state.
  EXPECT_CALL(controls, setSimPaused(on_off_t::On));
  EXPECT_CALL(controls, setSimPaused(on_off_t::Off));
  EXPECT_EQ(run(SimpleSwitchCommand(simple_switch_t::Pause, on_off_t::On)), "Already paused");
  EXPECT_EQ(run(SimpleSwitchCommand(simple_switch_t::Pause, on_off_t::Off)), "Not paused");
  EXPECT_EQ(run(SimpleSwitchCommand(simple_switch_t::Pause, on_off_t::On)), "Simulator paused");
  EXPECT_EQ(run(SimpleSwitchCommand(simple_switch_t::Pause, on_off_t::Off)),
            "Simulator not paused");
}

// The setter's name differs in case from the getter's and is used as the mock spells it. Answers
// use the lower-case tank word.
TEST_F(SwitchCommandsTest, FuelSelector) {
  // The current source is All, unlike the Left requested, so the setter is called.
  EXPECT_CALL(controls, getFuelSource()).WillOnce(Return(fuel_source_type::All));
  EXPECT_CALL(controls, setFuelsource(fuel_source_type::Left));
  EXPECT_EQ(run(FuelSourceCommand(fuel_source_type::Left)), "left tank selected");

  // The current source already equals the request, so no setter is armed, and the strict mock
  // would fail on a set.
  EXPECT_CALL(controls, getFuelSource()).WillOnce(Return(fuel_source_type::All));
  EXPECT_EQ(run(FuelSourceCommand(fuel_source_type::All)), "all tank already selected");
}

TEST_F(ApuCommandsTest, GeneratorNeedsAnApuAndARunningApuToSwitchOn) {
  // Without an APU, only hasAPU is consulted; the strict mock fails on any other call.
  EXPECT_CALL(controls, hasAPU()).WillOnce(Return(false));
  EXPECT_EQ(run(APUGenSwitchCommand(on_off_t::On)), "This aircraft has no A P U");

  // The generator is not even read while the APU is stopped.
  EXPECT_CALL(controls, hasAPU()).WillOnce(Return(true));
  // The APU is off, so the request is refused before the generator state is read; no
  // getAPUGenState expectation exists. The clear below keeps these expectations from carrying into
  // the next section.
  EXPECT_CALL(controls, getAPUState()).WillOnce(Return(on_off_t::Off));
  EXPECT_EQ(run(APUGenSwitchCommand(on_off_t::On)),
            "Start the A P U before turning on the A P U generator");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Switching it off needs no running APU.
  EXPECT_CALL(controls, hasAPU()).WillOnce(Return(true));
  // No getAPUState expectation is armed here, so the strict mock proves that turning the generator
  // off never reads the APU state.
  EXPECT_CALL(controls, getAPUGenState()).WillOnce(Return(on_off_t::On));
  EXPECT_CALL(controls, setAPUGenState(on_off_t::Off));
  EXPECT_EQ(run(APUGenSwitchCommand(on_off_t::Off)), "A P U generator off");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Both runs below read hasAPU and the APU state, hence the repeated returns. The generator reads
  // Off, then On, so only the first run sets it.
  EXPECT_CALL(controls, hasAPU()).WillRepeatedly(Return(true));
  EXPECT_CALL(controls, getAPUState()).WillRepeatedly(Return(on_off_t::On));
  EXPECT_CALL(controls, getAPUGenState()).WillOnce(Return(on_off_t::Off)).WillOnce(Return(on_off_t::On));
  EXPECT_CALL(controls, setAPUGenState(on_off_t::On));
  EXPECT_EQ(run(APUGenSwitchCommand(on_off_t::On)), "A P U generator on");
  EXPECT_EQ(run(APUGenSwitchCommand(on_off_t::On)), "A P U generator is already on");
}

TEST_F(ApuCommandsTest, StopAndAlreadyAnswers) {
  EXPECT_CALL(controls, hasAPU()).WillOnce(Return(false));
  EXPECT_EQ(run(APUStartCommand(on_off_t::On)), "This aircraft has no A P U");

  EXPECT_CALL(controls, hasAPU()).WillRepeatedly(Return(true));
  // One state is used per run: On (already running), Off (already off), and On, which the third
  // run stops.
  EXPECT_CALL(controls, getAPUState())
      .WillOnce(Return(on_off_t::On))
      .WillOnce(Return(on_off_t::Off))
      .WillOnce(Return(on_off_t::On));
  EXPECT_EQ(run(APUStartCommand(on_off_t::On)), "A P U is already running");
  EXPECT_EQ(run(APUStartCommand(on_off_t::Off)), "A P U is already off");
  EXPECT_CALL(controls, stopAPU());
  EXPECT_EQ(run(APUStartCommand(on_off_t::Off)), "A P U is shutting down");
  // Shutting down, like the two already answers, registers no follow-up job.
  EXPECT_TRUE(context.jobs.empty());
}

// Holds the start control, then registers the job; answers before the APU runs.
TEST_F(ApuCommandsTest, StartHoldsTheControlAndLeavesAJob) {
  // The clock at the time of the command is what the start job later measures its deadline from.
  context.now = 100.0f;
  EXPECT_CALL(controls, hasAPU()).WillOnce(Return(true));
  EXPECT_CALL(controls, getAPUState()).WillOnce(Return(on_off_t::Off));
  // The action runs inside the call to beginStartingAPU, so it sees the job list as it stood when
  // the control was taken.
  EXPECT_CALL(controls, beginStartingAPU()).WillOnce([this] { EXPECT_TRUE(context.jobs.empty()); });
  EXPECT_EQ(run(APUStartCommand(on_off_t::On)), "A P U is starting up");
  // ASSERT ends the test at once if no job exists, since every runFrame step below depends on it.
  ASSERT_EQ(context.jobs.size(), 1u);
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Not running yet: the job asks to run again and releases nothing.
  context.now = 101.0f;
  // Only the state read is armed: because the mock is strict, a finishStartingAPU call while the
  // APU is still off fails the test.
  EXPECT_CALL(controls, getAPUState()).WillOnce(Return(on_off_t::Off));
  context.runFrame();
  ASSERT_EQ(context.jobs.size(), 1u);
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Running: the control is released and the job ends.
  context.now = 104.0f;
  {
    // The sequence requires the running state to be read before the control is released.
    InSequence order;
    EXPECT_CALL(controls, getAPUState()).WillOnce(Return(on_off_t::On));
    EXPECT_CALL(controls, finishStartingAPU());
  }
  context.runFrame();
  EXPECT_TRUE(context.jobs.empty());
}

TEST_F(ApuCommandsTest, StartJobTimesOutTenSecondsAfterTheCommand) {
  // The command is issued at 50, so the deadline of ten seconds falls at 60.
  context.now = 50.0f;
  EXPECT_CALL(controls, hasAPU()).WillOnce(Return(true));
  EXPECT_CALL(controls, getAPUState()).WillOnce(Return(on_off_t::Off));
  EXPECT_CALL(controls, beginStartingAPU());
  run(APUStartCommand(on_off_t::On));
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // At the deadline itself the job still waits.
  context.now = 60.0f;
  EXPECT_CALL(controls, getAPUState()).WillOnce(Return(on_off_t::Off));
  // At 60 the time is not past the deadline, so the job still reads the state and stays in the
  // list; the deadline check is a strict comparison.
  context.runFrame();
  ASSERT_EQ(context.jobs.size(), 1u);
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Past it, the control is released without asking the APU (the time-out wins).
  context.now = 60.02f;
  // No getAPUState expectation is armed, so the strict mock proves that at 60.02 the state is not
  // read before the release.
  EXPECT_CALL(controls, finishStartingAPU());
  context.runFrame();
  EXPECT_TRUE(context.jobs.empty());
}

TEST_F(ApuCommandsTest, StartJobBodyDirectly) {
  EXPECT_CALL(controls, finishStartingAPU());
  context.now = 11.0f;
  // With the clock at 11, past the 10 passed in, the callback releases the control without reading
  // the APU state and returns false, as it does when the job ends.
  EXPECT_FALSE(APUStartCommand::startAPUFinishCallback(10.0f, &controls, &context));
}

TEST_F(EngineCommandsTest, EngineNumberBeyondTheAircraftIsRefused) {
  // Each run reads the engine count, hence the repeated return. Engine indices are zero-based, so
  // index 2 is answered as engine 3.
  EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(2));
  EXPECT_EQ(run(MagnetoCommand(2, left_right_type::Left, on_off_t::On)),
            "There is no engine 3; this aircraft only has 2 engines");
  // The spoken form spells numbers as words, with three written as "tree"; index -1 is spoken as
  // engine zero.
  EXPECT_EQ(speak(MagnetoCommand(2, left_right_type::Left, on_off_t::On)),
            "There is no engine tree; this aircraft only has two engines");
  EXPECT_EQ(speak(EngineStartCommand(-1, on_off_t::On)),
            "There is no engine zero; this aircraft only has two engines");
  // The magneto switch command reads the numbers out as English numbers.
  EXPECT_EQ(speak(MagnetoPairCommand(5, magneto_pair_state::Both)),
            "There is no engine 6; this aircraft only has 2 engines");
}

TEST_F(EngineCommandsTest, EnginesWithoutMagnetosAreRefused) {
  EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(1));
  // Both a turbine and an electric engine lead to the same refusal; each command reads the type
  // once.
  EXPECT_CALL(controls, getEngineType(0))
      .WillOnce(Return(engine_type::Turbine))
      .WillOnce(Return(engine_type::Electric));
  EXPECT_EQ(run(MagnetoCommand(0, left_right_type::Right, on_off_t::On)),
            "This engine has no magnetos");
  EXPECT_EQ(run(MagnetoPairCommand(0, magneto_pair_state::Both)), "This engine has no magnetos");
}

// Setting one magneto keeps the other as it is. With the state values of the enumeration test
// (Right 1, Left 2, Both 3), turning Left on adds Left, so Right becomes Both, and turning it off
// removes Left, so Both becomes Right.
TEST_F(EngineCommandsTest, OneMagnetoLeavesTheOtherAsItIs) {
  using M = magneto_pair_state;
  struct Case {
    left_right_type side;
    on_off_t state;
    M current;
    M expected;  // the same as current: already so, nothing set
  };
  const left_right_type L = left_right_type::Left;
  const left_right_type R = left_right_type::Right;
  const on_off_t On = on_off_t::On;
  const on_off_t Off = on_off_t::Off;
  const Case cases[] = {
      {L, On, M::Off, M::Left},    {L, On, M::Right, M::Both},  {L, On, M::Left, M::Left},
      {L, On, M::Both, M::Both},   {L, Off, M::Both, M::Right}, {L, Off, M::Left, M::Off},
      {L, Off, M::Right, M::Right}, {L, Off, M::Off, M::Off},   {R, On, M::Off, M::Right},
      {R, On, M::Left, M::Both},   {R, On, M::Right, M::Right}, {R, On, M::Both, M::Both},
      {R, Off, M::Both, M::Left},  {R, Off, M::Right, M::Off},  {R, Off, M::Left, M::Left},
      {R, Off, M::Off, M::Off},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << static_cast<int>(c.side) << static_cast<int>(c.state)
                                      << static_cast<int>(c.current));
    // The expectations are armed again on every pass, because the clear at the end of the loop
    // removes them.
    EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(2));
    EXPECT_CALL(controls, getEngineType(1)).WillOnce(Return(engine_type::RecipInjected));
    EXPECT_CALL(controls, getMagnetoState(1)).WillOnce(Return(c.current));
    const std::string side = c.side == L ? "left" : "right";
    const std::string state = c.state == On ? "on" : "off";
    // When nothing changes, no setter is armed, and the strict mock fails on any setMagnetoState
    // call.
    if (c.expected == c.current) {
      EXPECT_EQ(run(MagnetoCommand(1, c.side, c.state)), side + " Magneto already " + state);
    } else {
      EXPECT_CALL(controls, setMagnetoState(1, c.expected));
      EXPECT_EQ(run(MagnetoCommand(1, c.side, c.state)), side + " Magneto " + state);
    }
    ::testing::Mock::VerifyAndClearExpectations(&controls);
  }
}

// The first read gives Left, so Both is set; the second gives Both, so the same command answers
// already.
TEST_F(EngineCommandsTest, MagnetoSwitchPosition) {
  EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(1));
  EXPECT_CALL(controls, getEngineType(0)).WillRepeatedly(Return(engine_type::RecipCarbureted));
  EXPECT_CALL(controls, getMagnetoState(0)).WillOnce(Return(magneto_pair_state::Left)).WillOnce(Return(magneto_pair_state::Both));
  EXPECT_CALL(controls, setMagnetoState(0, magneto_pair_state::Both));
  EXPECT_EQ(run(MagnetoPairCommand(0, magneto_pair_state::Both)), "Magnetos both");
  EXPECT_EQ(run(MagnetoPairCommand(0, magneto_pair_state::Both)), "Magnetos already both");
}

TEST_F(EngineCommandsTest, ThrottleAnswersAsSaid) {
  // Two thirds is 67 percent.
  EXPECT_CALL(controls, getThrottleAll()).WillOnce(Return(67));
  // The already answer repeats the share in the form it was given, "2/3", not in percent.
  EXPECT_EQ(run(ThrottleAllCommand({2, 3, 0, true})), "Throttle already 2/3");

  struct Case {
    FractionOrPercentage share;
    int percent;
    std::string answer;
  };
  // Zero gives idle, and both 100% and 1/1 give full throttle. Any other share is answered in the
  // form it was given, while the setter receives whole percent; one third is set as 33.
  const Case cases[] = {
      {{0, 0, 0, false}, 0, "Throttle to idle"},
      {{0, 0, 100, false}, 100, "Full throttle"},
      {{1, 1, 0, true}, 100, "Full throttle"},
      {{0, 0, 45, false}, 45, "Throttle 45%"},
      {{1, 2, 0, true}, 50, "Throttle 1/2"},
      {{1, 3, 0, true}, 33, "Throttle 1/3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // Each pass requires the read before the write. The current value of 40 differs from every
    // target, so the setter is always reached.
    InSequence order;
    EXPECT_CALL(controls, getThrottleAll()).WillOnce(Return(40));
    EXPECT_CALL(controls, setThrottleAll(c.percent));
    EXPECT_EQ(run(ThrottleAllCommand(c.share)), c.answer);
  }
}

TEST_F(EngineCommandsTest, MixtureNeedsAPistonFirstEngine) {
  EXPECT_CALL(controls, getEngineCount()).WillOnce(Return(0));
  // With zero engines, no engine type is read; only the count is armed.
  EXPECT_EQ(run(MixtureAllCommand({0, 0, 50, false})), "This aircraft has no engine");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Only the first engine is asked.
  EXPECT_CALL(controls, getEngineCount()).WillOnce(Return(2));
  EXPECT_CALL(controls, getEngineType(0)).WillOnce(Return(engine_type::Turbine));
  // A turbine first engine is refused with the carburetor answer, even though the count is 2.
  EXPECT_EQ(run(MixtureAllCommand({0, 0, 50, false})), "Can't set mixture with no carburetor");
}

TEST_F(EngineCommandsTest, MixtureAnswers) {
  EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(1));
  EXPECT_CALL(controls, getEngineType(0)).WillRepeatedly(Return(engine_type::RecipCarbureted));

  // Already there wins over the full-lean answer.
  EXPECT_CALL(controls, getMixtureAll()).WillOnce(Return(0));
  // A request of 0 that matches the current 0 answers already, instead of full lean, and sets
  // nothing.
  EXPECT_EQ(run(MixtureAllCommand({0, 0, 0, false})), "Mixture already 0%");

  struct Case {
    FractionOrPercentage share;
    int percent;
    std::string answer;
  };
  // The extremes answer full lean and full rich. A fraction is set as whole percent (3/4 as 75)
  // but answered as 3/4.
  const Case cases[] = {
      {{0, 0, 0, false}, 0, "Mixture full lean"},
      {{0, 0, 100, false}, 100, "Mixture full rich"},
      {{3, 4, 0, true}, 75, "Mixture 3/4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    InSequence order;
    // The current value of 60 matches no target, so every case reaches the setter.
    EXPECT_CALL(controls, getMixtureAll()).WillOnce(Return(60));
    EXPECT_CALL(controls, setMixtureAll(c.percent));
    EXPECT_EQ(run(MixtureAllCommand(c.share)), c.answer);
  }
}

TEST_F(EngineCommandsTest, StartAndStopOnASingleEngineAircraft) {
  EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(1));
  EXPECT_CALL(controls, hasEngineFailed(0)).WillRepeatedly(Return(false));
  // One running state is used per run: running (already), stopped (already), stopped (start), and
  // running (stop).
  EXPECT_CALL(controls, isEngineRunning(0))
      .WillOnce(Return(true))
      .WillOnce(Return(false))
      .WillOnce(Return(false))
      .WillOnce(Return(true));
  // With a single engine, the answers leave out the engine number.
  EXPECT_EQ(run(EngineStartCommand(0, on_off_t::On)), "Engine is already running");
  EXPECT_EQ(run(EngineStartCommand(0, on_off_t::Off)), "Engine is already stopped");
  EXPECT_CALL(controls, startEngine(0));
  EXPECT_EQ(run(EngineStartCommand(0, on_off_t::On)), "Starting the engine");
  EXPECT_CALL(controls, stopEngine(0));
  EXPECT_EQ(run(EngineStartCommand(0, on_off_t::Off)), "Shutting down the engine");
}

TEST_F(EngineCommandsTest, StartAndStopOnATwinNameTheEngine) {
  EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(2));
  EXPECT_CALL(controls, hasEngineFailed(1)).WillRepeatedly(Return(false));
  EXPECT_CALL(controls, isEngineRunning(1))
      .WillOnce(Return(true))
      .WillOnce(Return(false))
      .WillOnce(Return(false))
      .WillOnce(Return(true));
  // On a twin, index 1 is named engine 2 in the text and "engine two" in speech.
  EXPECT_EQ(run(EngineStartCommand(1, on_off_t::On)), "Engine 2 is already running");
  EXPECT_EQ(run(EngineStartCommand(1, on_off_t::Off)), "Engine 2 is already stopped");
  EXPECT_CALL(controls, startEngine(1));
  EXPECT_EQ(speak(EngineStartCommand(1, on_off_t::On)), "Starting engine two");
  EXPECT_CALL(controls, stopEngine(1));
  EXPECT_EQ(run(EngineStartCommand(1, on_off_t::Off)), "Shutting down engine 2");
}

// A failed engine is neither started nor stopped, on any aircraft.
TEST_F(EngineCommandsTest, FailedEngineIsLeftAlone) {
  // The failure answer names engine 1 even on a single-engine aircraft, unlike the healthy answers
  // above.
  EXPECT_CALL(controls, getEngineCount()).WillRepeatedly(Return(1));
  EXPECT_CALL(controls, hasEngineFailed(0)).WillRepeatedly(Return(true));
  // The running state is still read once in each run before the failure answer is given.
  EXPECT_CALL(controls, isEngineRunning(0)).WillOnce(Return(false)).WillOnce(Return(true));
  EXPECT_EQ(run(EngineStartCommand(0, on_off_t::On)), "Engine 1 has failed");
  EXPECT_EQ(run(EngineStartCommand(0, on_off_t::Off)), "Engine 1 has failed");
}

}  // namespace
