/*
 * Tests Object8File, which reads the manipulator lines of a cockpit object file and collects the
 * dataref and command names they carry. A table of every manipulator token, with its counts of
 * number fields, datarefs and commands, drives parseAttrManip directly. Each options string comes
 * from optionsFor: a cursor word, the numbers, the names and a tooltip with blanks. The remaining
 * tests write files into a temporary folder and call parse. They check which lines are accepted,
 * the exact stderr messages for rejected ones, how over-long lines are cut, and that unreadable
 * paths fail with both name lists empty.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <string>
#include <vector>

#include "aircraft/cockpit_object_file.h"
#include "aircraft_test_files.h"

namespace {

using namespace aircraft_test;
using Names = std::vector<std::string>;

// One manipulator token and how many fields of each kind follow its cursor word; the tests build
// lines from these counts.
struct Form {
  std::string token;
  int numbers;  // number fields between the cursor and the names
  int datarefs;
  int commands;
};

// Every manipulator form with the fields it carries after its cursor.
const std::vector<Form> kForms = {
    {"ATTR_manip_push", 2, 1, 0},
    {"ATTR_manip_radio", 1, 1, 0},
    {"ATTR_manip_toggle", 2, 1, 0},
    {"ATTR_manip_delta", 4, 1, 0},
    {"ATTR_manip_wrap", 4, 1, 0},
    {"ATTR_manip_axis_knob", 4, 1, 0},
    {"ATTR_manip_axis_switch_up_down", 4, 1, 0},
    {"ATTR_manip_axis_switch_left_right", 4, 1, 0},
    {"ATTR_manip_drag_axis", 5, 1, 0},
    {"ATTR_manip_drag_xy", 6, 2, 0},
    {"ATTR_manip_drag_rotate", 13, 2, 0},
    {"ATTR_manip_command", 0, 0, 1},
    {"ATTR_manip_command_knob2", 0, 0, 1},
    {"ATTR_manip_command_switch_up_down", 0, 0, 1},
    {"ATTR_manip_command_switch_up_down2", 0, 0, 1},
    {"ATTR_manip_command_switch_left_right", 0, 0, 1},
    {"ATTR_manip_command_switch_left_right2", 0, 0, 1},
    {"ATTR_manip_command_knob", 0, 0, 2},
    {"ATTR_manip_switch_up_down", 0, 0, 2},
    {"ATTR_manip_switch_left_right", 0, 0, 2},
    {"ATTR_manip_command_axis", 3, 0, 2},
};

// The numbers are negative fractions, so number fields must accept a sign and a decimal point. The
// tooltip has blanks to show that everything after the last name is tooltip, not further names.
std::string optionsFor(int numbers, const Names& datarefs, const Names& commands) {
  std::string options = "hand";
  for (int i = 0; i < numbers; ++i) options += " -0.25";
  for (const auto& name : datarefs) options += " " + name;
  for (const auto& name : commands) options += " " + name;
  return options + " Tooltip with blanks";
}

TEST(Object8File, ReadsEveryManipulatorFormWithExactlyItsFields) {
  for (const auto& form : kForms) {
    SCOPED_TRACE(form.token);
    Names datarefs, commands;
    for (int i = 0; i < form.datarefs; ++i) datarefs.push_back("sim/dataref/" + std::to_string(i));
    for (int i = 0; i < form.commands; ++i) commands.push_back("sim/command/" + std::to_string(i));

    Object8File exact;
    EXPECT_TRUE(exact.parseAttrManip(form.token, optionsFor(form.numbers, datarefs, commands)));
    EXPECT_EQ(exact.datarefNames, datarefs);
    EXPECT_EQ(exact.commandNames, commands);

    if (form.numbers > 0) {
      // One number short: a name is read as a number and the line fails whole.
      Object8File shortLine;
      EXPECT_FALSE(shortLine.parseAttrManip(form.token, optionsFor(form.numbers - 1, datarefs, commands)));
      EXPECT_TRUE(shortLine.datarefNames.empty());
      EXPECT_TRUE(shortLine.commandNames.empty());
      // One number too many: the extra number is taken for the first name.
      Object8File longLine;
      longLine.parseAttrManip(form.token, optionsFor(form.numbers + 1, datarefs, commands));
      // Whether parseAttrManip reports success for the over-long line is left unchecked; only the
      // shifted first name is compared.
      EXPECT_NE(longLine.datarefNames.empty() ? longLine.commandNames.front() : longLine.datarefNames.front(),
                datarefs.empty() ? commands.front() : datarefs.front());
    }
  }
}

// Tokens with no fields succeed whatever follows them, here the token itself, and record no names.
TEST(Object8File, FormsWithoutFieldsStoreNothing) {
  for (const char* token : {"ATTR_manip_none", "ATTR_manip_noop", "ATTR_manip_wheel", "ATTR_manip_keyframe"}) {
    Object8File object;
    EXPECT_TRUE(object.parseAttrManip(token, token)) << token;
    EXPECT_TRUE(object.datarefNames.empty());
    EXPECT_TRUE(object.commandNames.empty());
  }
}

// Non-manipulator lines are skipped silently. The manipulator lines check several rules. A tooltip
// is optional but a name is not, and leading blanks and tabs count as separators. A trailing "\r"
// is not part of a name, and names are case-sensitive and kept in file order. A final line without
// a newline still counts.
TEST(Object8File, ReadsManipulatorLinesOfAFileAndReportsTheBadOnes) {
  TempDir dir;
  writeFile(dir / "cockpit.obj",
            "A\n800\nOBJ\n\nTEXTURE panel.png\nPOINT_COUNTS 4 0 0 6\n"
            "VT 0 0 0 0 0 1 0 0\nIDX10 0 1 2 0 2 3\n"
            "ATTR_cockpit\nATTR_axis_detented 0 1 0 0 0 0 sim/d sim/d\nATTR_axis_detent_range 0 1 0\n"
            "ATTR_manip_command hand sim/first Tool tip\n"
            "ATTR_manip_command hand sim/no_tooltip\n"
            "ATTR_manip_command hand\n"
            "ATTR_manip_command\n"
            "ATTR_manip_none\n"
            "ATTR_manip_push hand 1 sim/not_a_number sim/d\n"
            " \t ATTR_manip_toggle\thand\t1 0 sim/toggled\n"
            "ATTR_manipulator hand sim/x\n"
            "ATTR_manip_drag_axis_pix hand 10 1 1 1 sim/pix\n"
            "ATTR_manip_command_switch_up_down up_down sim/up sim/down\n"
            "ATTR_manip_command_knob hand sim/CASE sim/case\r\n"
            "TRIS 0 6\n"
            "ATTR_manip_command hand sim/last_line_without_newline");
  Object8File object;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(object.parse(dir / "cockpit.obj"));
  // A line with no options reports the token itself as its options. An unknown token that only
  // begins with "ATTR_manip" gets two messages, one naming it unrecognized and one for the failed
  // parse.
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            "Failed to parse manipulator command: \"ATTR_manip_command\" with options \"hand\"\n"
            "Failed to parse manipulator command: \"ATTR_manip_command\" with options \"ATTR_manip_command\"\n"
            "Failed to parse manipulator command: \"ATTR_manip_push\" with options \"hand 1 sim/not_a_number sim/d\"\n"
            "Unrecognized command ATTR_manipulator\n"
            "Failed to parse manipulator command: \"ATTR_manipulator\" with options \"hand sim/x\"\n"
            "Unrecognized command ATTR_manip_drag_axis_pix\n"
            "Failed to parse manipulator command: \"ATTR_manip_drag_axis_pix\" with options \"hand 10 1 1 1 sim/pix\"\n");
  // "sim/down" is absent because ATTR_manip_command_switch_up_down takes one command, so the
  // second name becomes tooltip. The push line's "sim/d" is absent because that line failed whole.
  EXPECT_EQ(object.commandNames, (Names{"sim/first", "sim/no_tooltip", "sim/up", "sim/CASE", "sim/case",
                                        "sim/last_line_without_newline"}));
  // The tab-separated toggle line with leading blanks still yields its dataref.
  EXPECT_EQ(object.datarefNames, (Names{"sim/toggled"}));
}

// An empty file succeeds without any message.
TEST(Object8File, EmptyFileReadsAsNoManipulators) {
  TempDir dir;
  writeFile(dir / "empty.obj", "");
  Object8File object;
  testing::internal::CaptureStderr();
  EXPECT_TRUE(object.parse(dir / "empty.obj"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_TRUE(object.commandNames.empty());
}

TEST(Object8File, LongLinesAreCutButTheirManipulatorStillCounts) {
  TempDir dir;
  const std::string tooltip(3 * Object8File::maxLineLength, 'x');
  writeFile(dir / "long.obj", "ATTR_manip_command hand sim/long " + tooltip + "\nATTR_manip_command hand sim/next\n" +
                                  std::string(2 * Object8File::maxLineLength, ' ') + "ATTR_manip_command hand sim/lost\n");
  Object8File object;
  // The long line's name lies before the cut, and its overflow does not disturb the line after it.
  EXPECT_TRUE(object.parse(dir / "long.obj"));
  // The third line's manipulator lies beyond the cut, so only blanks of it are read.
  EXPECT_EQ(object.commandNames, (Names{"sim/long", "sim/next"}));
}

// A missing file gives one message. A FIFO and /dev/zero are first reported as not regular files,
// then as failing to open. All three cases return false and leave both lists empty.
TEST(Object8File, FilesThatCannotBeReadFailWithEmptyLists) {
  TempDir dir;
  ASSERT_EQ(::mkfifo((dir / "pipe.obj").c_str(), 0600), 0);
  struct Case {
    std::filesystem::path path;
    std::string messages;
  };
  const auto missing = dir / "missing.obj";
  const auto pipe = dir / "pipe.obj";
  for (const auto& [path, messages] :
       {Case{missing, "Failed to open file " + quoted(missing) + "\n"},
        Case{pipe, "Not a regular file " + quoted(pipe) + "\nFailed to open file " + quoted(pipe) + "\n"},
        Case{"/dev/zero", "Not a regular file \"/dev/zero\"\nFailed to open file \"/dev/zero\"\n"}}) {
    Object8File object;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(object.parse(path));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), messages);
    EXPECT_TRUE(object.commandNames.empty());
    EXPECT_TRUE(object.datarefNames.empty());
  }
}

}  // namespace
