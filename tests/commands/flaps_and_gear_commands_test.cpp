// Executing the flaps, gear, spoiler, reverser and brake commands, and the wording of
// flap answers.
#include <set>
#include <vector>
#include <string>

#include "command_execution_fixture.h"
#include "commands/brake_commands.h"
#include "commands/flaps_commands.h"
#include "commands/flaps_responses.h"
#include "commands/gear_commands.h"
#include "commands/spoiler_commands.h"
#include "commands/thrust_reverser_commands.h"

namespace {

using ::testing::_;
using ::testing::Return;

// An aircraft with flap settings 0 to count - 1 of 10 degrees each, flaps limited to
// 150 knots.
class FlapsTest : public CommandExecutionTest {
 protected:
  // Sets up every control reading a flaps command may ask for, with WillRepeatedly so one setup
  // serves several runs. Setting s reads as s * 10 degrees, so with count 5 the settings are 0 to
  // 4 and full flaps is 40 degrees. The default airspeed of 120 knots is under the 150-knot limit,
  // so the speed check passes unless a test passes a higher value.
  void aircraft(int count, int current, flaps_readback_type readback = flaps_readback_type::Relative,
                float airspeed = 120.0f) {
    EXPECT_CALL(controls, getFlapSettingCount()).WillRepeatedly(Return(count));
    EXPECT_CALL(controls, getFlapSetting()).WillRepeatedly(Return(current));
    EXPECT_CALL(controls, getAirspeedIndicated()).WillRepeatedly(Return(airspeed));
    EXPECT_CALL(controls, getFlapsMaximumExtensionSpeed()).WillRepeatedly(Return(150.0f));
    EXPECT_CALL(controls, getFlapsPreferredReadbackType()).WillRepeatedly(Return(readback));
    EXPECT_CALL(controls, getFlapsDegreesFromSetting(_)).WillRepeatedly([](int setting) {
      return setting * 10;
    });
  }

  // Checks that each call expected since the last reset really happened, then drops the
  // expectations so the next aircraft() starts from none.
  void reset() { ::testing::Mock::VerifyAndClearExpectations(&controls); }
};

// Answers with several wordings: the answer is one of them.
::testing::Matcher<std::string> oneOf(std::set<std::string> wordings) {
  // AnyOfArray needs a sequence, so the set of wordings is copied into a vector first.
  return ::testing::AnyOfArray(std::vector<std::string>(wordings.begin(), wordings.end()));
}

TEST_F(FlapsTest, AircraftWithoutFlapsGetsTheNoFlapsAnswer) {
  // Counts 0 and 1 both mean no flaps: a single setting leaves nothing to move between. Every
  // command kind, including an out-of-range notch and both share forms, must give the same answer.
  for (int count : {0, 1}) {
    SCOPED_TRACE(count);
    aircraft(count, 0);
    EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Down)), "Aircraft has no flaps");
    EXPECT_EQ(run(SetFlapsAbsoluteCommand(-1)), "Aircraft has no flaps");
    EXPECT_EQ(run(SetFlapsAbsoluteCommand(0)), "Aircraft has no flaps");
    EXPECT_EQ(run(SetFlapsAbsoluteCommand(1)), "Aircraft has no flaps");
    EXPECT_EQ(run(SetFlapsDegreeCommand(20)), "Aircraft has no flaps");
    EXPECT_EQ(run(SetFlapsFractionCommand({1, 2, 0, true})), "Aircraft has no flaps");
    EXPECT_EQ(run(SetFlapsFractionCommand({0, 0, 50, false})), "Aircraft has no flaps");
    reset();
  }
}

// Setting 4 is the last of 5 settings and setting 0 is the first, so the step has nowhere to go
// and no increment is expected.
TEST_F(FlapsTest, RelativeAtTheEndsMovesNothing) {
  aircraft(5, 4);
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Down)), "Flaps already down.");
  reset();
  aircraft(5, 0);
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Up)), "Flaps already up.");
}

