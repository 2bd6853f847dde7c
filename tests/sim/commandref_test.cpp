/*
 * These tests cover command and dataref actions against a HeadlessHost that records command phases
 * and stores dataref values. A Commandable built from a plain name fires that command once per
 * call. One written as "name[index]=value" writes a single element, or the scalar. Names, types,
 * values and indexes are checked when the object is built, and each fault throws its own
 * DatarefError subclass. CommandHeld begins its command when built and ends it once when
 * destroyed, and a move hands the press over without ending it. The fixture defines every name
 * before a test runs, because an unknown name throws at construction.
 */
#include "sim/commandref.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "host/headless_host.h"
#include "sim/commandable.h"
#include "sim/dataref_errors.h"

using aerolocution::host::HeadlessHost;

namespace {
class CommandrefTest : public ::testing::Test {
 protected:
  // mixture_ratio holds 4 floats and ints holds 3 ints. The last two entries combine type bits, so
  // a single dataref offers several forms.
  void SetUp() override {
    host.defineCommand("test/lights_on");
    host.defineCommand("test/starter_1");
    host.defineCommand("test/starter_2");
    host.defineDataref("test/mixture_ratio", xplmType_FloatArray, 4);
    host.defineDataref("test/int", xplmType_Int);
    host.defineDataref("test/float", xplmType_Float);
    host.defineDataref("test/ints", xplmType_IntArray, 3);
    host.defineDataref("test/data", xplmType_Data);
    host.defineDataref("test/int_float", xplmType_Int | xplmType_Float);
    host.defineDataref("test/float_and_array", xplmType_Float | xplmType_FloatArray, 3);
  }

  // Each helper reads the count of one phase the host recorded for a command: fired once, begun or
  // ended.
  int fired(std::string const& name) { return host.commandCounts(name).value().once; }
  int begun(std::string const& name) { return host.commandCounts(name).value().begin; }
  int ended(std::string const& name) { return host.commandCounts(name).value().end; }

