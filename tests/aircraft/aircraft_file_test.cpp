/*
 * Tests AircraftFile::parse, which reads the "P key value" lines of an aircraft file into a name,
 * author, description, three hardware flags and a list of object paths, writing complaints to
 * stderr. Each test writes a file into a TempDir, parses it with stderr captured, and compares the
 * exact messages and fields. A parameterised suite varies a few property lines placed before a
 * complete set. The single tests cover missing keys, missing or special files, Windows line ends,
 * attached objects that leave the folder, repeated entries, and the object, entry and size limits.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "aircraft/aircraft_file.h"
#include "aircraft_test_files.h"

namespace {

using namespace aircraft_test;
namespace fs = std::filesystem;

// Every key the reader looks for, with values that set no flag, and no attached object.
const std::string kCompleteProperties =
    "P acf/_name Plane\n"
    "P acf/_author Author\n"
    "P acf/_descrip Description\n"
    "P acf/_rev_thrust_EQ 0\n"
    "P acf/_has_APU_switch 0\n"
    "P acf/_spoi1_with_flit_sbrk 0.000000\n"
    "P acf/_spoi2_with_flit_sbrk 0.000000\n"
    "P acf/_spoi1_with_grnd_sbrk 0.000000\n"
    "P acf/_spoi2_with_grnd_sbrk 0.000000\n"
    "P _obja/count 0\n";

// One parse: its return value, the resulting file, and everything it wrote to stderr.
struct ParseResult {
  bool ok;
  AircraftFile file;
  std::string messages;
};

ParseResult parseCapturingMessages(const fs::path& path) {
  ParseResult result{false, {}, {}};
  // The capture and its retrieval pair up inside this call, so each parse's messages are compared
  // on their own.
  testing::internal::CaptureStderr();
  result.ok = result.file.parse(path);
  result.messages = testing::internal::GetCapturedStderr();
  return result;
}

// The first lines win, so a case overrides a complete file by putting its lines first.
struct PropertyCase {
  // The label PrintTo shows when a case fails.
  const char* what;
  std::string lines;
  bool ok;
  // The exact stderr text expected; empty when the parse must stay silent.
  std::string messages;
  // Extra checks on the parsed file; an empty function skips them.
  std::function<void(const AircraftFile&)> check;
};

// TEST_P needs a fixture class parameterised on the case type.
class AircraftFileProperties : public testing::TestWithParam<PropertyCase> {};

TEST_P(AircraftFileProperties, ReadAsSpecified) {
  const auto& param = GetParam();
  TempDir dir;
  // The case's lines come before the complete set. Because the first value of a key wins, a case
  // changes exactly the keys it lists, and any message comes from its own lines.
  writeFile(dir / "MyPlane.acf", "I\n1100 Version\nACF\n\nPROPERTIES_BEGIN\n" + param.lines + kCompleteProperties +
                                     "PROPERTIES_END\n");
  auto result = parseCapturingMessages(dir / "MyPlane.acf");
  EXPECT_EQ(result.ok, param.ok);
  EXPECT_EQ(result.messages, param.messages);
  // The path is stored whatever the outcome, so even failing cases check it.
  EXPECT_EQ(result.file.acfPath, dir / "MyPlane.acf");
  if (param.check) param.check(result.file);
}

// Printing only the label keeps gtest's failure output readable instead of dumping the function
// and long strings.
void PrintTo(const PropertyCase& c, std::ostream* out) { *out << c.what; }

// The message is this prefix, then the line's text after "P " with trailing blanks trimmed, then
// '\n'. For a bare "P" that text is empty.
const std::string kNoSpace = "P Line doesn't have space between key and value: \n";

// A line without a blank stops the parse before later lines are applied. The case's bad line comes
// first, so none of the complete set's values arrive.
void nothingApplied(const AircraftFile& file) {
  EXPECT_EQ(file.name, "");
  EXPECT_EQ(file.author, "");
  EXPECT_TRUE(file.objectFiles.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AircraftFileProperties,
    testing::Values(
        PropertyCase{"complete", "", true, "",
                     [](const AircraftFile& f) {
                       // Every value of the complete set arrives unchanged.
                       EXPECT_EQ(f.name, "Plane");
                       EXPECT_EQ(f.author, "Author");
                       EXPECT_EQ(f.description, "Description");
                       // All flag values in the complete set are zero, so no flag is set.
                       EXPECT_FALSE(f.hasThrustReverser || f.hasAPUSwitch || f.hasSpeedBrakes);
                     }},
        PropertyCase{"key without value, trailing blanks trimmed", "P acf/_descrip   \t\r\n", false,
                     kNoSpace + "acf/_descrip\n", nothingApplied},
        PropertyCase{"tab between key and value", "P acf/_name\tTabbed\n", false, kNoSpace + "acf/_name\tTabbed\n",
                     nothingApplied},
        PropertyCase{"only the letter P", "P\n", false, kNoSpace + "\n", nothingApplied},
        PropertyCase{"two blanks after P: empty key, the value holds the key", "P  acf/_name Shadowed\n", true, "",
                     [](const AircraftFile& f) { EXPECT_EQ(f.name, "Plane"); }},
        PropertyCase{"other records and blank lines are skipped", "\n   \n\r\nA\nX acf/_name Wrong\nP\tacf/_name Wrong\n"
                                                                  "PP acf/_name Wrong\n",
                     true, "", [](const AircraftFile& f) { EXPECT_EQ(f.name, "Plane"); }},
        PropertyCase{"value keeps inner blanks, line ends trimmed", "P acf/_descrip \t A  B\tC \r\n", true, "",
                     [](const AircraftFile& f) { EXPECT_EQ(f.description, "\t A  B\tC"); }},
        PropertyCase{"first value of a key counts", "P acf/_name First\nP acf/_name Second\n", true, "",
                     [](const AircraftFile& f) { EXPECT_EQ(f.name, "First"); }},
        PropertyCase{"integer flags read like C's strtol", "P acf/_has_APU_switch 1.000000\nP acf/_rev_thrust_EQ  +2x\n",
                     true, "",
                     [](const AircraftFile& f) {
                       // "1.000000" reads as 1 and " +2x" as 2: a leading blank and a sign are
                       // accepted, and the first non-digit ends the number. Any non-zero result
                       // sets the flag.
                       EXPECT_TRUE(f.hasAPUSwitch);
                       EXPECT_TRUE(f.hasThrustReverser);
                     }},
        PropertyCase{"negative integer is not 0", "P acf/_has_APU_switch -1\n", true, "",
                     [](const AircraftFile& f) { EXPECT_TRUE(f.hasAPUSwitch); }},
        PropertyCase{"unreadable integers give false silently",
                     "P acf/_has_APU_switch yes\nP acf/_rev_thrust_EQ 99999999999\n", true, "",
                     [](const AircraftFile& f) {
                       // "yes" holds no digits, and "99999999999" is expected false as well.
                       // Neither writes a message, as the empty expected text shows.
                       EXPECT_FALSE(f.hasAPUSwitch);
                       EXPECT_FALSE(f.hasThrustReverser);
                     }},
        PropertyCase{"one spoiler above 0 gives speed brakes", "P acf/_spoi2_with_grnd_sbrk 0.5\n", true, "",
                     [](const AircraftFile& f) { EXPECT_TRUE(f.hasSpeedBrakes); }},
        PropertyCase{"exponent notation", "P acf/_spoi1_with_flit_sbrk 1e-3\n", true, "",
                     [](const AircraftFile& f) { EXPECT_TRUE(f.hasSpeedBrakes); }},
        PropertyCase{"negative, unreadable and out-of-range spoilers count as 0",
                     "P acf/_spoi1_with_flit_sbrk -1\nP acf/_spoi2_with_flit_sbrk none\n"
                     "P acf/_spoi1_with_grnd_sbrk 1e99\n",
                     true, "", [](const AircraftFile& f) { EXPECT_FALSE(f.hasSpeedBrakes); }},
        PropertyCase{"attached objects in index order, subfolders allowed",
                     "P _obja/count 2\nP _obja/1/_v10_att_file_stl sub/b.obj\nP _obja/0/_v10_att_file_stl a b.obj\n",
                     true, "",
                     [](const AircraftFile& f) {
                       // Paths are built from the aircraft's folder. The cockpit object is the
                       // file's stem plus "_cockpit.obj" beside it, and each attached value goes
                       // under "objects".
                       const auto folder = f.acfPath.parent_path();
                       // The list follows the index in the key, not the order of the lines: index
                       // 1 is written first but listed after index 0. The blank inside "a b.obj"
                       // is kept.
                       EXPECT_EQ(f.objectFiles, (std::vector<fs::path>{folder / "MyPlane_cockpit.obj",
                                                                       folder / "objects" / "a b.obj",
                                                                       folder / "objects" / "sub" / "b.obj"}));
                     }},
        PropertyCase{"count of 0 lists only the cockpit object", "", true, "",
                     [](const AircraftFile& f) {
                       // With the complete set's count of 0, only the cockpit object is listed.
                       EXPECT_EQ(f.objectFiles,
                                 std::vector<fs::path>{f.acfPath.parent_path() / "MyPlane_cockpit.obj"});
                     }},
        PropertyCase{"negative count appends nothing", "P _obja/count -4\n", true, "",
                     [](const AircraftFile& f) { EXPECT_EQ(f.objectFiles.size(), 1u); }},
        PropertyCase{"count above the keys given", "P _obja/count 2\nP _obja/0/_v10_att_file_stl first.obj\n", false,
                     "ACF file has invalid format in properties tree\n",
                     [](const AircraftFile& f) {
                       EXPECT_EQ(f.name, "Plane");  // set before the objects were looked at
                       // When the count promises more keys than the file holds, the parse fails
                       // after listing the entries it found. The cockpit object is then not listed
                       // at all.
                       EXPECT_EQ(f.objectFiles,
                                 std::vector<fs::path>{f.acfPath.parent_path() / "objects" / "first.obj"});
                     }},
        PropertyCase{"long texts are cut", "P acf/_name " + std::string(AircraftFile::maxTextLength + 10, 'n') +
                         "\nP acf/_author " + std::string(AircraftFile::maxTextLength, 'a') + "\n",
                     true,
                     "The aircraft's name is cut to its first " + std::to_string(AircraftFile::maxTextLength) +
                         " bytes\n",
                     [](const AircraftFile& f) {
                       // A name of maxTextLength + 10 bytes is cut to maxTextLength with one
                       // message. An author of exactly maxTextLength bytes is kept whole and
                       // silently, so the limit itself is allowed.
                       EXPECT_EQ(f.name, std::string(AircraftFile::maxTextLength, 'n'));
                       EXPECT_EQ(f.author, std::string(AircraftFile::maxTextLength, 'a'));
                     }},
        PropertyCase{"a line longer than the line limit", "P acf/_descrip " + std::string(200000, 'd') + "\n", true,
                     "The aircraft's description is cut to its first " + std::to_string(AircraftFile::maxTextLength) +
                         " bytes\n",
                     [](const AircraftFile& f) {
                       // A 200000-byte line is still read as one line, and its value is cut like
                       // any other long text.
                       EXPECT_EQ(f.description, std::string(AircraftFile::maxTextLength, 'd'));
                     }},
        PropertyCase{"a cut never splits a character",
                     "P acf/_descrip " + std::string(AircraftFile::maxTextLength - 1, 'd') + "\xC3\xA9\n", true,
                     "The aircraft's description is cut to its first " +
                         std::to_string(AircraftFile::maxTextLength - 1) + " bytes\n",
                     [](const AircraftFile& f) {
                       // The final character's two bytes would straddle the limit, so the whole
                       // character is dropped. The text keeps maxTextLength - 1 bytes, and the
                       // message reports that count.
                       EXPECT_EQ(f.description, std::string(AircraftFile::maxTextLength - 1, 'd'));
                     }},
        PropertyCase{"unreadable count", "P _obja/count many\n", false,
                     "ACF file has invalid format in properties tree\n",
                     [](const AircraftFile& f) { EXPECT_TRUE(f.objectFiles.empty()); }}),
    [](const testing::TestParamInfo<PropertyCase>& info) { return "case" + std::to_string(info.index); });

TEST(AircraftFile, ReportsMissingKeysInOrderAndFallsBackToDefaults) {
  TempDir dir;
  writeFile(dir / "MyPlane.acf", "I\n1100 Version\nACF\nPROPERTIES_BEGIN\nP _obja/count 0\nPROPERTIES_END\n");
  auto result = parseCapturingMessages(dir / "MyPlane.acf");
  // Missing keys do not fail the parse.
  EXPECT_TRUE(result.ok);
  // One line per missing key, in this fixed order.
  EXPECT_EQ(result.messages,
            "Missing name key in ACF properties\n"
            "Missing author key in ACF properties\n"
            "Missing description key in ACF properties\n"
            "Missing thrust reverser key in ACF properties\n"
            "Missing apu switch key in ACF properties\n"
            "Missing spoiler 1 flight key in ACF properties\n"
            "Missing spoiler 2 flight key in ACF properties\n"
            "Missing spoiler 1 ground key in ACF properties\n"
            "Missing spoiler 2 ground key in ACF properties\n");
  // The name falls back to the file's stem, "MyPlane" from "MyPlane.acf"; author and description
  // become "unknown".
  EXPECT_EQ(result.file.name, "MyPlane");
  EXPECT_EQ(result.file.author, "unknown");
  EXPECT_EQ(result.file.description, "unknown");
}

TEST(AircraftFile, NoAttachedObjectCountFailsAfterTheFactsAreSet) {
  TempDir dir;
  // There is no header and no PROPERTIES_BEGIN or PROPERTIES_END line, yet the P lines are read.
  // Only the absent _obja/count fails the parse.
  writeFile(dir / "MyPlane.acf", "P acf/_name Plane\nP acf/_author A\nP acf/_descrip D\nP acf/_rev_thrust_EQ 1\n"
                                 "P acf/_has_APU_switch 1\nP acf/_spoi1_with_flit_sbrk 0\nP acf/_spoi2_with_flit_sbrk 0\n"
                                 "P acf/_spoi1_with_grnd_sbrk 0\nP acf/_spoi2_with_grnd_sbrk 0\n");
  auto result = parseCapturingMessages(dir / "MyPlane.acf");
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.messages, "ACF file has invalid format in properties tree\n");
  // The facts set before the failure keep their values.
  EXPECT_EQ(result.file.name, "Plane");
  EXPECT_TRUE(result.file.hasThrustReverser);
  // No object path is listed, not even the cockpit's.
  EXPECT_TRUE(result.file.objectFiles.empty());
}

TEST(AircraftFile, MissingFileFailsWithOnlyThePathSet) {
  TempDir dir;
  // The quotes and the ampersand in the name exercise the quoting in the message.
  auto path = dir / "No \"such\" & plane.acf";
  auto result = parseCapturingMessages(path);
  EXPECT_FALSE(result.ok);
  // Paths are quoted with '&' as the escape: each '"' becomes '&"' and each '&' becomes '&&'. So
  // No "such" & plane.acf prints as "No &"such&" && plane.acf".
  EXPECT_EQ(result.messages, "Failed to open file \"" + (dir.path() / "No &\"such&\" && plane.acf").string() + "\"\n");
  EXPECT_EQ(result.file.acfPath, path);
  // Only the path is set when the file cannot be opened.
  EXPECT_EQ(result.file.name, "");
  EXPECT_EQ(result.file.description, "");
  EXPECT_TRUE(result.file.objectFiles.empty());
}

TEST(AircraftFile, WindowsLineEndsReadLikePlainLineEnds) {
  TempDir dir;
  // Binary mode keeps each '\r' in the text that is read.
  std::ifstream in(fixture("crlf/Crlf.acf"), std::ios::binary);
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // This guards the comparison: if the fixture had lost its '\r' characters, both sides would
  // match trivially.
  ASSERT_NE(text.find("\r\n"), std::string::npos);
  // Removing every '\r' gives the same file with plain line ends, written into another folder.
  std::erase(text, '\r');
  writeFile(dir / "Crlf.acf", text);

  auto windows = parseCapturingMessages(fixture("crlf/Crlf.acf"));
  auto plain = parseCapturingMessages(dir / "Crlf.acf");
  ASSERT_TRUE(windows.ok);
  ASSERT_TRUE(plain.ok);
  EXPECT_EQ(windows.messages, plain.messages);
  EXPECT_EQ(windows.file.name, plain.file.name);
  EXPECT_EQ(windows.file.author, plain.file.author);
  EXPECT_EQ(windows.file.description, plain.file.description);
  EXPECT_EQ(windows.file.hasAPUSwitch, plain.file.hasAPUSwitch);
  EXPECT_EQ(windows.file.hasThrustReverser, plain.file.hasThrustReverser);
  EXPECT_EQ(windows.file.hasSpeedBrakes, plain.file.hasSpeedBrakes);
  ASSERT_EQ(windows.file.objectFiles.size(), plain.file.objectFiles.size());
  // The two files sit in different folders, so only the file names of the last objects are
  // compared.
  EXPECT_EQ(windows.file.objectFiles.back().filename(), plain.file.objectFiles.back().filename());
}

// Attached-object values must not lead the reader out of the aircraft's folder, through
// ".." or a symbolic link, or onto something that is not a regular file; each file is
// listed once however it is named.
TEST(AircraftFile, RefusesAttachedObjectsOutsideTheFolderOrNotRegularFiles) {
  // x lies outside the aircraft folder. Under objects are a regular file, a deeper one, a
  // directory and a FIFO named like objects, a link to x, a link "up" two folders up, and a link
  // to a file inside.
  TempDir dir;
  const auto folder = dir / "plane";
  writeFile(dir / "x", "ATTR_manip_command hand sim/GPS/g1000n1_menu\n");
  writeFile(folder / "objects" / "good.obj", "");
  writeFile(folder / "objects" / "inside" / "deep.obj", "");
  writeFile(folder / "panel.obj", "");
  fs::create_directories(folder / "objects" / "folder.obj");
  ASSERT_EQ(::mkfifo((folder / "objects" / "pipe.obj").c_str(), 0600), 0);
  fs::create_symlink(dir / "x", folder / "objects" / "link.obj");
  fs::create_symlink("../..", folder / "objects" / "up");
  fs::create_symlink("inside/deep.obj", folder / "objects" / "alias.obj");
  // The count of 15 comes first, so it wins over the complete set's count of 0.
  writeFile(folder / "Plane.acf", "P _obja/count 15\n"
                                       "P _obja/0/_v10_att_file_stl /dev/zero\n"
                                       "P _obja/1/_v10_att_file_stl ../../x\n"
                                       "P _obja/2/_v10_att_file_stl good.obj\n"
                                       "P _obja/3/_v10_att_file_stl inside/../good.obj\n"
                                       "P _obja/4/_v10_att_file_stl pipe.obj\n"
                                       "P _obja/5/_v10_att_file_stl folder.obj\n"
                                       "P _obja/6/_v10_att_file_stl inside/deep.obj\n"
                                       "P _obja/7/_v10_att_file_stl not_yet_there.obj\n"
                                       "P _obja/8/_v10_att_file_stl link.obj\n"
                                       "P _obja/9/_v10_att_file_stl up/x\n"
                                       "P _obja/10/_v10_att_file_stl alias.obj\n"
                                       "P _obja/11/_v10_att_file_stl good.obj\n"
                                       "P _obja/12/_v10_att_file_stl ../panel.obj\n"
                                       "P _obja/13/_v10_att_file_stl ../Plane_cockpit.obj\n"
                                       "P _obja/14/_v10_att_file_stl ./inside/./deep.obj\n" +
                                       kCompleteProperties);
  // Several entries name an already listed file in another way: inside/../good.obj, the second
  // good.obj, alias.obj, ./inside/./deep.obj, and ../Plane_cockpit.obj for the cockpit object.
  // Each of these is dropped without a message. ../panel.obj stays inside the folder and is listed
  // as written.
  auto result = parseCapturingMessages(folder / "Plane.acf");
  // Refusals are reported but do not fail the parse.
  EXPECT_TRUE(result.ok);
  // Messages follow index order. /dev/zero and ../../x leave the folder by name, while link.obj
  // and up/x leave it only through symbolic links, so links are resolved before the check. The
  // FIFO and the directory lie inside the folder but are not regular files.
  EXPECT_EQ(result.messages,
            "Refused attached object \"/dev/zero\": its path leaves the aircraft folder\n"
            "Refused attached object \"../../x\": its path leaves the aircraft folder\n"
            "Refused attached object \"pipe.obj\": not a regular file\n"
            "Refused attached object \"folder.obj\": not a regular file\n"
            "Refused attached object \"link.obj\": its path leaves the aircraft folder\n"
            "Refused attached object \"up/x\": its path leaves the aircraft folder\n");
  // A missing file stays listed: reading it later fails the aircraft as before.
  EXPECT_EQ(result.file.objectFiles,
            (std::vector<fs::path>{folder / "Plane_cockpit.obj", folder / "objects" / "good.obj",
                                   folder / "objects" / "inside" / "deep.obj",
                                   folder / "objects" / "not_yet_there.obj",
                                   folder / "objects" / "../panel.obj"}));
}

TEST(AircraftFile, ListsAtMostTheObjectLimit) {
  TempDir dir;
  const auto folder = dir / "plane";
  // One entry more than maxObjectFiles is written, with every key from 0 to maxObjectFiles
  // present.
  std::string properties = "P _obja/count " + std::to_string(AircraftFile::maxObjectFiles + 1) + "\n";
  for (std::size_t i = 0; i <= AircraftFile::maxObjectFiles; ++i)
    properties += "P _obja/" + std::to_string(i) + "/_v10_att_file_stl o" + std::to_string(i) + ".obj\n";
  writeFile(folder / "Plane.acf", properties + kCompleteProperties);
  auto result = parseCapturingMessages(folder / "Plane.acf");
  EXPECT_TRUE(result.ok);
  // The cockpit object plus maxObjectFiles attached ones, so the entry at index maxObjectFiles is
  // the one left out.
  EXPECT_EQ(result.file.objectFiles.size(), AircraftFile::maxObjectFiles + 1);  // with the cockpit object
  EXPECT_EQ(result.file.objectFiles.back(), folder / "objects" / ("o" + std::to_string(AircraftFile::maxObjectFiles - 1) + ".obj"));
  // The limit is reported once, and the parse still succeeds.
  EXPECT_EQ(result.messages, "The aircraft lists more than " + std::to_string(AircraftFile::maxObjectFiles) +
                                 " attached objects; the rest are not read\n");
}

// Entries are decided by what is written: a refused path listed a thousand times is looked at
// and reported once, and an accepted one listed again is not looked at again.
TEST(AircraftFile, DecidesEachWrittenPathOnce) {
  TempDir dir;
  const auto folder = dir / "plane";
  writeFile(folder / "objects" / "good.obj", "");
  // good.obj sits at even indexes and ../../x at odd ones, 1000 of each.
  std::string properties = "P _obja/count 2000\n";
  for (int i = 0; i < 2000; ++i)
    properties += "P _obja/" + std::to_string(i) + "/_v10_att_file_stl " + (i % 2 ? "../../x" : "good.obj") + "\n";
  writeFile(folder / "Plane.acf", properties + kCompleteProperties);
  auto result = parseCapturingMessages(folder / "Plane.acf");
  EXPECT_TRUE(result.ok);
  // A single refusal message covers all 1000 refused entries.
  EXPECT_EQ(result.messages, "Refused attached object \"../../x\": its path leaves the aircraft folder\n");
  // good.obj is listed once, after the cockpit object.
  EXPECT_EQ(result.file.objectFiles,
            (std::vector<fs::path>{folder / "Plane_cockpit.obj", folder / "objects" / "good.obj"}));
}

// Entries past the limit are not looked at, not even to see whether they are there.
TEST(AircraftFile, LooksAtMostAtTheEntryLimit) {
  TempDir dir;
  const auto folder = dir / "plane";
  const auto limit = AircraftFile::maxObjectEntries;
  // The count is limit + 5, but only limit + 1 keys are written.
  std::string properties = "P _obja/count " + std::to_string(limit + 5) + "\n";
  for (std::size_t i = 0; i < limit; ++i)
    properties += "P _obja/" + std::to_string(i) + "/_v10_att_file_stl same.obj\n";
  // past.obj sits at the first index past the limit.
  properties += "P _obja/" + std::to_string(limit) + "/_v10_att_file_stl past.obj\n";
  writeFile(folder / "Plane.acf", properties + kCompleteProperties);
  auto result = parseCapturingMessages(folder / "Plane.acf");
  // The four missing keys past the limit would fail the parse if they were looked up; success
  // shows they are not.
  EXPECT_TRUE(result.ok);
  EXPECT_EQ(result.messages, "The aircraft lists " + std::to_string(limit + 5) + " attached objects; only the first " +
                                 std::to_string(limit) + " are looked at\n");
  // Every entry within the limit names same.obj, so it is listed once, and past.obj is absent.
  EXPECT_EQ(result.file.objectFiles,
            (std::vector<fs::path>{folder / "Plane_cockpit.obj", folder / "objects" / "same.obj"}));
}

TEST(AircraftFile, NeverWaitsOnAPipeOrReadsADeviceOrAHugeFile) {
  TempDir dir;
  // Opening a FIFO for reading blocks until a writer appears, so a reader that opened it would
  // hang the test.
  ASSERT_EQ(::mkfifo((dir / "Pipe.acf").c_str(), 0600), 0);
  // A sparse file just over the limit takes no disk space.
  const auto huge = dir / "Huge.acf";
  writeFile(huge, "P acf/_name Huge\n");
  // One byte over maxFileSize is enough to refuse the file.
  fs::resize_file(huge, AircraftFile::maxFileSize + 1);

  struct Case {
    fs::path path;
    std::string reason;
  };
  // A FIFO, a character device, a directory and an oversized file; each must be refused before any
  // read.
  for (const auto& [path, reason] : {Case{dir / "Pipe.acf", "Not a regular file "}, Case{"/dev/zero", "Not a regular file "},
                                     Case{dir.path(), "Not a regular file "}, Case{huge, "File too large "}}) {
    auto result = parseCapturingMessages(path);
    EXPECT_FALSE(result.ok) << path;
    // Two messages: the reason, whose trailing blank separates it from the quoted path, then the
    // same open failure a missing file gives.
    EXPECT_EQ(result.messages, reason + quoted(path) + "\nFailed to open file " + quoted(path) + "\n");
    EXPECT_EQ(result.file.name, "");
  }
}

}  // namespace