TEST_F(FlapsTest, RelativeIsAnsweredAsTheAircraftPrefers) {
  // From 1 going down the flaps reach 2, which is not the end, so either plain wording may be
  // chosen.
  aircraft(5, 1);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Down));
  EXPECT_THAT(run(SetFlapsRelativeCommand(up_down_t::Down)),
              oneOf({"Flaps going down.", "Flaps down"}));
  reset();

  // From 3 going down the flaps reach 4, the last setting, and the answer becomes "all the way".
  aircraft(5, 3);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Down));
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Down)), "Flaps going down all the way.");
  reset();

  aircraft(5, 1);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Up));
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Up)), "Flaps going up all the way.");
  reset();

  // From 3 going up the flaps reach setting 2, which reads as 20 degrees.
  aircraft(5, 3, flaps_readback_type::Degrees);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Up));
  EXPECT_THAT(run(SetFlapsRelativeCommand(up_down_t::Up)),
              oneOf({"Flaps 20 degrees", "Flaps up, 20 degrees", "Flaps up to 20 degrees"}));
  reset();

  // From 1 going down the flaps reach setting 2, named by its number.
  aircraft(5, 1, flaps_readback_type::Notch);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Down));
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Down)), "Down to flaps 2.");
  reset();

  // From 1 going up the flaps reach setting 0 of 4 steps, giving 0/4.
  aircraft(5, 1, flaps_readback_type::Fraction);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Up));
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Up)), "Up to flaps 0/4.");
  reset();

  // From 1 going down the flaps reach setting 2 of 4 steps, which is 50 percent; speak() gives the
  // spoken form with "percent".
  aircraft(5, 1, flaps_readback_type::Percentage);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Down));
  EXPECT_EQ(speak(SetFlapsRelativeCommand(up_down_t::Down)), "Down to flaps 50 percent.");
}

TEST_F(FlapsTest, RelativeAboveTheFlapSpeedIsRefused) {
  // 151 knots is one knot over the 150-knot limit.
  aircraft(5, 1, flaps_readback_type::Relative, 151.0f);
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Down)), "Airspeed to high to operate the flaps");
  reset();
  // At the limit itself the flaps still move.
  aircraft(5, 1, flaps_readback_type::Notch, 150.0f);
  EXPECT_CALL(controls, setFlapsIncrement(up_down_t::Down));
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Down)), "Down to flaps 2.");
}

TEST_F(FlapsTest, AllTheWay) {
  // SetFlapsAbsoluteCommand(-1) asks for full down and SetFlapsAbsoluteCommand(0) for full up;
  // both go through setFlapsFull, not through setFlapsSetting.
  aircraft(5, 1);
  EXPECT_CALL(controls, setFlapsFull(up_down_t::Down));
  EXPECT_EQ(run(SetFlapsAbsoluteCommand(-1)), "Flaps going down all the way.");
  reset();

  // Full down on 5 settings is setting 4, which reads as 40 degrees.
  aircraft(5, 1, flaps_readback_type::Degrees);
  EXPECT_CALL(controls, setFlapsFull(up_down_t::Down));
  EXPECT_THAT(run(SetFlapsAbsoluteCommand(-1)),
              oneOf({"Flaps 40 degrees", "Flaps down, 40 degrees", "Flaps down to 40 degrees"}));
  reset();

  aircraft(5, 3);
  EXPECT_CALL(controls, setFlapsFull(up_down_t::Up));
  EXPECT_EQ(run(SetFlapsAbsoluteCommand(0)), "Flaps going up all the way.");
}

// Flaps already at the end need no speed check: the already answer wins.
TEST_F(FlapsTest, AllTheWayAlreadyThereWinsOverTooFast) {
  // 200 knots is over the limit. At setting 4, full down is already reached, but full up is still
  // refused for speed.
  aircraft(5, 4, flaps_readback_type::Relative, 200.0f);
  EXPECT_EQ(run(SetFlapsAbsoluteCommand(-1)), "Flaps already down.");
  EXPECT_EQ(run(SetFlapsAbsoluteCommand(0)), "Airspeed to high to operate the flaps");
}

TEST_F(FlapsTest, NotchBeyondTheAircraftsSettingsAsksNothingElse) {
  // Only the setting count is given a value, so the strict mock fails the test if the command asks
  // for anything else.
  EXPECT_CALL(controls, getFlapSettingCount()).WillRepeatedly(Return(5));
  // With 5 settings the notches run from 0 to 4, so notch 5 is already out of range.
  EXPECT_EQ(run(SetFlapsAbsoluteCommand(5)), "This aircraft only has 5 flap settings");
  // The spoken answer names the aircraft's count of 5 in aviation speech, not the requested 7.
  EXPECT_EQ(speak(SetFlapsAbsoluteCommand(7)), "This aircraft only has fife flap settings");
}