  HeadlessHost host;
};

TEST_F(CommandrefTest, UnknownCommandThrowsWithTheName) {
  EXPECT_EQ(Commandref("test/lights_on").name, "test/lights_on");
  try {
    Commandref("test/no_such");
    FAIL() << "no error";
  } catch (CommandrefError const& error) {
    EXPECT_STREQ(error.what(), "Failed to find commandref \"test/no_such\"");
  }
}

TEST_F(CommandrefTest, CommandActionFiresOnceEachTime) {
  Commandable const action("test/lights_on");
  // A plain command sets `command` and leaves `ref` null, while an assignment is the other way
  // round and also carries a parsed `index`.
  ASSERT_TRUE(action.command);
  EXPECT_EQ(action.ref, nullptr);
  action.commandOnce();
  EXPECT_EQ(fired("test/lights_on"), 1);
  action.commandOnce();
  EXPECT_EQ(fired("test/lights_on"), 2);
  EXPECT_THROW(Commandable("test/lights_off"), CommandrefError);
}

TEST_F(CommandrefTest, AssignmentWritesOneArrayElement) {
  host.writeFloats("test/mixture_ratio", 0, {0.25f, 0.25f, 0.25f, 0.25f});
  // Only element 0 changes; the other three keep 0.25.
  Commandable const action("test/mixture_ratio[0]=1");
  EXPECT_FALSE(action.command);
  EXPECT_EQ(action.index, 0);
  action.commandOnce();
  EXPECT_EQ(host.readFloats("test/mixture_ratio"), (std::vector<float>{1.0f, 0.25f, 0.25f, 0.25f}));

  // The ints start at zero, and only element 2 is written.
  Commandable("test/ints[2]=9").commandOnce();
  EXPECT_EQ(host.readInts("test/ints"), (std::vector<int>{0, 0, 9}));
}

TEST_F(CommandrefTest, AssignedValueIsReadLikeTheStandardNumberReaders) {
  struct Case {
    char const* action;
    char const* dataref;
    float expected;
  };
  // Only the leading number counts. Writing 2.7 to an int dataref stores 2. Trailing text is
  // ignored: "5abc" gives 5, "-1.25e1x" gives -12.5 and "1=2" gives 1. Leading whitespace and a
  // plus sign are accepted.
  for (auto const& c : {Case{"test/int=2.7", "test/int", 2}, Case{"test/int=5abc", "test/int", 5},
                        Case{"test/int= \t-3", "test/int", -3}, Case{"test/int=+4", "test/int", 4},
                        Case{"test/float=.5", "test/float", 0.5f}, Case{"test/float=-1.25e1x", "test/float", -12.5f},
                        Case{"test/float=7", "test/float", 7}, Case{"test/float=1=2", "test/float", 1}}) {
    Commandable(c.action).commandOnce();
    // The int dataref is read back and converted to float, so one comparison serves both types.
    float const written = std::string(c.dataref) == "test/int" ? static_cast<float>(host.readInt(c.dataref).value())
                                                               : host.readFloat(c.dataref).value();
    EXPECT_EQ(written, c.expected) << c.action;
  }
}

TEST_F(CommandrefTest, DatarefOfSeveralFormsIsWrittenAsItsFloatScalar) {
  // Because the float form is used, 2.5 keeps its fraction.
  Commandable("test/int_float=2.5").commandOnce();
  EXPECT_EQ(host.readFloat("test/int_float"), 2.5f);
  // The scalar form wins over the element the action names.
  Commandable("test/float_and_array[1]=3").commandOnce();
  // The [1] is ignored: the scalar holds 3 and every array element stays 0.
  EXPECT_EQ(host.readFloat("test/float_and_array"), 3.0f);
  EXPECT_EQ(host.readFloats("test/float_and_array"), (std::vector<float>{0, 0, 0}));
}

TEST_F(CommandrefTest, AssignmentsThatCannotBeMadeThrowTypedErrors) {
  struct Case {
    char const* action;
    char const* kind;
    char const* name;
    char const* message;
  };
  for (auto const& c : {
           // An empty value, one that is not a number, one beyond the int range and 1e99 beyond
           // the float range all raise the assign error. A space before '=' stays part of the
           // name, so that lookup fails. For an array, a missing index and index 4 of 4 elements
           // are both refused, since the last valid element is 3. The name in the negative-index
           // error keeps its bracket text.
           Case{"test/int=", "assign", "test/int", "Value assigned to dataref is invalid"},
           Case{"test/int=abc", "assign", "test/int", "Value assigned to dataref is invalid"},
           Case{"test/int=99999999999", "assign", "test/int", "Value assigned to dataref is invalid"},
           Case{"test/float=1e99", "assign", "test/float", "Value assigned to dataref is invalid"},
           Case{"test/int =1", "missing", "test/int ", "Failed to find dataref \"test/int \""},
           Case{"=1", "missing", "", "Failed to find dataref \"\""},
           Case{"test/nowhere[1]=1", "missing", "test/nowhere", "Failed to find dataref \"test/nowhere\""},
           Case{"test/data=1", "type", "test/data", "Dataref is wrong type: test/data expect type 32"},
           // Writes that would land before or past the array, or at offset -1.
           Case{"test/mixture_ratio=1", "index", "test/mixture_ratio",
                "Dataref test/mixture_ratio is an array: name one element, as test/mixture_ratio[0]"},
           Case{"test/mixture_ratio[4]=1", "index", "test/mixture_ratio",
                "Element 4 of dataref test/mixture_ratio is past its 4 elements"},
           Case{"test/ints[99]=1", "index", "test/ints", "Element 99 of dataref test/ints is past its 3 elements"},
           Case{"test/ints[-2]=1", "index", "test/ints[-2]", "Element index of dataref test/ints[-2] is negative"},
       }) {
    try {
      Commandable action(c.action);
      ADD_FAILURE() << c.action << ": no error";
    } catch (DatarefError const& error) {
      // The chain of casts names which DatarefError subclass was thrown, so each case can check
      // the kind as well as the message.
      std::string const kind = dynamic_cast<DatarefMissingError const*>(&error)       ? "missing"
                               : dynamic_cast<DatarefTypeError const*>(&error)        ? "type"
                               : dynamic_cast<DatarefAssignValueError const*>(&error) ? "assign"
                               : dynamic_cast<DatarefIndexError const*>(&error)       ? "index"
                                                                                      : "?";
      EXPECT_EQ(kind, c.kind) << c.action;
      EXPECT_EQ(error.name, c.name) << c.action;
      EXPECT_STREQ(error.what(), c.message) << c.action;
    }
  }
  // An index that is not a number, or one too large for an int, escapes as a standard library
  // exception rather than as a DatarefError.
  EXPECT_THROW(Commandable("test/ints[x]=1"), std::invalid_argument);
  EXPECT_THROW(Commandable("test/ints[99999999999]=1"), std::out_of_range);
}

TEST_F(CommandrefTest, HeldCommandsStayPressedWhileTheVectorGrows) {
  Commandref const first("test/starter_1");
  Commandref const second("test/starter_2");
  {
    std::vector<CommandHeld> held;
    held.emplace_back(first);
    // Each growth of the vector moves the guards. The counts show a move neither ends the command
    // nor begins it again: one begin per guard, no ends, until the scope closes.
    for (int i = 0; i < 8; ++i) held.emplace_back(second);  // reallocates several times
    host.runFrames(2);
    EXPECT_EQ(begun("test/starter_1"), 1);
    EXPECT_EQ(ended("test/starter_1"), 0);
    EXPECT_EQ(begun("test/starter_2"), 8);
    EXPECT_EQ(ended("test/starter_2"), 0);
  }
  EXPECT_EQ(ended("test/starter_1"), 1);
  EXPECT_EQ(ended("test/starter_2"), 8);
}

TEST_F(CommandrefTest, MovedGuardReleasesOnceAndAssignmentReleasesTheOverwrittenOne) {
  Commandref const first("test/starter_1");
  Commandref const second("test/starter_2");
  CommandHeld a(first);
  {
    CommandHeld b(second);
    // Moving hands the press from b to `moved` without ending it.
    CommandHeld moved(std::move(b));
    EXPECT_EQ(ended("test/starter_2"), 0);
    // Assigning over `a` first ends a's own press on starter_1, then takes over starter_2.
    a = std::move(moved);
    EXPECT_EQ(ended("test/starter_1"), 1);
    EXPECT_EQ(ended("test/starter_2"), 0);
  }
  // `moved` and `b` were destroyed holding nothing, and `a` still holds starter_2, so it has not
  // ended and was begun only once.
  EXPECT_EQ(ended("test/starter_2"), 0);
  EXPECT_EQ(begun("test/starter_2"), 1);
}
}  // namespace
