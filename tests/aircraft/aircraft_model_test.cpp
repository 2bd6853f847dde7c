/*
 * Tests AircraftModel::parse. It fills model.file as the aircraft file reader does, then reads the
 * listed cockpit objects and derives avionics flags from the command names their manipulators use.
 * A parameterised suite checks fixture aircraft field by field and flag by flag. Single tests
 * cover an absent file, objects outside the folder, repeated objects, the byte budget, a FIFO as
 * cockpit object, and one command at a time. The last tests call needleSubstitute and
 * flatSetIntersects directly.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>
#include <string>
#include <vector>

#include "aircraft/aircraft_model.h"
#include "aircraft_test_files.h"

namespace {

using namespace aircraft_test;
namespace fs = std::filesystem;
using Flags = std::set<std::string>;

// The names of every derived fact that is true, so a case can list what it expects.
Flags trueFlags(const AircraftModel& m) {
  // Collects the name of each true flag into a set. A case then lists only what should be true,
  // and any extra true flag fails the comparison whatever the order.
  Flags flags;
  auto add = [&](const char* name, bool value) {
    if (value) flags.insert(name);
  };
  add("hasG1000N1", m.hasG1000N1);
  add("hasG1000N2", m.hasG1000N2);
  add("hasG1000N3", m.hasG1000N3);
  add("hasG430N1", m.hasG430N1);
  add("hasG430N2", m.hasG430N2);
  add("hasFMS1", m.hasFMS1);
  add("hasFMS2", m.hasFMS2);
  add("hasSpeedBrakeCommands", m.hasSpeedBrakeCommands);
  add("hasThrustReverserCommands", m.hasThrustReverserCommands);
  add("hasAPUCommands", m.hasAPUCommands);
  add("hasTransponderDigits", m.hasTransponderDigits);
  add("hasTransponder2Knob", m.hasTransponder2Knob);
  add("hasTransponder4Knob", m.hasTransponder4Knob);
  // The pairs hold copies of the radios, and only their flags are read. COM radios carry
  // has833Commands and NAV or ADF radios do not, hence two loops.
  for (const auto& [name, com] : {std::pair{"com1", m.com1}, std::pair{"com2", m.com2}}) {
    if (com.activeTunable) flags.insert(std::string(name) + ".activeTunable");
    if (com.standbyTunable) flags.insert(std::string(name) + ".standbyTunable");
    if (com.hasFlipCommand) flags.insert(std::string(name) + ".hasFlipCommand");
    if (com.has833Commands) flags.insert(std::string(name) + ".has833Commands");
  }
  for (const auto& [name, radio] : {std::pair{"nav1", m.nav1}, std::pair{"nav2", m.nav2}, std::pair{"adf1", m.adf1},
                                    std::pair{"adf2", m.adf2}}) {
    if (radio.activeTunable) flags.insert(std::string(name) + ".activeTunable");
    if (radio.standbyTunable) flags.insert(std::string(name) + ".standbyTunable");
    if (radio.hasFlipCommand) flags.insert(std::string(name) + ".hasFlipCommand");
  }
  return flags;
}

struct FixtureCase {
  std::string acf;  // under tests/fixtures/aircraft
  // parse's expected return value.
  bool ok;
  std::string name;
  std::string author;
  Flags fileFlags;  // hasThrustReverser, hasAPUSwitch, hasSpeedBrakes that are true
  std::vector<std::string> objectFiles;  // relative to the aircraft's folder
  // The number of objects the model holds; it can be lower than the number of objectFiles when
  // reading stops or fails.
  std::size_t objectsRead;
  Flags derived;
  std::string messages;  // with {folder} for the aircraft's folder
};

void PrintTo(const FixtureCase& c, std::ostream* out) { *out << c.acf; }

// Replaces every "{folder}" (8 characters) with the folder's path, so expected messages can name
// files wherever the fixtures lie.
std::string fill(std::string text, const fs::path& folder) {
  for (auto at = text.find("{folder}"); at != std::string::npos; at = text.find("{folder}"))
    text.replace(at, 8, folder.string());
  return text;
}

class FixtureAircraft : public testing::TestWithParam<FixtureCase> {};

TEST_P(FixtureAircraft, DetectsWhatItsCockpitOffers) {
  const auto& param = GetParam();
  const auto acf = fixture(param.acf);
  const auto folder = acf.parent_path();
  AircraftModel model;
  // Only parse's output is captured, and it is compared after the placeholders are filled.
  testing::internal::CaptureStderr();
  EXPECT_EQ(model.parse(acf), param.ok);
  EXPECT_EQ(testing::internal::GetCapturedStderr(), fill(param.messages, folder));

  EXPECT_EQ(model.file.acfPath, acf);
  EXPECT_EQ(model.file.name, param.name);
  EXPECT_EQ(model.file.author, param.author);
  Flags fileFlags;
  // Only true file flags enter the set, matching how fileFlags is written.
  if (model.file.hasThrustReverser) fileFlags.insert("hasThrustReverser");
  if (model.file.hasAPUSwitch) fileFlags.insert("hasAPUSwitch");
  if (model.file.hasSpeedBrakes) fileFlags.insert("hasSpeedBrakes");
  EXPECT_EQ(fileFlags, param.fileFlags);
  std::vector<fs::path> objectFiles;
  // Case paths are relative; they are made absolute here against the aircraft's folder.
  for (const auto& relative : param.objectFiles) objectFiles.push_back(folder / relative);
  EXPECT_EQ(model.file.objectFiles, objectFiles);
  EXPECT_EQ(model.objects.size(), param.objectsRead);
  EXPECT_EQ(trueFlags(model), param.derived);
}

// The message for an object count that is missing, unreadable or larger than the keys given.
const std::string kInvalidTree = "ACF file has invalid format in properties tree\n";

// A failure in the aircraft file leaves no object read. An unopenable cockpit or attached object
// fails the parse with two messages, and the model then holds one object fewer than listed. The
// "silent" aircraft has only the count key and falls back to its stem and "unknown".
INSTANTIATE_TEST_SUITE_P(
    Fixtures, FixtureAircraft,
    testing::Values(
        FixtureCase{"trainer/Trainer.acf", true, "Vantobrix Trainer 172", "Ada Quill", {},
                    {"Trainer_cockpit.obj"}, 1,
                    {"hasTransponderDigits", "com1.activeTunable", "com1.standbyTunable", "com1.hasFlipCommand",
                     "nav1.activeTunable", "adf1.activeTunable", "adf1.standbyTunable", "adf1.hasFlipCommand"},
                    ""},
        FixtureCase{"g1000/G1000.acf", true, "Vantobrix Glass 350", "Ada Quill", {"hasSpeedBrakes"},
                    {"G1000_cockpit.obj", "objects/pfd.obj", "objects/panels/mfd.obj"}, 3,
                    {"hasG1000N1", "hasG1000N2", "hasG1000N3", "com1.activeTunable", "com1.standbyTunable",
                     "com1.has833Commands"},
                    ""},
        // The left-right command switch stores only its first command, so COM 2's active
        // frequency counts as not tunable.
        FixtureCase{"gnav/Gnav.acf", true, "Vantobrix Twin Nav", "Bo Lindqvist", {"hasThrustReverser"},
                    {"Gnav_cockpit.obj", "objects/gps_stack.obj"}, 2,
                    {"hasG430N1", "hasG430N2", "hasTransponder4Knob", "com2.standbyTunable", "nav2.hasFlipCommand",
                     "adf2.standbyTunable", "adf2.hasFlipCommand"},
                    ""},
        FixtureCase{"airliner/Airliner.acf", true, "Vantobrix A-12 Jetliner", "Bo Lindqvist",
                    {"hasThrustReverser", "hasAPUSwitch", "hasSpeedBrakes"},
                    {"Airliner_cockpit.obj", "objects/fms_captain.obj", "objects/fms_fo.obj", "objects/pedestal.obj"},
                    4,
                    {"hasFMS1", "hasFMS2", "hasAPUCommands", "hasSpeedBrakeCommands", "hasThrustReverserCommands",
                     "hasTransponder2Knob"},
                    ""},
        FixtureCase{"crlf/Crlf.acf", true, "Vantobrix Windows Build", "Cy Okafor",
                    {"hasThrustReverser", "hasAPUSwitch"}, {"Crlf_cockpit.obj", "objects/radio.obj"}, 2,
                    {"hasG1000N1", "nav1.standbyTunable"}, ""},
        FixtureCase{"silent/Silent.acf", true, "Silent", "unknown", {}, {"Silent_cockpit.obj"}, 1, {},
                    "Missing name key in ACF properties\n"
                    "Missing author key in ACF properties\n"
                    "Missing description key in ACF properties\n"
                    "Missing thrust reverser key in ACF properties\n"
                    "Missing apu switch key in ACF properties\n"
                    "Missing spoiler 1 flight key in ACF properties\n"
                    "Missing spoiler 2 flight key in ACF properties\n"
                    "Missing spoiler 1 ground key in ACF properties\n"
                    "Missing spoiler 2 ground key in ACF properties\n"},
        FixtureCase{"broken_no_space/NoSpace.acf", false, "", "", {}, {}, 0, {},
                    "P Line doesn't have space between key and value: \nacf/_descrip\n"},
        FixtureCase{"broken_no_count/NoCount.acf", false, "No Count", "Dee", {}, {}, 0, {}, kInvalidTree},
        FixtureCase{"broken_short_count/ShortCount.acf", false, "Short Count", "Dee", {}, {"objects/first.obj"}, 0,
                    {}, kInvalidTree},
        FixtureCase{"broken_no_cockpit/NoCockpit.acf", false, "No Cockpit", "Dee", {},
                    {"NoCockpit_cockpit.obj", "objects/panel.obj"}, 1, {},
                    "Failed to open file \"{folder}/NoCockpit_cockpit.obj\"\n"
                    "Error parsing object file \"{folder}/NoCockpit_cockpit.obj\"\n"},
        FixtureCase{"broken_missing_attached/MissingAttached.acf", false, "Missing Attached", "Dee", {},
                    {"MissingAttached_cockpit.obj", "objects/panel.obj", "objects/gone.obj", "objects/after.obj"}, 3,
                    {},
                    "Failed to open file \"{folder}/objects/gone.obj\"\n"
                    "Error parsing object file \"{folder}/objects/gone.obj\"\n"}),
    [](const testing::TestParamInfo<FixtureCase>& info) {
      // The test name is the part before '/': "trainer/Trainer.acf" gives "trainer".
      return info.param.acf.substr(0, info.param.acf.find('/'));
    });

TEST(AircraftModel, MissingAircraftFileLeavesEverythingEmpty) {
  AircraftModel model;
  testing::internal::CaptureStderr();
  // With nothing on disk there is one message, no object and no flag.
  EXPECT_FALSE(model.parse(fixture("nowhere/Nowhere.acf")));
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to open file " + quoted(fixture("nowhere/Nowhere.acf")) + "\n");
  EXPECT_TRUE(model.objects.empty());
  EXPECT_TRUE(trueFlags(model).empty());
}

// A value of "../../x" must not read a file two folders up, even one that exists.
TEST(AircraftModel, NeverReadsAnAttachedObjectOutsideTheAircraftFolder) {
  TempDir dir;
  // x names a G1000 command, so reading it would set hasG1000N1; the expected flags show it stays
  // unread.
  writeFile(dir / "x", "ATTR_manip_command hand sim/GPS/g1000n1_menu\n");
  writeFile(dir / "plane" / "Plane.acf", "P acf/_name Plane\nP _obja/count 2\nP _obja/0/_v10_att_file_stl ../../x\n"
                                         "P _obja/1/_v10_att_file_stl /dev/zero\n");
  writeFile(dir / "plane" / "Plane_cockpit.obj", "ATTR_manip_command hand sim/FMS/key_clear\n");
  AircraftModel model;
  testing::internal::CaptureStderr();
  // Refusals do not fail the parse.
  EXPECT_TRUE(model.parse(dir / "plane" / "Plane.acf"));
  const auto messages = testing::internal::GetCapturedStderr();
  // find is used rather than equality because missing-key messages are printed too.
  EXPECT_NE(messages.find("Refused attached object \"../../x\""), std::string::npos) << messages;
  EXPECT_NE(messages.find("Refused attached object \"/dev/zero\""), std::string::npos) << messages;
  // Only the cockpit object is read, and its FMS command sets hasFMS1.
  EXPECT_EQ(model.objects.size(), 1u);
  EXPECT_EQ(trueFlags(model), Flags{"hasFMS1"});
}

// An object listed thousands of times is read once.
TEST(AircraftModel, ReadsEachObjectOnceHoweverOftenListed) {
  TempDir dir;
  std::string acf = "P _obja/count 2000\n";
  for (int i = 0; i < 2000; ++i)
    acf += "P _obja/" + std::to_string(i) + "/_v10_att_file_stl " + (i % 2 ? "big.obj" : "./big.obj") + "\n";
  writeFile(dir / "plane" / "Plane.acf", acf);
  writeFile(dir / "plane" / "Plane_cockpit.obj", "");
  writeFile(dir / "plane" / "objects" / "big.obj", "ATTR_manip_command hand sim/FMS/key_clear\n");
  AircraftModel model;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(model.parse(dir / "plane" / "Plane.acf"));
  // No message mentions "object", so there is neither a refusal nor a limit notice.
  EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("object")));
  // The empty cockpit object and big.obj make two objects, not 2001.
  EXPECT_EQ(model.objects.size(), 2u);
  EXPECT_EQ(trueFlags(model), Flags{"hasFMS1"});
}

// The objects past the aircraft's byte budget are not read; those before it still count.
TEST(AircraftModel, StopsReadingObjectsAtTheByteBudget) {
  TempDir dir;
  writeFile(dir / "plane" / "Plane.acf",
            "P _obja/count 2\nP _obja/0/_v10_att_file_stl a.obj\nP _obja/1/_v10_att_file_stl b.obj\n");
  const std::string fms = "ATTR_manip_command hand sim/FMS/key_clear\n";
  writeFile(dir / "plane" / "Plane_cockpit.obj", "");
  writeFile(dir / "plane" / "objects" / "a.obj", fms);
  writeFile(dir / "plane" / "objects" / "b.obj", "ATTR_manip_command hand sim/GPS/g1000n1_menu\n");
  AircraftModel model;
  testing::internal::CaptureStderr();
  // The second argument is a byte budget of fms.size() + 10. The empty cockpit object and a.obj at
  // fms.size() bytes fit. b.obj holds more than 10 bytes, so adding it would pass the budget, and
  // it is left unread.
  EXPECT_TRUE(model.parse(dir / "plane" / "Plane.acf", fms.size() + 10));
  // EndsWith is used because missing-key messages come first.
  EXPECT_THAT(testing::internal::GetCapturedStderr(),
              testing::EndsWith("The cockpit objects of this aircraft exceed " + std::to_string(fms.size() + 10) +
                                " bytes; " + quoted(dir / "plane" / "objects" / "b.obj") +
                                " and the objects after it are not read\n"));
  EXPECT_EQ(model.objects.size(), 2u);
  // Only a.obj's FMS command counts; b.obj's G1000 command never arrives.
  EXPECT_EQ(trueFlags(model), Flags{"hasFMS1"});
}

TEST(AircraftModel, CockpitObjectThatIsAPipeFailsWithoutWaiting) {
  TempDir dir;
  writeFile(dir / "Plane.acf", "P _obja/count 0\n");
  // A FIFO without a writer would block an open for reading; the parse must fail instead.
  ASSERT_EQ(::mkfifo((dir / "Plane_cockpit.obj").c_str(), 0600), 0);
  AircraftModel model;
  testing::internal::CaptureStderr();
  EXPECT_FALSE(model.parse(dir / "Plane.acf"));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("Error parsing object file"), std::string::npos);
  EXPECT_TRUE(trueFlags(model).empty());
}

// One command at a time: each names exactly the facts it reveals.
TEST(AvionicsDetection, EachCommandRevealsOnlyItsOwnFacts) {
  // A command name and the exact set of flags it alone should set.
  struct Case {
    std::string command;
    Flags expected;
  };
  // Near misses set nothing: "G1000n1" with a capital G, "com2_standby_flip" (only the spelling
  // "standy" is recognised), and a literal '%' where the prefix belongs.
  const std::vector<Case> cases = {
      {"sim/GPS/g1000n2_menu", {"hasG1000N2"}},
      {"sim/GPS/G1000n1_menu", {}},  // letter case counts
      {"sim/GPS/g430n1_menu", {"hasG430N1"}},
      {"sim/electrical/APU_off", {"hasAPUCommands"}},
      {"sim/flight_controls/speed_brakes_toggle", {"hasSpeedBrakeCommands"}},
      {"sim/engines/thrust_reverse_toggle_8", {"hasThrustReverserCommands"}},
      {"sim/transponder/transponder_digit_0", {"hasTransponderDigits"}},
      {"sim/transponder/transponder_34_up", {"hasTransponder2Knob"}},
      {"sim/transponder/transponder_thousands_down", {"hasTransponder4Knob"}},
      {"sim/radios/stby_com1_fine_up_833", {"com1.standbyTunable", "com1.has833Commands"}},
      {"sim/radios/actv_com2_coarse_down", {"com2.activeTunable"}},
      {"sim/radios/com2_standy_flip", {"com2.hasFlipCommand"}},
      {"sim/radios/com2_standby_flip", {}},
      {"sim/radios/nav2_standy_flip", {"nav2.hasFlipCommand"}},
      {"sim/radios/stby_nav1_fine_down", {"nav1.standbyTunable"}},
      {"sim/radios/actv_adf2_ones_up", {"adf2.activeTunable"}},
      {"sim/radios/stby_adf1_hundreds_thous_up", {"adf1.standbyTunable"}},
      {"sim/radios/%_com1_fine_up", {}},
  };
  // Each command gets a fresh aircraft. Its cockpit object has a manipulator without a command,
  // and its one attached object carries the command followed by a tooltip word.
  for (const auto& [command, expected] : cases) {
    TempDir dir;
    writeFile(dir / "Plane.acf", "P acf/_name Plane\nP _obja/count 1\nP _obja/0/_v10_att_file_stl panel.obj\n");
    writeFile(dir / "Plane_cockpit.obj", "ATTR_manip_none\n");
    writeFile(dir / "objects" / "panel.obj", "ATTR_manip_command hand " + command + " Tip\n");
    AircraftModel model;
    testing::internal::CaptureStderr();
    EXPECT_TRUE(model.parse(dir / "Plane.acf")) << command;
    // The captured text is discarded because missing-key messages are expected here.
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(trueFlags(model), expected) << command;
  }
}

TEST(AvionicsDetection, NeedleSubstituteReplacesTheFirstOfEachMark) {
  // In each pattern the first '%' gets the first argument and the first '#' the second; later
  // marks stay. "a/%_x#_%#" becomes "a/stby_x2_%#", and "z" has no marks and is unchanged.
  const CommandNameSet patterns{"a/%_x#_%#", "sim/radios/%_com#_fine_up", "z"};
  EXPECT_EQ(needleSubstitute(patterns, "stby", "2"),
            (std::vector<std::string>{"a/stby_x2_%#", "sim/radios/stby_com2_fine_up", "z"}));
}

TEST(AvionicsDetection, FlatSetIntersects) {
  const CommandNameSet cockpit{"b", "d", "f"};
  // A vector also works as the first argument; one shared element is enough.
  EXPECT_TRUE(flatSetIntersects(std::vector<std::string>{"a", "f"}, cockpit));
  EXPECT_TRUE(flatSetIntersects(CommandNameSet{"d"}, cockpit));
  EXPECT_FALSE(flatSetIntersects(CommandNameSet{"a", "c", "e", "g"}, cockpit));
  // An empty set on either side never intersects.
  EXPECT_FALSE(flatSetIntersects(CommandNameSet{}, cockpit));
  EXPECT_FALSE(flatSetIntersects(CommandNameSet{"b"}, CommandNameSet{}));
}

}  // namespace