// Answered by setting number whatever the aircraft prefers.
TEST_F(FlapsTest, NotchAnswersBySettingNumber) {
  struct Case {
    int current;
    int wanted;
    std::string answer;
  };
  const Case cases[] = {{2, 4, "Down to flaps 4."}, {4, 3, "Up to flaps 3."}, {1, 3, "Down to flaps 3."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answer);
    // The read-back type is Degrees, yet the answers below name the setting number.
    aircraft(5, c.current, flaps_readback_type::Degrees);
    EXPECT_CALL(controls, setFlapsSetting(c.wanted));
    EXPECT_EQ(run(SetFlapsAbsoluteCommand(c.wanted)), c.answer);
    reset();
  }
  // The requested notch equals the current one, so nothing is set.
  aircraft(5, 2);
  EXPECT_EQ(run(SetFlapsAbsoluteCommand(2)), "Already at flaps 2.");
  reset();
  // 180 knots is over the 150-knot limit, so the move from 1 to 2 is refused.
  aircraft(5, 1, flaps_readback_type::Relative, 180.0f);
  EXPECT_EQ(run(SetFlapsAbsoluteCommand(2)), "Airspeed to high to operate the flaps");
}

// The setting nearest the angle is chosen by the controls; the answer names its angle.
TEST_F(FlapsTest, DegreesNameTheChosenSettingsAngle) {
  // The angle 15 is passed to getFlapsSettingFromDegrees and the test returns setting 1. The
  // answer names that setting's angle of 10 degrees, not the 15 asked for, even though the
  // read-back type is Notch.
  aircraft(5, 0, flaps_readback_type::Notch);
  EXPECT_CALL(controls, getFlapsSettingFromDegrees(15)).WillOnce(Return(1));
  EXPECT_CALL(controls, setFlapsSetting(1));
  EXPECT_THAT(run(SetFlapsDegreeCommand(15)),
              oneOf({"Flaps 10 degrees", "Flaps down, 10 degrees", "Flaps down to 10 degrees"}));
  reset();

  // From 3 down to setting 1 is a move up, so the wordings say "up".
  aircraft(5, 3);
  EXPECT_CALL(controls, getFlapsSettingFromDegrees(12)).WillOnce(Return(1));
  EXPECT_CALL(controls, setFlapsSetting(1));
  EXPECT_THAT(run(SetFlapsDegreeCommand(12)),
              oneOf({"Flaps 10 degrees", "Flaps up, 10 degrees", "Flaps up to 10 degrees"}));
  reset();

  // 8 degrees maps to setting 1, the current one, so nothing is set and the answer names 10
  // degrees.
  aircraft(5, 1);
  EXPECT_CALL(controls, getFlapsSettingFromDegrees(8)).WillOnce(Return(1));
  EXPECT_EQ(run(SetFlapsDegreeCommand(8)), "Flaps already 10 degrees.");
}

// Unlike the relative command, the speed is checked before the flaps.
TEST_F(FlapsTest, DegreesAndSharesCheckTheSpeedFirst) {
  // The count of 1 means no flaps, and the airspeed is over the limit.
  aircraft(1, 0, flaps_readback_type::Relative, 200.0f);
  EXPECT_EQ(run(SetFlapsDegreeCommand(10)), "Airspeed to high to operate the flaps");
  EXPECT_EQ(run(SetFlapsFractionCommand({1, 2, 0, true})), "Airspeed to high to operate the flaps");
  // The relative command still answers that there are no flaps, because it tests the flaps before
  // the speed.
  EXPECT_EQ(run(SetFlapsRelativeCommand(up_down_t::Down)), "Aircraft has no flaps");
}

TEST_F(FlapsTest, FractionIsAnsweredAsAFraction) {
  // With 5 settings, one half is setting 2, the current one. The spoken answer keeps the four-step
  // denominator as "two quarters".
  aircraft(5, 2, flaps_readback_type::Degrees);
  EXPECT_EQ(speak(SetFlapsFractionCommand({1, 2, 0, true})), "Already at flaps two quarters.");
  reset();

  // From 0 the flaps go to setting 2, and this time the answer speaks the share reduced to one
  // half.
  aircraft(5, 0, flaps_readback_type::Degrees);
  EXPECT_CALL(controls, setFlapsSetting(2));
  EXPECT_EQ(speak(SetFlapsFractionCommand({1, 2, 0, true})), "Down to flaps one half.");
  reset();

  // One third of 4 steps is 1.33, which rounds to setting 1 and reads as 1/4.
  aircraft(5, 4);
  EXPECT_CALL(controls, setFlapsSetting(1));
  EXPECT_EQ(run(SetFlapsFractionCommand({1, 3, 0, true})), "Up to flaps 1/4.");
}

