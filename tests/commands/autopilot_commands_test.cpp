// Executing the autopilot and flight-instrument commands against a strict mock.
#include "commands/autopilot_commands.h"

#include <functional>
#include <string>
#include <vector>

#include "command_execution_fixture.h"

namespace {

using ::testing::InSequence;
using ::testing::Return;
using ::testing::StrictMock;

using AutopilotCommandsTest = CommandExecutionTest;

// One on/off control of the autopilot: the command that names it, how the mock expects
// its getter and setter, and the two answers for On.
struct OnOffCase {
  // Holds the getter's name as written in the macro call, so the SCOPED_TRACE below names the
  // control whose case failed.
  std::string name;
  // Builds a fresh command for the requested state, either a SetAPModeCommand bound to one mode or
  // a command type that takes only the state.
  std::function<std::unique_ptr<Command>(on_off_t)> make;
  // Installs an expectation that the getter is called exactly once and reports the given current
  // state.
  std::function<void(MockAircraftControls&, on_off_t current)> expect_get;
  // Installs an expectation that the setter is called with exactly the requested state; nothing is
  // returned, since the setter's result is not used.
  std::function<void(MockAircraftControls&, on_off_t requested)> expect_set;
  // Expected display text after switching from Off to On; the already-on text below is the answer
  // when no switch is needed.
  std::string done_on;
  std::string already_on;
};

// The expectations are written inside the macro because EXPECT_CALL takes the method name as a
// token, not as a value; #getter stringizes that name for the case's trace label.
#define ON_OFF_CASE(make_command, getter, setter, done, already)                              \
  OnOffCase {                                                                               \
    #getter, make_command,                                                                  \
        [](MockAircraftControls& c, on_off_t v) { EXPECT_CALL(c, getter()).WillOnce(Return(v)); }, \
        [](MockAircraftControls& c, on_off_t v) { EXPECT_CALL(c, setter(v)); }, done, already \
  }

// Captures the mode by value, so each case's factory builds a SetAPModeCommand for its own mode
// with whatever state the loop passes in.
std::function<std::unique_ptr<Command>(on_off_t)> mode(ap_mode_t which) {
  return [which](on_off_t state) { return std::make_unique<SetAPModeCommand>(which, state); };
}

// Gives the one-argument command types the same factory shape as mode(), so an instantiation such
// as make<AutopilotCommand> fits the std::function field.
template <typename Kind>
std::unique_ptr<Command> make(on_off_t state) {
  return std::make_unique<Kind>(state);
}

// Each control is switched through its own getter and setter only (a strict mock
// fails on any other call) and answers with its own done and already messages.
TEST(AutopilotSwitches, EachControlUsesItsOwnPairAndAnswers) {
  // The wording must match exactly: speed hold and vertical speed hold say "is already on", unlike
  // the rest. The last row uses ap_mode_t{12}, a value outside the listed modes, and expects the
  // altitude hold getter, setter and messages.
  const std::vector<OnOffCase> cases = {
      ON_OFF_CASE(make<AutopilotCommand>, getAutopilotState, setAutopilotState, "Autopilot on",
                  "Autopilot already on"),
      ON_OFF_CASE(make<AutothrottleCommand>, getAPAutothrottleState, setAPAutothrottleState,
                  "Autothrottle on", "Autothrottle already on"),
      ON_OFF_CASE(make<FlightDirectorCommand>, getFlightDirectorState, setFlightDirectorState,
                  "Flight director on", "Flight director already on"),
      ON_OFF_CASE(mode(ap_mode_t::AHLD), getAPAHLDState, setAPAHLDState, "Altitude hold on",
                  "Altitude hold already on"),
      ON_OFF_CASE(mode(ap_mode_t::APCH), getAPAPCHState, setAPAPCHState, "Approach hold on",
                  "Approach hold already on"),
      ON_OFF_CASE(mode(ap_mode_t::FLCH), getAPFLCHState, setAPFLCHState, "Flight level change on",
                  "Flight level change already on"),
      ON_OFF_CASE(mode(ap_mode_t::HSEL), getAPHSELState, setAPHSELState, "Heading hold on",
                  "Heading hold already on"),
      ON_OFF_CASE(mode(ap_mode_t::LNAV), getAPLNAVState, setAPLNAVState, "LNAV on",
                  "LNAV already on"),
      ON_OFF_CASE(mode(ap_mode_t::PITCH_HOLD), getAPPitchHoldState, setAPPitchHoldState,
                  "Pitch hold on", "Pitch hold already on"),
      ON_OFF_CASE(mode(ap_mode_t::SPD_HOLD), getAPSpeedHoldState, setAPSpeedHoldState,
                  "Speed hold on", "Speed hold is already on"),
      ON_OFF_CASE(mode(ap_mode_t::VNAV), getAPVNAVState, setAPVNAVState, "VNAV on",
                  "VNAV already on"),
      ON_OFF_CASE(mode(ap_mode_t::VSHLD), getAPVSpeedHoldState, setAPVSpeedHoldState,
                  "Vertical speed on", "Vertical speed hold is already on"),
      // A mode the list does not know is altitude hold.
      ON_OFF_CASE(mode(ap_mode_t{12}), getAPAHLDState, setAPAHLDState, "Altitude hold on",
                  "Altitude hold already on"),
  };
  // Each case runs two scenarios, each with its own mock and context, so expectations and calls
  // from one cannot satisfy or break the other.
  for (const OnOffCase& c : cases) {
    SCOPED_TRACE(c.name);
    {
      // Being strict, this mock fails the test on any call not expected below, which proves the
      // command touches only its own getter and setter.
      StrictMock<MockAircraftControls> controls;
      FakeExecutionContext context;
      // The setter expectation is ordered after the getter, so a command that writes before
      // reading the current state fails.
      InSequence getter_before_setter;
      c.expect_get(controls, on_off_t::Off);
      c.expect_set(controls, on_off_t::On);
      // Current state Off and requested On: the command must write On once and answer with the
      // done message.
      EXPECT_EQ(c.make(on_off_t::On)->execute(&controls, &context)->getDisplayString(), c.done_on);
    }
    {
      // Only the getter is expected here, so if the command calls the setter when the state
      // already matches, the strict mock fails.
      StrictMock<MockAircraftControls> controls;
      FakeExecutionContext context;
      c.expect_get(controls, on_off_t::On);
      EXPECT_EQ(c.make(on_off_t::On)->execute(&controls, &context)->getDisplayString(),
                c.already_on);
    }
  }
}

// With the current state On and Off requested, the setter receives Off and the answer names the
// new state rather than On.
TEST_F(AutopilotCommandsTest, OffIsAnsweredWithOff) {
  EXPECT_CALL(controls, getAutopilotState()).WillOnce(Return(on_off_t::On));
  EXPECT_CALL(controls, setAutopilotState(on_off_t::Off));
  EXPECT_EQ(run(AutopilotCommand(on_off_t::Off)), "Autopilot off");
}

// Speed intervention is gated on a capability check. When hasAPSpdIntMode reports false, no state
// getter or setter is expected, and the answer says the feature is unavailable.
TEST_F(AutopilotCommandsTest, SpeedInterventionNeedsTheMode) {
  EXPECT_CALL(controls, hasAPSpdIntMode()).WillOnce(Return(false));
  EXPECT_EQ(run(SetAPModeCommand(ap_mode_t::SPD_INTV, on_off_t::On)),
            "Speed intervention functionality isn't available on this aircraft");

  // From here to the end of the test, every expectation is ordered, so each run must check the
  // capability before it reads or writes the state.
  InSequence order;
  EXPECT_CALL(controls, hasAPSpdIntMode()).WillOnce(Return(true));
  EXPECT_CALL(controls, getAPSpdIntState()).WillOnce(Return(on_off_t::Off));
  EXPECT_CALL(controls, setAPSpdIntState(on_off_t::On));
  EXPECT_EQ(run(SetAPModeCommand(ap_mode_t::SPD_INTV, on_off_t::On)), "Speed intervention on");
  // The earlier capability expectation is used up, so the second run needs its own check. With Off
  // requested while the state is already Off, no setter is expected and the answer is "already
  // off".
  EXPECT_CALL(controls, hasAPSpdIntMode()).WillOnce(Return(true));
  EXPECT_CALL(controls, getAPSpdIntState()).WillOnce(Return(on_off_t::Off));
  EXPECT_EQ(run(SetAPModeCommand(ap_mode_t::SPD_INTV, on_off_t::Off)),
            "Speed intervention already off");
}

// The same command object runs twice. The first read returns 180, so 270 is set once; the second
// read returns 270, so nothing is set and the already message follows.
TEST_F(AutopilotCommandsTest, DoneThenAlreadyOnceTheAircraftReportsTheTarget) {
  EXPECT_CALL(controls, getAPHeading()).WillOnce(Return(180)).WillOnce(Return(270));
  EXPECT_CALL(controls, setAPHeading(270)).Times(1);
  const SetHeadingCommand command(270);
  EXPECT_EQ(run(command), "Heading 270 degrees");
  EXPECT_EQ(run(command), "Heading bug already set to 270 degrees");
}

// The spoken form pads the heading to three digits and uses aviation digit words, so 90 becomes
// zero-niner-zero.
TEST_F(AutopilotCommandsTest, HeadingIsSpokenAsDigits) {
  EXPECT_CALL(controls, getAPHeading()).WillOnce(Return(0));
  EXPECT_CALL(controls, setAPHeading(90));
  EXPECT_EQ(speak(SetHeadingCommand(90)), "Heading zero-niner-zero degrees");
}

// Decision height follows the same read-then-compare pattern: it reads 0 and sets 200, then reads
// 200 and answers "already".
TEST_F(AutopilotCommandsTest, DecisionHeight) {
  EXPECT_CALL(controls, getDecisionHeight()).WillOnce(Return(0)).WillOnce(Return(200));
  EXPECT_CALL(controls, setDecisionHeight(200));
  EXPECT_EQ(run(SetDecisionHeightCommand(200)), "Decision height 200");
  EXPECT_EQ(run(SetDecisionHeightCommand(200)), "Decision height already 200");
}

// A target of 0 is answered as "level" both when it is already set (no setter expected) and when
// it is newly set from 700.
TEST_F(AutopilotCommandsTest, VerticalSpeedLevelIsAnsweredInWords) {
  EXPECT_CALL(controls, getAPVSpeed()).WillOnce(Return(0));
  EXPECT_EQ(run(SetVSpeedCommand(0)), "Vertical speed already set to level");

  EXPECT_CALL(controls, getAPVSpeed()).WillOnce(Return(700));
  EXPECT_CALL(controls, setAPVSpeed(0));
  EXPECT_EQ(run(SetVSpeedCommand(0)), "Vertical speed set to level");
}

// A descent rate keeps its minus sign in both the done and the already answers.
TEST_F(AutopilotCommandsTest, DescentIsAnsweredWithItsSign) {
  EXPECT_CALL(controls, getAPVSpeed()).WillOnce(Return(0)).WillOnce(Return(-500));
  EXPECT_CALL(controls, setAPVSpeed(-500));
  EXPECT_EQ(run(SetVSpeedCommand(-500)), "Vertical speed set to -500 feet per minute");
  EXPECT_EQ(run(SetVSpeedCommand(-500)), "Vertical speed already set to -500 feet per minute");
}

// Passing false selects feet: no getBaro expectation exists, so the altimeter is not consulted.
// The done text ends in "feet" but the already text does not.
TEST_F(AutopilotCommandsTest, AltitudeInFeetNeverReadsTheAltimeter) {
  EXPECT_CALL(controls, getAPAltitude()).WillOnce(Return(3000)).WillOnce(Return(5000));
  EXPECT_CALL(controls, setAPAltitude(5000));
  EXPECT_EQ(run(SetAltitudeCommand(5000, false)), "Altitude 5000 feet");
  EXPECT_EQ(run(SetAltitudeCommand(5000, false)), "Altitude already set to 5000");
}

// With true, the target is a flight level, accepted only while the altimeter is near standard
// pressure. The target's feet divided by 100 give the spoken level, so 24000 becomes 240.
TEST_F(AutopilotCommandsTest, FlightLevelNeedsStandardPressure) {
  struct Case {
    int baro;
    bool accepted;
  };
  // The rows bracket the accepted band: 2989 and 2995 pass while 2988 and 2996 are refused, so
  // values from 2989 to 2995 inclusive are accepted.
  for (const Case c : {Case{2995, true}, Case{2989, true}, Case{2992, true}, Case{2996, false},
                       Case{2988, false}, Case{3010, false}}) {
    SCOPED_TRACE(c.baro);
    // The altimeter is read first in every row. In refused rows it is the only read, and no
    // altitude is read or set.
    EXPECT_CALL(controls, getBaro()).WillOnce(Return(c.baro));
    if (c.accepted) {
      // The altitude target must be read before it is written.
      InSequence order;
      EXPECT_CALL(controls, getAPAltitude()).WillOnce(Return(10000));
      EXPECT_CALL(controls, setAPAltitude(24000));
      EXPECT_EQ(run(SetAltitudeCommand(24000, true)), "Flight level 240");
    } else {
      EXPECT_EQ(run(SetAltitudeCommand(24000, true)), "Need to set standard pressure first");
    }
    ::testing::Mock::VerifyAndClearExpectations(&controls);
  }
  // At standard pressure with the target already at 35000, nothing is set and the answer reads
  // "Flight level 350 already set".
  EXPECT_CALL(controls, getBaro()).WillOnce(Return(2992));
  EXPECT_CALL(controls, getAPAltitude()).WillOnce(Return(35000));
  EXPECT_EQ(run(SetAltitudeCommand(35000, true)), "Flight level 350 already set");
}

// The sequence scope closes before the run, but the order still holds because each expectation
// joins the sequence when it is created. The window is switched to Mach before the Mach target is
// read, and 78 hundredths display as M0.78.
TEST_F(AutopilotCommandsTest, MachSwitchesTheSpeedWindowBeforeComparing) {
  {
    InSequence order;
    EXPECT_CALL(controls, getAirspeedIsMach()).WillOnce(Return(on_off_t::Off));
    EXPECT_CALL(controls, setAirspeedIsMach(on_off_t::On));
    EXPECT_CALL(controls, getAPSpeedMach()).WillOnce(Return(70));
    EXPECT_CALL(controls, setAPSpeedMach(78));
  }
  EXPECT_EQ(run(SetSpeedCommand(78, speed_type_t::Mach)), "M0.78");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // The window is switched even when the Mach target is already set.
  {
    // The window is still switched even though the later read finds the target equal and no setter
    // is expected.
    InSequence order;
    EXPECT_CALL(controls, getAirspeedIsMach()).WillOnce(Return(on_off_t::Off));
    EXPECT_CALL(controls, setAirspeedIsMach(on_off_t::On));
    EXPECT_CALL(controls, getAPSpeedMach()).WillOnce(Return(78));
  }
  EXPECT_EQ(run(SetSpeedCommand(78, speed_type_t::Mach)), "Speed already set to M0.78");
}

// A knots request switches a Mach window back to knots before the knots target is read and set.
TEST_F(AutopilotCommandsTest, KnotsSwitchTheSpeedWindowBackFromMach) {
  {
    InSequence order;
    EXPECT_CALL(controls, getAirspeedIsMach()).WillOnce(Return(on_off_t::On));
    EXPECT_CALL(controls, setAirspeedIsMach(on_off_t::Off));
    EXPECT_CALL(controls, getAPSpeedKnots()).WillOnce(Return(200));
    EXPECT_CALL(controls, setAPSpeedKnots(250));
  }
  EXPECT_EQ(run(SetSpeedCommand(250, speed_type_t::Knots)), "Speed 250 knots");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // A window already in knots is left alone.
  EXPECT_CALL(controls, getAirspeedIsMach()).WillOnce(Return(on_off_t::Off));
  // The window already reads Off, so setAirspeedIsMach is not expected.
  EXPECT_CALL(controls, getAPSpeedKnots()).WillOnce(Return(250));
  EXPECT_EQ(run(SetSpeedCommand(250, speed_type_t::Knots)), "Speed already set to 250 knots");
}

// The controls have no N1 target: nothing is read or set, and never as knots.
TEST_F(AutopilotCommandsTest, N1SpeedIsRefused) {
  // No control expectations are set for N1 requests, so reading or setting any speed would break
  // the test.
  EXPECT_EQ(run(SetSpeedCommand(85, speed_type_t::N1Percent)), "N1 speeds not supported");
  // speed_type_t{7} lies outside the named values and receives the same refusal rather than
  // falling back to knots.
  EXPECT_EQ(run(SetSpeedCommand(85, speed_type_t{7})), "N1 speeds not supported");
}

// The HSI selector is not named in the answer, while NAV2 is named as a prefix. In both cases the
// course is padded to three digits.
TEST_F(AutopilotCommandsTest, HsiCourseAnswersWithTheCourseAloneNavNamesTheSelector) {
  EXPECT_CALL(controls, getCourse(course_t::HSI)).WillOnce(Return(0)).WillOnce(Return(90));
  EXPECT_CALL(controls, setCourse(course_t::HSI, 90));
  EXPECT_EQ(run(SetCourseCommand(course_t::HSI, 90)), "Course set to 090");
  EXPECT_EQ(run(SetCourseCommand(course_t::HSI, 90)), "Course already set to 090");

  EXPECT_CALL(controls, getCourse(course_t::NAV2)).WillOnce(Return(0)).WillOnce(Return(90));
  EXPECT_CALL(controls, setCourse(course_t::NAV2, 90));
  EXPECT_EQ(run(SetCourseCommand(course_t::NAV2, 90)), "NAV2 course set to 090");
  EXPECT_EQ(run(SetCourseCommand(course_t::NAV2, 90)), "NAV2 course already set to 090");
}

// Hectopascals are converted before setBaro is called, and the answer repeats the hectopascal
// figure the user gave rather than the converted inches.
TEST_F(AutopilotCommandsTest, AltimeterInHectopascalsIsSetInInchesAndReadBackAsSaid) {
  struct Case {
    int hectopascals;
    int inches;
  };
  // Pairs of hectopascals and the expected hundredths of inches passed to setBaro: 1013→2991,
  // 1014→2994, 1000→2953.
  for (const Case c : {Case{1013, 2991}, Case{1014, 2994}, Case{1000, 2953}}) {
    SCOPED_TRACE(c.hectopascals);
    // The current reading of 2992 differs from every converted target, so each row expects a set.
    EXPECT_CALL(controls, getBaro()).WillOnce(Return(2992));
    EXPECT_CALL(controls, setBaro(c.inches));
    EXPECT_EQ(run(SetAltimeterCommand(c.hectopascals, pressure_unit_t::Hectopascal)),
              "Altimeter " + std::to_string(c.hectopascals));
    ::testing::Mock::VerifyAndClearExpectations(&controls);
  }
  // A reading of 2991 equals the conversion of 1013, so no set follows. The already test compares
  // the converted value, not the raw hectopascals.
  EXPECT_CALL(controls, getBaro()).WillOnce(Return(2991));
  EXPECT_EQ(run(SetAltimeterCommand(1013, pressure_unit_t::Hectopascal)), "Altimeter already 1013");
}

// Inches pass through unconverted: 3001 is set as given, and 2992 matches the reading, so the
// answer is "already".
TEST_F(AutopilotCommandsTest, AltimeterInInches) {
  EXPECT_CALL(controls, getBaro()).WillOnce(Return(2992)).WillOnce(Return(2992));
  EXPECT_CALL(controls, setBaro(3001));
  EXPECT_EQ(run(SetAltimeterCommand(3001, pressure_unit_t::InchesHgHundredths)), "Altimeter 3001");
  EXPECT_EQ(run(SetAltimeterCommand(2992, pressure_unit_t::InchesHgHundredths)),
            "Altimeter already 2992");
}

// Each sync performs its action before reading the target back for the answer.
TEST_F(AutopilotCommandsTest, SyncRunsTheActionAndReadsBackTheTarget) {
  {
    InSequence order;
    EXPECT_CALL(controls, syncHeading());
    EXPECT_CALL(controls, getAPHeading()).WillOnce(Return(45));
  }
  EXPECT_EQ(run(SyncCommand(sync_type::HEADING)), "Heading 045 degrees");

  EXPECT_CALL(controls, syncPitch());
  // Pitch sync reads nothing back and answers with fixed text.
  EXPECT_EQ(run(SyncCommand(sync_type::PITCH)), "Pitch sync");

  {
    InSequence order;
    EXPECT_CALL(controls, syncVSpeed());
    EXPECT_CALL(controls, getAPVSpeed()).WillOnce(Return(0));
  }
  // A level target is read back as a number, not as "level".
  EXPECT_EQ(run(SyncCommand(sync_type::VSPEED)), "Vertical speed set to 0 feet per minute");

  {
    InSequence order;
    EXPECT_CALL(controls, syncAltitude());
    EXPECT_CALL(controls, getAPAltitude()).WillOnce(Return(4200));
  }
  EXPECT_EQ(run(SyncCommand(sync_type::ALTITUDE)), "Altitude 4200 feet");

  {
    InSequence order;
    EXPECT_CALL(controls, syncAirspeed());
    EXPECT_CALL(controls, getAirspeedIsMach()).WillOnce(Return(on_off_t::On));
    EXPECT_CALL(controls, getAPSpeedMach()).WillOnce(Return(82));
    // The second run needs its own sync and its own window read. Those reads decide the form of
    // the answer: Mach on gives M0.82, Mach off gives knots.
    EXPECT_CALL(controls, syncAirspeed());
    EXPECT_CALL(controls, getAirspeedIsMach()).WillOnce(Return(on_off_t::Off));
    EXPECT_CALL(controls, getAPSpeedKnots()).WillOnce(Return(180));
  }
  EXPECT_EQ(run(SyncCommand(sync_type::SPEED)), "M0.82");
  EXPECT_EQ(run(SyncCommand(sync_type::SPEED)), "Speed 180 knots");

  // A sync type the list does not know synchronises the heading.
  EXPECT_CALL(controls, syncHeading());
  EXPECT_CALL(controls, getAPHeading()).WillOnce(Return(300));
  // sync_type{9} lies outside the named values and is handled as a heading sync.
  EXPECT_EQ(run(SyncCommand(sync_type{9})), "Heading 300 degrees");
}

}  // namespace
