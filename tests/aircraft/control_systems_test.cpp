// On/off, action and flaps systems against the headless host.
#include <gtest/gtest.h>

#include <gmock/gmock.h>

#include "aircraft/action_system.h"
#include "aircraft/flaps_system.h"
#include "aircraft/on_off_system.h"
#include "controls_test_support.h"

namespace controls_test {
namespace {

using ::testing::HasSubstr;

class OnOffSystemTest : public HostTest {
 protected:
  // A float, a three-element int array and two commands, each defined in the headless host before
  // any system resolves them.
  OnOffSystemTest() {
    host.defineDataref("test/ratio", xplmType_Float);
    host.defineDataref("test/lamps", xplmType_IntArray, 3);
    defineCommand("test/lamp_on");
    defineCommand("test/lamp_off");
  }
};

// state rounds a float status (0.4 is Off, 0.6 is On). A "[1]" suffix reads one array element,
// where any nonzero value such as 7 counts as On.
TEST_F(OnOffSystemTest, StatusIsRoundedAndAnElementCanBeRead) {
  OnOffSystem const ratio(OnOffProfile("test/ratio", {}, {}));
  for (auto [stored, expected] : {std::pair{0.4f, on_off_t::Off}, {0.6f, on_off_t::On}, {0.0f, on_off_t::Off}}) {
    host.writeFloat("test/ratio", stored);
    EXPECT_EQ(ratio.state(), expected) << stored;
  }
  OnOffSystem const lamp(OnOffProfile("test/lamps[1]", {}, {}));
  host.writeInts("test/lamps", 0, {1, 0, 0});
  EXPECT_EQ(lamp.state(), on_off_t::Off);
  host.writeInts("test/lamps", 0, {0, 7, 0});
  EXPECT_EQ(lamp.state(), on_off_t::On);
}

// set runs every entry of the list in order. A command entry fires once, and a "name[i]=v" entry
// writes that element.
TEST_F(OnOffSystemTest, EverySwitchRunsTheWholeListInOrder) {
  OnOffSystem const lamp(OnOffProfile("test/lamps[2]", {"test/lamp_on", "test/lamps[2]=1"}, {}));
  for (int request = 0; request < 2; ++request) {  // also when it is already on
    host.clearCommandLog();
    host.writeInts("test/lamps", 2, {0});
    lamp.set(on_off_t::On);
    EXPECT_EQ(calls(), std::vector<std::string>{"once test/lamp_on"});
    EXPECT_EQ(host.readInts("test/lamps")->at(2), 1);
    EXPECT_EQ(lamp.state(), on_off_t::On);
  }
  host.clearCommandLog();
  lamp.set(on_off_t::Off);                 // an empty off list does nothing
  lamp.set(static_cast<on_off_t>(7));      // nor does a value outside on_off_t
  EXPECT_TRUE(calls().empty());
  // Neither call changed the lamp, which stays On.
  EXPECT_EQ(lamp.state(), on_off_t::On);
}

// Construction resolves every binding at once. An unknown status dataref throws invalid_argument,
// an unknown command in either list throws CommandrefError, and an assignment whose value does not
// parse throws DatarefAssignValueError. ActionSystem resolves its list the same way.
TEST_F(OnOffSystemTest, ConstructionFailsOnABindingThatDoesNotResolve) {
  EXPECT_THROW(OnOffSystem(OnOffProfile("test/none", {}, {})), std::invalid_argument);
  EXPECT_THROW(OnOffSystem(OnOffProfile("test/ratio", {"test/lamp_on"}, {"test/no_such"})), CommandrefError);
  EXPECT_THROW(OnOffSystem(OnOffProfile("test/ratio", {"test/ratio=x"}, {})), DatarefAssignValueError);
  EXPECT_THROW(ActionSystem(ActionProfile("test/no_such")), CommandrefError);
}

// Commands and assignments run interleaved in list order. calls() shows only the commands, and the
// assignment is written as a float.
TEST_F(OnOffSystemTest, ActionSystemRunsItsActionsOnceInOrder) {
  ActionProfile profile;
  profile.commands = {"test/lamp_off", "test/ratio=0.25", "test/lamp_on"};
  ActionSystem const action(profile);
  action.run();
  EXPECT_EQ(calls(), (std::vector<std::string>{"once test/lamp_off", "once test/lamp_on"}));
  EXPECT_EQ(host.readFloat("test/ratio"), 0.25f);
}

// The host's aircraft has 4 detents and the angles 0, 10, 20, 30, 40.
class FlapsSystemTest : public HostTest {
 protected:
  void setRatio(float ratio) { host.writeFloat("sim/cockpit2/controls/flap_ratio", ratio); }
  int down() { return fired("sim/flight_controls/flaps_down"); }
  int up() { return fired("sim/flight_controls/flaps_up"); }
};

// With 4 detents there are 5 notches, taken as ratio × 4 rounded half to even. 0.375 gives 1.5,
// which becomes 2. 0.625 gives 2.5, which becomes 2. 0.125 gives 0.5, which becomes 0.
TEST_F(FlapsSystemTest, NotchIsTheNearestWithTiesToEven) {
  FlapsSystem const flaps{FlapsProfile{}};
  for (auto [ratio, notch] : {std::pair{0.5f, 2}, {0.375f, 2}, {0.625f, 2}, {0.125f, 0}, {1.0f, 4}}) {
    setRatio(ratio);
    EXPECT_EQ(flaps.getSetting(), notch) << ratio;
  }
  EXPECT_THAT(host.log(), HasSubstr("Flaps system has 5 settings.\n"));
  EXPECT_EQ(flaps.readbackType, flaps_readback_type::Relative);
  EXPECT_EQ(flaps.getVfe(), 110);
}

// Without profile settings, degrees come from acf_flap_dn, cut to the five notches. With a profile
// table, settingFromDegrees picks the nearest entry. 15 lies midway between 10 and 20 and gives 1,
// while -40 and 90 clamp to the ends.
TEST_F(FlapsSystemTest, DegreeTableComesFromTheProfileOrTheAircraft) {
  host.writeFloats("sim/aircraft/controls/acf_flap_dn", 0, {0, 10, 20, 30, 40, 0, 0, 0, 0, 0});
  FlapsSystem const aircraft{FlapsProfile{}};
  EXPECT_EQ(aircraft.getSettings(), (std::vector<int>{0, 10, 20, 30, 40}));

  FlapsProfile profile;
  profile.settings = std::vector<int>{0, 10, 20, 30};
  profile.response = flaps_readback_type::Degrees;
  FlapsSystem const table(profile);
  EXPECT_EQ(table.readbackType, flaps_readback_type::Degrees);
  for (auto [degrees, notch] : {std::pair{14, 1}, {15, 1}, {16, 2}, {-40, 0}, {90, 3}})
    EXPECT_EQ(table.settingFromDegrees(degrees), notch) << degrees;
  // The table is shorter than the aircraft's five settings: notches outside it give the
  // nearest entry instead of reading past its end.
  EXPECT_EQ(table.degreesFromSetting(2), 20);
  EXPECT_EQ(table.degreesFromSetting(4), 30);
  EXPECT_EQ(table.degreesFromSetting(-1), 0);
  // The out-of-range lookup of notch 4 is written to the host log.
  EXPECT_THAT(host.log(), HasSubstr("degreesFromSetting(): 4\n"));

  // An empty table maps every value to 0 in both directions.
  profile.settings = std::vector<int>{};
  FlapsSystem const empty(profile);
  EXPECT_EQ(empty.settingFromDegrees(25), 0);
  EXPECT_EQ(empty.degreesFromSetting(1), 0);
}

TEST_F(FlapsSystemTest, MovesByNotchDegreesIncrementAndFully) {
  FlapsSystem flaps{FlapsProfile{}};
  setRatio(0.25f);
  // setSetting presses once per notch of difference: 1 to 3 is two presses down, 3 to 0 three up,
  // and the same notch none.
  flaps.setSetting(3);  // notch 1 -> 3
  EXPECT_EQ(down(), 2);
  EXPECT_EQ(flaps.getSetting(), 3);
  flaps.setSetting(0);
  EXPECT_EQ(up(), 3);
  flaps.setSetting(0);  // already there
  EXPECT_EQ(up(), 3);
  // Without a profile table, the host's angles 0 to 40 apply, so 22 degrees is nearest notch 2.
  flaps.setDegrees(22);
  EXPECT_EQ(flaps.getSetting(), 2);
  flaps.setIncrement(up_down_t::Up);
  EXPECT_EQ(flaps.getSetting(), 1);
  flaps.setIncrement(up_down_t::Down);
  EXPECT_EQ(flaps.getSetting(), 2);

  struct Case {
    float ratio;
    up_down_t direction;
    int downPresses;
    int upPresses;
  };
  // setFull's press counts depend on the starting ratio and direction. Up from notch 3 presses
  // three times, and up from notch 0 not at all.
  for (auto const& c : {Case{0.25f, up_down_t::Down, 5, 0}, Case{1.0f, up_down_t::Down, 2, 0},
                        Case{0.75f, up_down_t::Up, 0, 3}, Case{0.0f, up_down_t::Up, 0, 0}}) {
    setRatio(c.ratio);
    int const downBefore = down(), upBefore = up();
    flaps.setFull(c.direction);
    EXPECT_EQ(down() - downBefore, c.downPresses) << c.ratio;
    EXPECT_EQ(up() - upBefore, c.upPresses) << c.ratio;
  }
}

// One flaps command once pressed a million times in a frame: for a simulator reporting a
// billion detents, or a profile table (unchecked here) of a million settings.
TEST_F(FlapsSystemTest, OneCommandPressesAtMostAsOftenAsThereAreSettings) {
  host.writeInt("sim/aircraft/controls/acf_flap_detents", 1000000000);
  FlapsSystem flaps{FlapsProfile{}};
  // The billion reported detents are clamped to kMaxSettings - 1, which bounds every press count
  // below.
  EXPECT_EQ(flaps.detentCount(), FlapsProfile::kMaxSettings - 1);
  setRatio(0.0f);
  flaps.setFull(up_down_t::Down);
  EXPECT_LE(down(), FlapsProfile::kMaxSettings + 1);
  setRatio(1.0f);
  flaps.setSetting(0);
  EXPECT_LE(up(), FlapsProfile::kMaxSettings);
  setRatio(0.0f);
  flaps.setSetting(1000000000);
  EXPECT_LE(down(), 2 * FlapsProfile::kMaxSettings + 1);

  host.writeInt("sim/aircraft/controls/acf_flap_detents", 4);
  FlapsProfile huge;
  huge.settings.emplace();
  for (int i = 0; i < 1000000; ++i) huge.settings->push_back(i);
  FlapsSystem table(huge);
  setRatio(0.0f);
  int const before = down();
  table.setDegrees(999999);
  // Only four presses result, the aircraft's 4 detents, even though the target lies a million
  // entries into the table.
  EXPECT_EQ(down() - before, 4);
}

}  // namespace
}  // namespace controls_test