TEST_F(FlapsTest, PercentageIsAnsweredAsAPercentage) {
  // 50 percent of 4 steps is setting 2. A share given in percent is answered in percent even when
  // the aircraft prefers fractions.
  aircraft(5, 4, flaps_readback_type::Fraction);
  EXPECT_CALL(controls, setFlapsSetting(2));
  EXPECT_EQ(run(SetFlapsFractionCommand({0, 0, 50, false})), "Up to flaps 50%.");
  reset();

  // 25 percent of 4 steps is 1, the current setting, so nothing moves.
  aircraft(5, 1, flaps_readback_type::Notch);
  EXPECT_EQ(run(SetFlapsFractionCommand({0, 0, 25, false})), "Already at flaps 25%.");
}

// target = nearest(percent / 100 x (count - 1)), ties to even.
TEST_F(FlapsTest, ShareToSetting) {
  struct Case {
    FractionOrPercentage share;
    int count;
    int setting;
  };
  // Worked values with 5 settings: 33% gives 1.32, rounded to 1; 62% gives 2.48, rounded to 2; 3/4
  // gives 3. With 3 settings, 100% gives 2, the last setting.
  const Case cases[] = {
      {{1, 2, 0, true}, 5, 2},   {{0, 0, 33, false}, 5, 1}, {{1, 3, 0, true}, 5, 1},
      {{0, 0, 62, false}, 5, 2}, {{3, 4, 0, true}, 5, 3},   {{0, 0, 100, false}, 3, 2},
      {{0, 0, 25, false}, 3, 0},  // 0.5 goes to the even setting
      {{0, 0, 75, false}, 3, 2},  // 1.5 as well
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.share.numerator << "/" << c.share.denominator << " "
                                      << c.share.percentage << "% of " << c.count);
    // Every target here is 3 or less. Setting 7 differs from all of them, so no case is answered
    // "already" and setFlapsSetting is always expected.
    aircraft(c.count, 7);  // from a setting that differs from every target
    EXPECT_CALL(controls, setFlapsSetting(c.setting));
    run(SetFlapsFractionCommand(c.share));
    reset();
  }
}

TEST_F(FlapsTest, ResponsesInLowestTermsAndOutsideTheRange) {
  // 9 settings give 8 steps, so fractions of a setting are over 8.
  EXPECT_CALL(controls, getFlapSettingCount()).WillRepeatedly(Return(9));
  // Setting 6 of 8 is written as 3/4 here.
  EXPECT_EQ(flapsResponse(0, 6, flaps_readback_type::Fraction, &controls)->getDisplayString(),
            "Down to flaps 3/4.");
  // 0/8 and the already answer below both keep the denominator of 8.
  EXPECT_EQ(flapsResponse(6, 0, flaps_readback_type::Fraction, &controls)->getDisplayString(),
            "Up to flaps 0/8.");
  EXPECT_EQ(flapsAlreadyResponse(6, flaps_readback_type::Fraction, &controls)->getDisplayString(),
            "Already at flaps 6/8.");
  // Setting 3 of 8 is 37.5 percent, shown as 38%.
  EXPECT_EQ(flapsAlreadyResponse(3, flaps_readback_type::Percentage, &controls)->getDisplayString(),
            "Already at flaps 38%.");
  // A setting in words that is neither end (only a faulty reading gets here).
  EXPECT_EQ(flapsAlreadyResponse(12, flaps_readback_type::Relative, &controls)->getDisplayString(),
            "Already at flaps 12.");
  // A read-back type the list does not know is worded like relative.
  EXPECT_EQ(flapsAlreadyResponse(0, flaps_readback_type{9}, &controls)->getDisplayString(),
            "Flaps already up.");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Shares of an aircraft without flaps divide by nothing.
  EXPECT_CALL(controls, getFlapSettingCount()).WillRepeatedly(Return(1));
  // With a count of 1 there are 0 steps, and both share wordings answer "no flaps" instead of
  // dividing.
  EXPECT_EQ(flapsResponse(0, 0, flaps_readback_type::Percentage, &controls)->getDisplayString(),
            "Aircraft has no flaps");
  EXPECT_EQ(flapsAlreadyResponse(0, flaps_readback_type::Fraction, &controls)->getDisplayString(),
            "Aircraft has no flaps");
}

using GearCommandsTest = CommandExecutionTest;

TEST_F(GearCommandsTest, FixedGear) {
  // WillOnce sets a one-call limit, so the command is expected to stop after learning the gear is
  // fixed.
  EXPECT_CALL(controls, isGearRetractable()).WillOnce(Return(false));
  EXPECT_EQ(run(SetGearCommand(up_down_t::Up)), "Landing gear are not retractable.");
}

// Weight on the wheels and airspeed are not mocked, so the strict mock fails the test if either is
// asked once the position matches.
TEST_F(GearCommandsTest, PositionIsTestedBeforeWeightAndSpeed) {
  EXPECT_CALL(controls, isGearRetractable()).WillRepeatedly(Return(true));
  EXPECT_CALL(controls, getGearPosition()).WillRepeatedly(Return(up_down_t::Up));
  EXPECT_EQ(run(SetGearCommand(up_down_t::Up)), "Landing gear are already up.");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  EXPECT_CALL(controls, isGearRetractable()).WillRepeatedly(Return(true));
  EXPECT_CALL(controls, getGearPosition()).WillRepeatedly(Return(up_down_t::Down));
  EXPECT_EQ(run(SetGearCommand(up_down_t::Down)), "Landing gear are already down.");
}

// The ground check refuses retraction before any airspeed is read.
TEST_F(GearCommandsTest, NoRetractionOnTheGround) {
  EXPECT_CALL(controls, isGearRetractable()).WillOnce(Return(true));
  EXPECT_CALL(controls, getGearPosition()).WillOnce(Return(up_down_t::Down));
  EXPECT_CALL(controls, areGearLoaded()).WillOnce(Return(true));
  EXPECT_EQ(run(SetGearCommand(up_down_t::Up)), "Can't retract gear while we are on the ground");
}

TEST_F(GearCommandsTest, TooFastInBothDirections) {
  EXPECT_CALL(controls, isGearRetractable()).WillRepeatedly(Return(true));
  EXPECT_CALL(controls, areGearLoaded()).WillRepeatedly(Return(false));
  EXPECT_CALL(controls, getAirspeedIndicated()).WillRepeatedly(Return(250.0f));
  EXPECT_CALL(controls, getGearMaximumExtensionSpeed()).WillRepeatedly(Return(200.0f));
  // The first command reads Up and lowers the gear; the second reads Down and raises it. The speed
  // check at 250 knots against 200 refuses both directions.
  EXPECT_CALL(controls, getGearPosition())
      .WillOnce(Return(up_down_t::Up))
      .WillOnce(Return(up_down_t::Down));
  EXPECT_EQ(run(SetGearCommand(up_down_t::Down)), "Airspeed to high to operate landing gear");
  EXPECT_EQ(run(SetGearCommand(up_down_t::Up)), "Airspeed to high to operate landing gear");
}

// 140 knots is under the 200-knot limit, so the speed check lets the gear move.
TEST_F(GearCommandsTest, MovesTheGear) {
  EXPECT_CALL(controls, isGearRetractable()).WillRepeatedly(Return(true));
  EXPECT_CALL(controls, getAirspeedIndicated()).WillRepeatedly(Return(140.0f));
  EXPECT_CALL(controls, getGearMaximumExtensionSpeed()).WillRepeatedly(Return(200.0f));
  // Lowering the gear never asks about weight on the wheels.
  EXPECT_CALL(controls, getGearPosition()).WillOnce(Return(up_down_t::Up));
  EXPECT_CALL(controls, setGearPosition(up_down_t::Down));
  EXPECT_EQ(run(SetGearCommand(up_down_t::Down)), "Landing gear going down.");
  ::testing::Mock::VerifyAndClearExpectations(&controls);

  // Raising the gear asks for weight on the wheels exactly once; false lets the gear go up.
  EXPECT_CALL(controls, isGearRetractable()).WillRepeatedly(Return(true));
  EXPECT_CALL(controls, getAirspeedIndicated()).WillRepeatedly(Return(140.0f));
  EXPECT_CALL(controls, getGearMaximumExtensionSpeed()).WillRepeatedly(Return(200.0f));
  EXPECT_CALL(controls, getGearPosition()).WillOnce(Return(up_down_t::Down));
  EXPECT_CALL(controls, areGearLoaded()).WillOnce(Return(false));
  EXPECT_CALL(controls, setGearPosition(up_down_t::Up));
  EXPECT_EQ(run(SetGearCommand(up_down_t::Up)), "Landing gear going up.");
}

using GroundCommandsTest = CommandExecutionTest;

TEST_F(GroundCommandsTest, Spoilers) {
  // The first command finds the spoilers down and arms them. The second asks for Up, finds them
  // already Up and sets nothing.
  EXPECT_CALL(controls, getSpoilerState())
      .WillOnce(Return(up_down_armed_t::Down))
      .WillOnce(Return(up_down_armed_t::Up));
  EXPECT_CALL(controls, setSpoilerState(up_down_armed_t::Armed));
  EXPECT_EQ(run(SetSpoilersCommand(up_down_armed_t::Armed)), "Spoilers armed");
  EXPECT_EQ(run(SetSpoilersCommand(up_down_armed_t::Up)), "Spoilers already up");
}

// Deploying needs weight on the wheels, even when already deployed; retracting does not.
TEST_F(GroundCommandsTest, ThrustReversers) {
  // Gear off the ground refuses deployment before the reverser state is read; no state call is
  // expected yet.
  EXPECT_CALL(controls, areGearLoaded()).WillOnce(Return(false));
  EXPECT_EQ(run(SetThrustReversers(on_off_t::On)),
            "Can't use thrust reversers until the gear are on the ground");

  // The states are read once per command: On then Off for the two retractions, Off then On for the
  // two deployments.
  EXPECT_CALL(controls, getThrustReverserState())
      .WillOnce(Return(on_off_t::On))
      .WillOnce(Return(on_off_t::Off))
      .WillOnce(Return(on_off_t::Off))
      .WillOnce(Return(on_off_t::On));
  EXPECT_CALL(controls, setThrustReverserState(on_off_t::Off));
  EXPECT_EQ(run(SetThrustReversers(on_off_t::Off)), "Reversers retracted");
  EXPECT_EQ(run(SetThrustReversers(on_off_t::Off)), "Reversers already retracted");

  // WillRepeatedly covers both deployments, because even the already-deployed answer asks for
  // weight on the wheels first.
  EXPECT_CALL(controls, areGearLoaded()).WillRepeatedly(Return(true));
  EXPECT_CALL(controls, setThrustReverserState(on_off_t::On));
  EXPECT_EQ(run(SetThrustReversers(on_off_t::On)), "Reversers deployed");
  EXPECT_EQ(run(SetThrustReversers(on_off_t::On)), "Reversers already deployed");
}

TEST_F(GroundCommandsTest, WheelBrakes) {
  // Each command reads the state once: Off then On for the two set commands, On then Off for the
  // two releases. Only the first of each pair calls setBrakeState.
  EXPECT_CALL(controls, getBrakeState())
      .WillOnce(Return(on_off_t::Off))
      .WillOnce(Return(on_off_t::On))
      .WillOnce(Return(on_off_t::On))
      .WillOnce(Return(on_off_t::Off));
  EXPECT_CALL(controls, setBrakeState(on_off_t::On));
  EXPECT_CALL(controls, setBrakeState(on_off_t::Off));
  EXPECT_EQ(run(SetBrakesCommand(on_off_t::On)), "Brakes set");
  EXPECT_EQ(run(SetBrakesCommand(on_off_t::On)), "Brakes already set");
  EXPECT_EQ(run(SetBrakesCommand(on_off_t::Off)), "Brakes released");
  EXPECT_EQ(run(SetBrakesCommand(on_off_t::Off)), "Brakes already released");
}

// The parking brake is its own control: the wheel brakes are not asked.
TEST_F(GroundCommandsTest, ParkingBrake) {
  // The states are read in the same pattern as the wheel brakes, and only the parking brake is
  // read and set.
  EXPECT_CALL(controls, getParkingBrakeState())
      .WillOnce(Return(on_off_t::Off))
      .WillOnce(Return(on_off_t::On))
      .WillOnce(Return(on_off_t::On))
      .WillOnce(Return(on_off_t::Off));
  EXPECT_CALL(controls, setParkingBrakeState(on_off_t::On));
  EXPECT_CALL(controls, setParkingBrakeState(on_off_t::Off));
  EXPECT_EQ(run(SetParkingBrakeCommand(on_off_t::On)), "Parking brakes set");
  EXPECT_EQ(run(SetParkingBrakeCommand(on_off_t::On)), "Parking brakes already set");
  EXPECT_EQ(run(SetParkingBrakeCommand(on_off_t::Off)), "Parking brakes released");
  EXPECT_EQ(run(SetParkingBrakeCommand(on_off_t::Off)), "Parking brakes already released");
}

}  // namespace
